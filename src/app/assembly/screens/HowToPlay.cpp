#include "app/assembly/screens/Illustrations.h"
#include "app/assembly/screens/Screens.h"
#include "screens/widgets/ScrollRectSnap.h"

namespace zorvane {
namespace {

using namespace Kit;

struct Page {
    Topic topic;
    std::string_view heading;
    std::string_view text;
};

constexpr Page Pages[] = {
    {Topic::Slide, "Slide", "Drag a piece left or right.\nThen everything falls,\nand full rows clear."},
    {Topic::Drop, "Drop", "Nothing to slide?\nSwipe down or tap DROP.\nKeep the pile below the top!"},
    {Topic::Combo, "Combos", "Clear several rows at once,\nor turn after turn,\nand the points multiply."},
    {Topic::Lock, "Locks", "A locked piece won't slide.\nFill its row to get rid of it."},
    {Topic::Rocket, "Rockets", "Clear any row of a rocket,\nand it takes all three\nof its rows along."},
    {Topic::Hammer, "Hammers",
     "A row of one colour earns a hammer. Clear it to shatter every piece of that colour."},
    {Topic::Heavy, "Heavy pieces",
     "A heavy piece breaks whatever\nit lands on. Clear it\nto shatter its columns."},
    {Topic::Gum, "Gum", "In Gum mode, soft pieces\nsag into any gap below them."},
};

constexpr int PageCount = std::size(Pages);
constexpr Float2 PageSize{548, 660};

ScrollRectSnap& addPages(SceneObject& parent) {
    SceneObject& view = AddBox(parent, "Pages", {0, 40}, PageSize);
    auto& scroll = view.Add<ScrollView>(ScrollView::Axis::Horizontal, PageSize.x * PageCount);
    scroll.Elasticity = 0.2f;

    Float2 position{PageSize.x / 2, 0};
    for (const Page& page : Pages) {
        SceneObject& sheet =
            AddRect(scroll.Content(), "Page", RectLayout::At(Anchor::Left, position, PageSize));
        AddText(sheet, Lettering::Heading, page.heading, {0, 282}, {480, 72}).Style.Size = 56;
        AddIllustration(sheet, page.topic, {0, 52});
        AddText(sheet, Lettering::Body, page.text, {0, -216}, {520, 140});
        position.x += PageSize.x;
    }
    return view.Add<ScrollRectSnap>(scroll, PageCount);
}

void addPageDots(SceneObject& row, ScrollRectSnap& snap) {
    const auto placeOf = [](int page) {
        return Float2(static_cast<float>(2 * page - PageCount + 1) * 16, 0);
    };
    for (int page = 0; page < PageCount; ++page)
        AddImage(row, "ui/dot", placeOf(page), {16, 16}).Tint = Color::Rgb(0xCFC5EE);

    Image& marker = AddImage(row, "ui/dot", {0, 0}, {24, 24});
    marker.Tint = Color::Rgb(0xFF4F88);
    const auto mark = [&marker, placeOf](int page) { marker.Object().Local.Position = placeOf(page); };
    mark(snap.Page());
    row.Keep(snap.OnPageChange.Subscribe(mark));
}

}  // namespace

void AddHowToPlay(SceneObject& page) {
    ScrollRectSnap& snap = addPages(page);
    SceneObject& row =
        AddRect(page, "Paging", RectLayout::At(Anchor::Bottom, {0, 90}, {PageSize.x, TouchSize}));
    addPageDots(row, snap);
    AddIconButton(row, Hue::Purple, "Previous", "ui/icon_back", {-214, 0}).Bind([&snap] { snap.Turn(-1); });
    AddIconButton(row, Hue::Purple, "Next", "ui/icon_next", {214, 0}).Bind([&snap] { snap.Turn(1); });
}

}  // namespace zorvane
