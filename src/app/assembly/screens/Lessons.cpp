/*
 * Hands the game a builder for the tutorial overlay. When it runs, the builder makes the message
 * box, the arrows, the hand, the dark cover and one popup per lesson under a single root, then
 * passes them all to TutorialUI by reference. The popups' buttons are bound after that, since
 * their handler is a method of the tutorial. The piece shapes come from the catalogue in the
 * global PrefabRef, which therefore has to be filled in before the overlay is built.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "app/assembly/Assembly.h"
#include "app/assembly/effects/Props.h"
#include "app/assembly/screens/PopupFrame.h"
#include "app/assembly/screens/Screens.h"
#include "app/assembly/screens/Tips.h"
#include "board/supply/PieceCatalog.h"
#include "engine/ui/Canvas.h"
#include "screens/lessons/StopsGameTime.h"
#include "screens/lessons/TutorialUI.h"
#include "screens/popups/PopupBlockInput.h"
#include "screens/widgets/CanvasFadeIn.h"
#include "shell/tuning/PrefabReference.h"
#include "view/Layers.h"

namespace zorvane {
namespace {

using namespace Kit;

/// The message box sits in the empty rows at the top of the board.
constexpr Float2 MessageAt{0, 392};
// Both the box and its background picture take this size. The texts inside are 560 wide, which
// leaves 20 units on either side.
constexpr Float2 MessageSize{600, 170};
constexpr float PopupHeight = 760;
/// Above every block, and below the piece that the lesson picks out.
constexpr int CoverOrder = 10000;

// What differs from one lesson popup to the next. Without a topic the popup shows the danger
// picture instead of an illustration. The title and text are views, so the characters behind them
// must last until addPopup has used them.
struct LessonPopup {
    std::string name;
    std::string_view title;
    std::optional<Topic> topic;
    std::string_view text;
};

// The topic must have an entry in Tips, because the search result is dereferenced at once. The
// reference returned points into Tips itself, not to a copy.
const Tip& tipOf(Topic topic) {
    return *std::ranges::find(Tips, topic, &Tip::topic);
}

// Returns the outer box, and gives back the two texts through the pointer parameters. The box
// carries the canvas that sets the drawing order, while the inner panel carries the fade and is
// the part that gets switched off.
SceneObject& addMessage(SceneObject& root, Text*& title, Text*& description) {
    SceneObject& box = AddRect(root, "Message", RectLayout::Centered(MessageAt, MessageSize));
    // The praise of a combo keeps below the box, but its light reaches it: it goes under the praise, and
    // over the rest.
    box.Add<Canvas>(DesignSize).Sort(SortingLayers::FX, FXOrder::Banner - 1);
    // buildOverlay looks this child up by name, so the name must stay the same in both places.
    SceneObject& panel = AddRect(box, "TitleObject");
    panel.Add<CanvasFadeIn>(panel.Add<CanvasGroup>());
    panel.SetActive(false);
    AddImage(panel, "ui/field", {0, 0}, MessageSize);
    // The title covers heights 16 to 72 and the description -68 to 16, so they meet without
    // overlapping, inside a box that runs from -85 to 85.
    title = &AddText(panel, Lettering::Heading, "", {0, 44}, {560, 56});
    title->Style.Size = 44;
    description = &AddText(panel, Lettering::Body, "", {0, -26}, {560, 84});
    description->Style.Size = 28;
    return box;
}

/// A pile that has nearly reached the top, with the warning sign over it.
void addDangerPicture(SceneObject& panel, Float2 position) {
    const MiniBoard board(panel, position, {6, 5}, 64);
    // Each pair gives a sprite and the column and row of its lower-left corner, counted from zero
    // at the bottom left. The highest pieces start in row 3 of rows 0 to 4.
    constexpr std::pair<std::string_view, Float2> pile[] = {
        {"theme1/Spr3x1_1", {0, 0}}, {"theme1/Spr2x1_2", {4, 0}}, {"theme1/Spr2x1_2", {0, 1}},
        {"theme1/Spr1x2_1", {3, 1}}, {"theme1/Spr2x1_1", {4, 1}}, {"theme1/Spr1x1_2", {1, 2}},
        {"theme1/Spr2x1_1", {4, 2}}, {"theme1/Spr2x1_1", {0, 3}}, {"theme1/Spr1x1_1", {3, 3}},
        {"theme1/Spr1x1_2", {5, 3}},
    };
    for (const auto& [sprite, cell] : pile) board.AddPiece(sprite, cell);
    // The sign is 1.2 cells square, so its middle is at column 2.4 + 0.6 = 3, half of the six
    // columns. Its top is at 3.9 + 1.2 = 5.1, slightly over the board's upper edge.
    SceneObject& sign = board.AddPicture("ui/icon_warning", {2.4f, 3.9f}, {1.2f, 1.2f}).Object();
    Pulse(sign);
}

// What buildOverlay still needs once the frame is gone: the root to hand to the tutorial, and the
// button to bind to it.
struct BuiltPopup {
    SceneObject& Root;
    Button& Ok;
};

/// Hidden until its lesson opens it; its one answer, and the back key, close it again.
BuiltPopup addPopup(SceneObject& parent, const LessonPopup& popup) {
    const PopupFrame frame(parent, popup.name, popup.title, PopupHeight);
    frame.Root.Add<StopsGameTime>();
    // The picture's top edge is 24 below the top of the panel, and half its height is added
    // because positions are those of the middle.
    const Float2 pictureAt = frame.FromTop(24 + IllustrationSize.y / 2);
    if (popup.topic) {
        AddIllustration(frame.Panel, *popup.topic, pictureAt);
    } else {
        addDangerPicture(frame.Panel, pictureAt);
    }
    // The text is 150 high, so its top edge is at the illustration's height + 110 - 75, or + 35.
    // The illustration ends at + 24, which leaves 11 units between them.
    AddText(frame.Panel, Lettering::Body, popup.text, frame.FromTop(IllustrationSize.y + 110),
            {PopupFrame::InnerWidth, 150});
    Button& ok = frame.AddAnswer(Hue::Green, "GOT IT");
    frame.PressOnBackKey(ok);
    // The capture refers to the root object and not to the local frame, which is destroyed when
    // this function returns. The PopupBlockInput is looked up at the press, so the root must have
    // one by then.
    ok.Bind([&root = frame.Root] { root.Get<PopupBlockInput>()->Close(); });
    return {frame.Root, ok};
}

// The sprite is returned switched off. Its name is set afterwards because AddSprite is not given
// one.
SpriteRenderer& addWorldSprite(SceneObject& parent, std::string name, std::string_view sprite,
                               SortingLayer layer, int order) {
    SpriteRenderer& renderer = AddSprite(parent, sprite, layer, order);
    renderer.Object().Name = std::move(name);
    renderer.SetActive(false);
    return renderer;
}

/// The lessons' popups, in the order of the overlay's fields.
struct LessonPopups {
    // addPopups fills these by position and they share one type, so a different order there would
    // swap two lessons without a compile error.
    BuiltPopup ColorMatch, ColorShatter, ColorWhite, Danger, DestroyRow, Locked, GumBlock;

    // These point at the buttons themselves, not at this struct's fields, so they stay valid after
    // it is gone. A new popup has to be added here too, or its button never reaches the tutorial.
    std::array<Button*, 7> Answers() {
        return {&ColorMatch.Ok, &ColorShatter.Ok, &ColorWhite.Ok, &Danger.Ok,
                &DestroyRow.Ok, &Locked.Ok,       &GumBlock.Ok};
    }
};

LessonPopups addPopups(SceneObject& root) {
    const auto popup = [&root](const LessonPopup& lesson) { return addPopup(root, lesson); };
    // A braced list is evaluated from left to right, so the popups are created in the order
    // written. The first one borrows the hammer's illustration but has a text of its own; the
    // others with a topic take their text from the tips.
    return {
        popup({"ColorMatchPopup", "ONE COLOUR", Topic::Hammer,
               "Fill a row with one colour\nand a hammer comes down\nat the next turn."}),
        popup({"ColorShatterPopup", "HAMMER", Topic::Hammer, tipOf(Topic::Hammer).text}),
        popup({"ColorWhitePopup", "HEAVY PIECE", Topic::Heavy, tipOf(Topic::Heavy).text}),
        popup(
            {"DangerPopup", "DANGER!", std::nullopt,
             "The pile is nearly at the top.\nWhen new pieces find no room,\nthe game is over. Clear rows!"}),
        popup({"DestroyRowPopup", "ROCKET", Topic::Rocket, tipOf(Topic::Rocket).text}),
        popup({"LockedPopup", "LOCKED PIECE", Topic::Lock, tipOf(Topic::Lock).text}),
        popup({"GumBlockPopup", "GUM", Topic::Gum, tipOf(Topic::Gum).text}),
    };
}

/// The pieces that the lessons lay out, from the game's own catalogue.
void lendShapes(TutorialUI& tutorial) {
    const PieceCatalog& catalog = *Global::Instance->PrefabRef->Catalog;
    // Pairs a field of TutorialUI with the name of its piece in the catalogue, so another shape
    // needs just one more entry.
    constexpr std::pair<const PieceData * TutorialUI::*, std::string_view> shapes[] = {
        {&TutorialUI::L1Data, "L1"},       {&TutorialUI::L2Data, "L2"},     {&TutorialUI::L3Data, "L3"},
        {&TutorialUI::L4Data, "L4"},       {&TutorialUI::Block1x1, "P1x1"}, {&TutorialUI::Block1x2, "P1x2"},
        {&TutorialUI::Block2x1, "P2x1"},   {&TutorialUI::Block3x1, "P3x1"}, {&TutorialUI::Lock2x1, "Lock2x1"},
        {&TutorialUI::Lock3x1, "Lock3x1"}, {&TutorialUI::Gum2x2, "Gum2x2"}, {&TutorialUI::GumL1, "GumL1"},
        {&TutorialUI::GumL2, "GumL2"},     {&TutorialUI::GumL3, "GumL3"},   {&TutorialUI::GumL4, "GumL4"},
        {&TutorialUI::GumT1, "GumT1"},     {&TutorialUI::GumT2, "GumT2"},   {&TutorialUI::GumZ1, "GumZ1"},
        {&TutorialUI::GumZ2, "GumZ2"},
    };
    // The tutorial keeps addresses and not copies, so the catalogue must outlive it.
    for (const auto& [field, name] : shapes) tutorial.*field = &catalog.Piece(name);
}

TutorialUI& buildOverlay(SceneObject& root) {
    root.Add<Canvas>(DesignSize).Sort(SortingLayers::UI, 8);
    root.Add<CanvasGroup>();

    Text* title = nullptr;
    Text* description = nullptr;
    SceneObject& message = addMessage(root, title, description);

    SpriteRenderer& arrowLeft =
        addWorldSprite(root, "ArrowLeft", "board/arrow_yellow", SortingLayers::FX, 10);
    // Both arrows use the same picture, and half a turn makes this one point the other way.
    arrowLeft.Object().Local.Rotation = 180;
    SpriteRenderer& arrowRight =
        addWorldSprite(root, "ArrowRight", "board/arrow_yellow", SortingLayers::FX, 10);
    SpriteRenderer& hand = addWorldSprite(root, "Hand", "board/hand", SortingLayers::FX, 20);
    SpriteRenderer& cover =
        addWorldSprite(root, "BlackCover", "board/cover", SortingLayers::Block, CoverOrder);
    // With its middle at (4, 8), the cover runs from -0.2 to 8.2 across and from -0.2 to 16.2
    // upwards, a margin of 0.2 around an area of 8 by 16.
    cover.Size = Float2(8.4f, 16.4f);
    // Slicing stretches the middle of the picture and keeps its borders at their own thickness.
    cover.Fill = SpriteFill::Sliced;
    cover.Object().Local.Position = {4, 8};

    LessonPopups popups = addPopups(root);
    const auto sprite = [&root](std::string_view name) { return &SpriteNamed(root, name); };
    auto& tutorial = root.Add<TutorialUI>(TutorialUI::Parts{
        .RootMsg = message,
        .TitleObject = *message.Find("TitleObject")->Get<CanvasFadeIn>(),
        .TitleTxt = *title,
        .DescriptionTxt = *description,
        .ArrowLeft = arrowLeft.Object(),
        .ArrowRight = arrowRight.Object(),
        .Hand = hand.Object(),
        .ArrowLeftRender = arrowLeft,
        .ArrowRightRender = arrowRight,
        .HandRender = hand,
        .FirstSpr = sprite("board/arrow_blue"),
        .SecondSpr = sprite("board/arrow_yellow"),
        .HighlightL1 = sprite("theme1/HL_L1_2"),
        .HighlightL4_Yellow = sprite("theme1/HL_L4_2"),
        .HighlightL2_Blue = sprite("theme1/HL_L2_1"),
        .HighlightL2_Yellow = sprite("theme1/HL_L2_2"),
        .Highlight1x1_Yellow = sprite("theme1/HL_Spr1x1_2"),
        .Highlight2x1_Yellow = sprite("theme1/HL_Spr2x1_2"),
        .Highlight2x1_Blue = sprite("theme1/HL_Spr2x1_1"),
        .Highlight1x2_Yellow = sprite("theme1/HL_Spr1x2_2"),
        .HighlightColorShatter_Yellow = sprite("theme1/HL_Shatter_2"),
        .RCanvas = *root.Get<Canvas>(),
        .BlackCover = cover,
        .ColorMatchPopup = popups.ColorMatch.Root,
        .ColorShatterPopup = popups.ColorShatter.Root,
        .ColorWhitePopup = popups.ColorWhite.Root,
        .DangerPopup = popups.Danger.Root,
        .DestroyRowPopup = popups.DestroyRow.Root,
        .LockedPopup = popups.Locked.Root,
        .GumBlockPopup = popups.GumBlock.Root,
    });
    for (Button* ok : popups.Answers()) Bind(*ok, tutorial, &TutorialUI::OnTutorialCloseBtnPopup);

    lendShapes(tutorial);
    return tutorial;
}

}  // namespace

// Nothing is built here: the function itself is handed over. Global::Instance and its PrefabRef
// must already exist.
void AddLessons() {
    Global::Instance->PrefabRef->Tutorial = {"Tutorial", buildOverlay};
}

}  // namespace zorvane
