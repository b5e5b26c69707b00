/*
 * Places and scales the background at creation and whenever the camera's size event is raised.
 */
#include "view/camera/BackgroundAlign.h"

#include <algorithm>

#include "shell/GameEvents.h"
#include "shell/Global.h"

namespace zorvane {

void BackgroundAlign::OnCreate() {
    refresh(mainCamera_);
    listen(Global::Instance->GameE->OnCameraSizeChange, this, &BackgroundAlign::refresh);
}

void BackgroundAlign::refresh(const Camera& camera) {
    const Float2 needed = Float2(camera.Aspect(), 1) * (2 * camera.HalfHeight) / size_;
    Object().SetPosition(camera.Object().WorldMatrix() * -camera.Shift);
    // The larger ratio wins, so the view is filled both ways and one side may overhang.
    Object().Local.Scale = Float2(std::max(needed.x, needed.y));
}

}  // namespace zorvane
