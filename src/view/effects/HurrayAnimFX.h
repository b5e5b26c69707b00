#pragma once

#include <array>
#include <vector>

#include "engine/render/TextRenderer.h"
#include "shell/Global.h"
#include "shell/match/ComboStreak.h"

namespace zorvane {

class Animator;
class ParticleSystem;

/// The banner that counts a combo up while the turn runs, and praises it when the turn is over.
class HurrayAnimFX : public Component {
public:
    /// The praise clips, from the most modest up.
    static constexpr std::array CongratClips{"congrats", "congrats2", "congrats3", "congrats4", "congrats5"};

    struct Parts {
        /// The banner is playing while this one's object is active.
        Animator& Anim;
        /// Below that object; one of the two is shown at a time.
        SceneObject& Combo;
        SceneObject& Congrat;
        TextRenderer& ComboTextRender;
        TextRenderer& ComboNumberRender;
        TextRenderer& CongratRender;
        ParticleSystem& Stars;
        /// They grow hotter with the combo.
        std::array<Color, 6> ComboTextColors;
    };

    HurrayAnimFX(SceneObject& object, const Parts& parts) : Component(object), parts_(parts) {}

    bool IsPlaying() const;

    // The clips call these at their ends.
    void OnCompleteCombo();
    void OnCompleteHurray();

private:
    void OnCreate() override;
    void onComboStreak(ComboStreak streak, int number);
    void onDoneDropPiece(int order);
    void onLevelEnd();
    void showCongrat();
    void play(std::string_view clip, const SceneObject& shown);
    void paint(TextRenderer& text, int number) const;

    GameEvents& gameE_ = *Global::Instance->GameE;

    Parts parts_;
    ComboStreak lastComboStreak_ = ComboStreak::None;
    /// This turn has shown no banner yet.
    bool firstCombo_ = true;
    /// The turn is over, and its praise waits for the banner.
    bool doneDropPiece_ = false;
};

}  // namespace zorvane
