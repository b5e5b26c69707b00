#pragma once

#include <vector>

#include "engine/routines/Routine.h"
#include "screens/popups/Links.h"
#include "screens/stack/SceneBase.h"

namespace zorvane {

/// The coloured star that grows over an empty one.
class RateUsStar : public Component {
public:
    using Component::Component;

    void PlayAnim();
};

/// A star rating that remembers the answer, and asks before it opens the store.
class PopupRating : public SceneBase {
public:
    static constexpr std::string_view KEY_RATING_STAR = "KEY_RATING_STAR";
    /// -1 until the player has rated.
    static inline int RatingStar = -1;

    PopupRating(SceneObject& object, std::vector<RateUsStar*> stars, Links links)
        : SceneBase(object), stars_(std::move(stars)), links_(std::move(links)) {}

    void Show(const SceneInfo& info) override;
    void OnRatingTap(int starCount);

private:
    void OnInit() override;
    Routine playStars(int starCount);
    void answer(int starCount);

    std::vector<RateUsStar*> stars_;
    Links links_;
};

}  // namespace zorvane
