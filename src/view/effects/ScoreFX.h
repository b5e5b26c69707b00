#pragma once

#include "engine/scene/Component.h"

namespace zorvane {

class Animator;
class TextRenderer;

/// The points that float up from the board. They add up, unseen, for as long as a combo is being praised.
class ScoreFX : public Component {
public:
    /// The text is seen while the animator's object is active.
    ScoreFX(SceneObject& object, Animator& anim, TextRenderer& scoreTxt)
        : Component(object), anim_(anim), scoreTxt_(scoreTxt) {}

    /// Shows the points that have not been shown yet, if there are any.
    void PlayScoreAnim();
    void OnAnimComplete();

private:
    void OnCreate() override;

    Animator& anim_;
    TextRenderer& scoreTxt_;
    int lastDifScore_ = 0;
};

}  // namespace zorvane
