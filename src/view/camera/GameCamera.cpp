/*
 * Sizes the view to the screen and centres it on the board, raising the size event after either
 * change so that listeners can realign.
 */
#include "view/camera/GameCamera.h"

#include <algorithm>

#include "shell/GameEvents.h"
#include "shell/Global.h"
#include "shell/SinglePlayStatistics.h"

namespace zorvane {

void GameCamera::OnCreate() {
    listen(Global::Instance->GameE->OnLevelStart, this, &GameCamera::onLevelStart);
    fit();
}

void GameCamera::Update() {
    if (camera_.PixelSize() != fittedTo_) fit();
}

void GameCamera::fit() {
    fittedTo_ = camera_.PixelSize();
    // At an aspect of 0.5, Width needs 10 / 0.5 = 20, the same as Height; any narrower and Width
    // decides.
    camera_.HalfHeight = std::max(Width / camera_.Aspect(), Height) / 2;
    Global::Instance->GameE->OnCameraSizeChange.Raise(camera_);
}

void GameCamera::onLevelStart() {
    const int middleColumn = Global::Instance->PlayStats->BoardWidth / 2;
    camera_.Object().Local.Position.x = static_cast<float>(middleColumn);
    Global::Instance->GameE->OnCameraSizeChange.Raise(camera_);
}

}  // namespace zorvane
