#include "board/dormant/GravityPiece.h"

#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/tuning/Config.h"
#include "view/displays/BasePieceDisplay.h"

namespace zorvane {

void GravityPiece::onCreated() {
    waitingCounter_ = Global::Instance->GConfig->GravityWaitingTime;
    countdown_.Attach(factory_, *display_);
    countdown_.Show(waitingCounter_);
    // Once it is active it no longer counts.
    subscriptions_.Add(gameE_.OnPreFXDoneDropPieceStep, [this](int order) {
        if (order == 4 && !isActived_) countDown();
    });
    subscriptions_.Add(gameE_.OnFlipBoard, [this](bool isFlip) { countdown_.SetUpsideDown(isFlip); });
}

void GravityPiece::countDown() {
    if (--waitingCounter_ > 0) return countdown_.Show(waitingCounter_);
    isActived_ = true;
    // The flip step of this very turn turns the board over.
    playStats_.GravityTurn = Global::Instance->GConfig->GravityActiveTime;
    display_->ChangeTexture(LayerTextureId::Spr1111);
    countdown_.Release(factory_, display_.get());
}

bool GravityPiece::PreRemovePoint(Int2 /*point*/) {
    Destroy(true);
    return true;
}

}  // namespace zorvane
