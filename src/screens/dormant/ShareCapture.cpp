/*
 * Renders the board through a separate camera into that camera's target, reads the pixels back,
 * writes them as a PNG and hands the path to the device for sharing.
 */
#include "screens/dormant/ShareCapture.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "platform/Device.h"
#include "platform/Display.h"
#include "platform/Files.h"

namespace zorvane {

Routine ShareCapture::CaptureImageAndShare(Camera& shareCamera, float height) {
    Platform& platform = GetScene().GetPlatform();
    Renderer* renderer = platform.display.GetRenderer();
    if (!renderer || !shareCamera.Target) co_return Log::Warning("There is no picture to share");

    shareCamera.SetEnabled(true);
    // Takes half of the height plus 40 percent as margin: a height of 10 gives 7.
    shareCamera.HalfHeight = height * 1.4f * 0.5f;
    shareCamera.Render();
    co_await NextFrame();

    const Picture picture = renderer->ReadPixels(shareCamera.Target->Id());
    shareCamera.SetEnabled(false);
    co_await NextFrame();

    // A failed write yields no path, and nothing is shared.
    if (const auto path = platform.files.WriteTemporary("sharedImg.png", picture.EncodePng()))
        platform.device.Share(*path);
}

}  // namespace zorvane
