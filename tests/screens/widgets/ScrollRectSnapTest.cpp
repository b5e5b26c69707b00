#include "engine/ui/Canvas.h"
#include "screens/widgets/ScrollRectSnap.h"
#include "support/SceneTest.h"

namespace zorvane {
namespace {

/// A window 100 wide onto a strip of pages, on a screen 400 wide: a swipe is at least 40 pixels.
struct Snapping : SceneTest {
    ScrollView& scroll = AddRect(object.Add<Canvas>(Float2(400)).Object(), "view",
                                 {Anchor::BottomLeft, Anchor::BottomLeft, {0, 0}, {100, 100}})
                             .Add<ScrollView>(ScrollView::Axis::Horizontal, 500);

    /// Lets go at `position` after the finger went `swipe` pixels, and gives the page it settles on.
    int Release(ScrollRectSnap& snap, float position, float swipe) {
        snap.OnDown({200, 50});
        snap.OnDrag();
        scroll.SetNormalizedPosition(position);
        snap.DragEnd({200 - swipe, 50});
        Step(120);
        EXPECT_FLOAT_EQ(scroll.NormalizedPosition(), snap.Page() / 4.0f);
        return snap.Page();
    }
};

TEST_F(Snapping, ASwipeTurnsOnePageAndAShortOneGoesBack) {
    auto& snap = object.Add<ScrollRectSnap>(scroll, 5);
    EXPECT_EQ(Release(snap, 0.25f, 60), 1);
    const struct {
        float position, swipe;
        int page;
    } cases[] = {
        {0.3f, 60, 2},    // past its page, however little, goes on to the next
        {0.3f, 30, 2},    // too short: back where it was
        {0.5f, 60, 2},    // right on its page: stays
        {0.45f, -60, 1},  // back a page
        {0.9f, 60, 4},    // nearer another page: that one
        {1.0f, 60, 4},    // no further than the last
    };
    for (const auto& step : cases) {
        EXPECT_EQ(Release(snap, step.position, step.swipe), step.page) << step.position << " " << step.swipe;
    }
}

}  // namespace

}  // namespace zorvane
