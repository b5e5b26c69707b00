/*
 * Gathers points as they are scored and shows them as one sum. The sum is released at order 4 if
 * no banner is playing, or by HurrayAnimFX otherwise.
 */
#include "view/effects/ScoreFX.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/render/TextRenderer.h"
#include "shell/GameEvents.h"
#include "shell/tuning/PrefabReference.h"
#include "view/effects/HurrayAnimFX.h"

namespace zorvane {

void ScoreFX::OnCreate() {
    GameEvents& gameE = *Global::Instance->GameE;
    listen(gameE.OnScoreChange,
           [this](int points, int /*total*/) { lastDifScore_ = SaturatingAdd(lastDifScore_, points); });
    listen(gameE.OnDoneDropPiece, [this](int order) {
        if (order == 4 && !Global::Instance->PrefabRef->HurrayAnimFX->IsPlaying()) PlayScoreAnim();
    });
    listen(gameE.OnLevelEnd, [this] {
        // Cleared unshown, so that no points pass into the next level.
        lastDifScore_ = 0;
        OnAnimComplete();
    });
}

void ScoreFX::PlayScoreAnim() {
    if (lastDifScore_ <= 0) return;
    // Taking the sum also empties it, so a second call shows nothing: 100 and 50 appear once, as
    // +150.
    scoreTxt_.SetText("+" + std::to_string(std::exchange(lastDifScore_, 0)));
    anim_.SetActive(true);
    anim_.Play("Score");
}

void ScoreFX::OnAnimComplete() {
    anim_.SetActive(false);
}

}  // namespace zorvane
