#include "board/input/BoardTouch.h"

#include <array>
#include <utility>

#include "board/cells/ICellLayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/BoxCollider.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "services/helpers/Helper.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "view/Layers.h"

namespace zorvane {
namespace {

constexpr double SwipeDownMaxTime = 0.5;
constexpr float SwipeDownMinDistance = 2;
constexpr float SwipeDownYXRatio = 3.2f;

Float2 toWorld(Float2 screen) {
    return Global::Instance->GCamera->ScreenToWorld(screen);
}

/// The nearest block of a piece that can move; failing that, the nearest of any.
ICellLayer* blockAt(Float2 point) {
    std::array<BoxCollider*, 20> hits{};
    ICellLayer* best = nullptr;
    std::pair<bool, float> bestRank;
    for (const BoxCollider* hit :
         CollidersAt(Global::Instance->GCamera->GetScene(), point, ObjectLayers::Piece, hits)) {
        auto* layer = hit->Object().Get<ICellLayer>();
        if (!layer || !layer->GetPiece()) continue;
        const std::pair rank(!layer->GetPiece()->CanMove(), LengthSquared(hit->Object().Position() - point));
        if (best && rank >= bestRank) continue;
        best = layer;
        bestRank = rank;
    }
    return best;
}

}  // namespace

void BoardTouch::Update() {
    if (playStats_.PopupCounter > 0) return;
    const std::optional<Touch> touch = Korvel::Helper::GetTouch();
    const bool began = touch && touch->Phase == TouchPhase::Began;
    // With no touch, or a new one, the finger that held the piece was lifted behind a popup.
    if (playStats_.PauseInput || !touch || began) cancel();

    if (began) return begin(touch->Position);
    if (!touch || playStats_.PauseInput) return;
    if (touch->IsOver()) return end(touch->Position);
    if (selected_) selected_->MouseDrag(touch->Position);
}

void BoardTouch::begin(Float2 screen) {
    // Even while input is paused: a swipe may begin before the turn is over.
    tapDownPos_ = toWorld(screen);
    timeStartTap_ = Global::Instance->Host->clock.RealTime();
    if (playStats_.PauseInput) return;

    selectedLayer_ = blockAt(tapDownPos_);
    if (!selectedLayer_) return;
    const PiecePtr piece = selectedLayer_->GetPiece()->shared_from_this();
    if (playStats_.OnlyMoveThisPiece && playStats_.OnlyMoveThisPiece != piece) return;
    selected_ = piece;
    piece->MouseDown(screen);
}

void BoardTouch::end(Float2 screen) {
    const PiecePtr piece = std::exchange(selected_, nullptr);
    if ((piece && piece->MouseUp(screen)) || !isSwipeDown(screen)) return;
    gameE_.RequestDropPieces.Raise();
    gameE_.OnSwipeToDrop.Raise();
}

void BoardTouch::cancel() {
    if (const PiecePtr piece = std::exchange(selected_, nullptr)) piece->CancelDrag();
}

bool BoardTouch::isSwipeDown(Float2 screen) const {
    // What rounding takes away on the way through the camera must not decide a swipe that is just on the
    // limit.
    constexpr float slack = 1e-4f;
    const Float2 travel = toWorld(screen) - tapDownPos_;
    return Global::Instance->Host->clock.RealTime() - timeStartTap_ <= SwipeDownMaxTime + slack &&
           travel.y < 0 && Length(travel) + slack >= SwipeDownMinDistance &&
           -travel.y + slack >= SwipeDownYXRatio * std::abs(travel.x);
}

}  // namespace zorvane
