/*
 * Shows the Tips as pages side by side in a horizontal scroll view, with a row of dots and two
 * arrows below. ScrollRectSnap holds the current page: the arrows ask it to turn, and its
 * page-change event moves the marker dot.
 */
#include "app/assembly/screens/Screens.h"
#include "app/assembly/screens/Tips.h"
#include "screens/widgets/ScrollRectSnap.h"

namespace zorvane {
namespace {

using namespace Kit;

constexpr int PageCount = std::size(Tips);

ScrollRectSnap& addPages(SceneObject& parent) {
    SceneObject& view = AddBox(parent, "Pages", {0, 40}, TipSize);
    auto& scroll = view.Add<ScrollView>(ScrollView::Axis::Horizontal, TipSize.x * PageCount);
    scroll.Elasticity = 0.2f;

    // Pages are placed by their middles from the left edge, so the first lies half a page in and
    // each next one a full width further.
    Float2 position{TipSize.x / 2, 0};
    for (const Tip& tip : Tips) {
        AddTip(AddRect(scroll.Content(), "Page", RectLayout::At(Anchor::Left, position, TipSize)), tip);
        position.x += TipSize.x;
    }
    return view.Add<ScrollRectSnap>(scroll, PageCount);
}

void addPageDots(SceneObject& row, ScrollRectSnap& snap) {
    const auto placeOf = [](int page) {
        // Dots stand 32 apart around the middle: four pages would give -48, -16, 16 and 48.
        return Float2(static_cast<float>(2 * page - PageCount + 1) * 16, 0);
    };
    for (int page = 0; page < PageCount; ++page)
        AddImage(row, "ui/dot", placeOf(page), {16, 16}).Tint = Color::Rgb(0xCFC5EE);

    Image& marker = AddImage(row, "ui/dot", {0, 0}, {24, 24});
    marker.Tint = Color::Rgb(0xFF4F88);
    const auto mark = [&marker, placeOf](int page) { marker.Object().Local.Position = placeOf(page); };
    // Places the marker by hand once, as the subscription below answers to changes.
    mark(snap.Page());
    row.Keep(snap.OnPageChange.Subscribe(mark));
}

}  // namespace

void AddHowToPlay(SceneObject& page) {
    ScrollRectSnap& snap = addPages(page);
    SceneObject& row =
        AddRect(page, "Paging", RectLayout::At(Anchor::Bottom, {0, 90}, {TipSize.x, TouchSize}));
    addPageDots(row, snap);
    AddIconButton(row, Hue::Purple, "Previous", "ui/icon_back", {-214, 0}).Bind([&snap] { snap.Turn(-1); });
    AddIconButton(row, Hue::Purple, "Next", "ui/icon_next", {214, 0}).Bind([&snap] { snap.Turn(1); });
}

}  // namespace zorvane
