/*
 * Drives one banner from game events and from the ends of its own clips. A streak of two or more
 * plays a combo clip. Order 3 after such a streak brings the praise, at once or, if the banner is
 * still playing, when OnCompleteCombo is called. The score waits until OnCompleteHurray releases
 * it. The flags firstCombo_ and doneDropPiece_ carry the state between these calls.
 */
#include "view/effects/HurrayAnimFX.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "platform/Audio.h"
#include "platform/Platform.h"
#include "shell/GameEvents.h"
#include "view/effects/ScoreFX.h"
#include "view/sound/SoundID.h"

namespace zorvane {
namespace {

/// The combo counts from which the next colour is used, and the praise levels from which the next clip is.
constexpr std::array colorSteps{5, 7, 9, 11, 15};
constexpr std::array clipSteps{4, 6, 8, 10};

// Counts the steps at or below the value, so a table indexed with the result needs one entry more
// than there are steps: in colorSteps, 4 gives 0, 7 gives 2 and 15 gives 5.
std::size_t stepsReached(std::span<const int> steps, int value) {
    return std::ranges::upper_bound(steps, value) - steps.begin();
}

}  // namespace

void HurrayAnimFX::OnCreate() {
    listen(gameE_.OnComboStreak, this, &HurrayAnimFX::onComboStreak);
    listen(gameE_.OnDoneDropPiece, this, &HurrayAnimFX::onDoneDropPiece);
    listen(gameE_.OnLevelEnd, this, &HurrayAnimFX::onLevelEnd);
}

bool HurrayAnimFX::IsPlaying() const {
    return parts_.Anim.Object().IsActive();
}

void HurrayAnimFX::onComboStreak(ComboStreak streak, int number) {
    if (number < 2) return Global::Instance->ScoreFX->PlayScoreAnim();
    lastComboStreak_ = streak;
    parts_.ComboNumberRender.SetText("x" + std::to_string(number));
    paint(parts_.ComboTextRender, number);
    paint(parts_.ComboNumberRender, number);
    play(std::exchange(firstCombo_, false) ? "combo" : "combo2", parts_.Combo);
}

void HurrayAnimFX::onDoneDropPiece(int order) {
    // The order is tested first, so other orders leave firstCombo_ alone. Order 3 resets it for
    // the next turn, and a turn without a combo stops here.
    if (order != 3 || std::exchange(firstCombo_, true)) return;
    doneDropPiece_ = IsPlaying();
    if (!doneDropPiece_) showCongrat();
}

void HurrayAnimFX::onLevelEnd() {
    parts_.Anim.SetActive(false);
    firstCombo_ = true;
    doneDropPiece_ = false;
}

void HurrayAnimFX::OnCompleteCombo() {
    // The banner stays active here, as the praise plays on the same animator.
    if (std::exchange(doneDropPiece_, false)) return showCongrat();
    parts_.Anim.SetActive(false);
}

void HurrayAnimFX::OnCompleteHurray() {
    parts_.Anim.SetActive(false);
    Global::Instance->ScoreFX->PlayScoreAnim();
}

void HurrayAnimFX::showCongrat() {
    const auto level = static_cast<int>(lastComboStreak_);
    parts_.CongratRender.SetText(NameOf(lastComboStreak_));
    // At level 4 the number painted is 5, which takes the second colour; the clip is congrats2 and
    // 14 stars fly.
    paint(parts_.CongratRender, level + 1);
    play(CongratClips[stepsReached(clipSteps, level)], parts_.Congrat);
    parts_.Stars.Emit(6 + 2 * level);
    Global::Instance->Host->audio.SetSwitch("Praise", std::to_string(level));
    gameE_.RequestPlaySFX.Raise(SoundID::CONGRAT);
}

void HurrayAnimFX::play(std::string_view clip, const SceneObject& shown) {
    for (SceneObject* part : {&parts_.Combo, &parts_.Congrat}) part->SetActive(part == &shown);
    parts_.Anim.SetActive(true);
    parts_.Anim.Play(clip);
}

void HurrayAnimFX::paint(TextRenderer& text, int number) const {
    text.Style.OutlineInk = parts_.ComboTextColors[stepsReached(colorSteps, number)];
    text.Style.ShadowInk = Lerp(text.Style.OutlineInk, Color::Rgb(0x1A0B3D), 0.55f);
}

}  // namespace zorvane
