#pragma once

#include <array>
#include <bitset>

#include "screens/popups/Links.h"
#include "screens/stack/SceneBase.h"

namespace zorvane {

/// Five stars. A good rating leads to the store, a poor one to the feedback form.
class PopupRate : public SceneBase {
public:
    static constexpr int StarCount = 5;
    static constexpr int GoodRating = 4;
    using Stars = std::array<SceneObject*, StarCount>;

    PopupRate(SceneObject& object, const Stars& stars, Links links)
        : SceneBase(object), stars_(stars), links_(std::move(links)) {}

    void Show(const SceneInfo& info) override;
    /// A rating still growing goes with it: its result never comes.
    void Close() override;
    /// From 1 to 5.
    void OnStarClick(int rating);

private:
    void clear();
    void onStarGrown(int star, int rating);
    void conclude(int rating);

    Stars stars_;
    Links links_;
    std::bitset<StarCount> done_;
    bool clicked_ = false;
};

}  // namespace zorvane
