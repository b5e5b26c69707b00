/*
 * Drives buttons, links, input fields and scrolling lists with simulated touches and edits. Input
 * is queued on the platform and takes effect when the scene steps, so the helpers pair the two.
 * Buttons write their names when clicked, and most tests compare those lines to see who received a
 * touch.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TouchRouter.h"
#include "support/SceneTest.h"

namespace zorvane {
namespace {

/// A canvas unit is a pixel, and rectangles are given by their corners.
struct Controls : SceneTest {
    static SceneObject& AddBox(SceneObject& parent, Rect box) {
        // With both anchors in the same corner the offsets are plain coordinates, independent of
        // the parent's size.
        return AddRect(parent, "box", {Anchor::BottomLeft, Anchor::BottomLeft, box.Min, box.Max});
    }

    Button& AddButton(SceneObject& parent, const std::string& name, Rect box) {
        Button& button = AddBox(parent, box).Add<Button>();
        button.Bind(Say(name));
        return button;
    }

    void Press(Float2 point) {
        platform.input.Press(point);
        Step();
    }
    void Move(Float2 point) {
        platform.input.Move(point);
        Step();
    }
    void Release(Float2 point) {
        platform.input.Release(point);
        Step();
    }
    // Press and release reach the same frame, so a click must not depend on a frame in between.
    // Returns what has been heard since the log was last emptied.
    Lines Tap(Float2 point) {
        platform.input.Press(point);
        Release(point);
        Step();
        return Heard();
    }

    Canvas& canvas = object.Add<Canvas>(Float2(400));
    const TextStyle style{.Face = &scene.GetAssets().GetFont("text"), .Size = 20};
};

TEST_F(Controls, RectanglesFollowTheirAnchorsOnAnyScreen) {
    const Widget& corner =
        AddRect(object, "", RectLayout::At(Anchor::TopRight, {-50, -20}, {40, 20})).Add<Widget>();
    platform.display.SetSize({800, 2000});
    // The canvas of 400 units is scaled by 800 / 400 = 2, the smaller of the two ratios. The
    // centre is then (800 - 100, 2000 - 40) = (700, 1960) and the size 80 by 40.
    EXPECT_THAT(corner.Frame().ScreenBounds().Min, IsAt(660, 1940));
    EXPECT_THAT(corner.Frame().ScreenBounds().Max, IsAt(740, 1980));
}

TEST_F(Controls, TheUppermostWidgetTakesATouchAndTheWorldGetsTheRest) {
    Canvas& lower = root.AddChild("lower").Add<Canvas>(Float2(400));
    // Order outweighs age: this canvas was added later, yet lies below.
    lower.Order = -1;
    AddButton(lower.Object(), "lower", {{0, 0}, {300, 100}});
    AddButton(object, "older", {{0, 0}, {200, 100}});
    AddButton(object, "newer", {{0, 0}, {100, 100}});
    EXPECT_EQ(Tap({50, 50}), Lines{"newer"});
    EXPECT_EQ(Tap({150, 50}), Lines{"older"});
    EXPECT_EQ(Tap({250, 50}), Lines{"lower"});

    // The press decides whose touch it is. Begun on a button and let go elsewhere it is neither a
    // click nor a touch for the world; begun in the open, it stays with the world even when it
    // ends over a button.
    Press({50, 50});
    Release({350, 350});
    EXPECT_FALSE(scene.Touches().WorldTouch());
    Press({350, 350});
    Release({50, 50});
    EXPECT_TRUE(scene.Touches().WorldTouch());
    EXPECT_EQ(Heard(), Lines{});
}

TEST_F(Controls, APressThatIsInterruptedIsNoClick) {
    const std::pair<const char*, std::function<void(Button&)>> interruptions[] = {
        {"nothing", [](Button&) {}},
        {"locked", [](Button& button) { button.Interactable = false; }},
        {"hidden", [](Button& button) { button.SetActive(false); }},
        {"destroyed", [](Button& button) { button.Object().Destroy(); }},
        {"covered", [&](Button&) { AddRect(object, "shade").Add<Widget>().BlocksTouches = true; }},
        {"paused", [&](Button&) { scene.SetPaused(true); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        // Earlier buttons, and later the shade, stay in the scene. Each new button is added last
        // and so lies on top of them. The paused case leaves the scene paused and therefore comes
        // last.
        Button& button = AddButton(object, name, {{0, 0}, {100, 100}});
        Press({50, 50});
        interrupt(button);
        Step();
        Release({50, 50});
    }
    EXPECT_EQ(Heard(), Lines{"nothing"});
}

TEST_F(Controls, AButtonHearsTapsOnItsChildrenWhileItIsEnabled) {
    Button& button = AddButton(object, "click", {{0, 0}, {300, 100}});
    // The child takes the touch but cannot be pressed itself, so the tap has to find its way up to
    // the button.
    AddBox(button.Object(), {{200, 0}, {300, 100}}).Add<Widget>().BlocksTouches = true;
    EXPECT_EQ(Tap({250, 50}), Lines{"click"});
    button.SetEnabled(false);
    EXPECT_EQ(Tap({250, 50}), Lines{});
}

TEST_F(Controls, OnlyTheLinksOfATextAnswer) {
    auto& text = object.Add<LinkedText>(style, "<link=\"terms\">nnnn</link>nnnn");
    object.Keep(text.OnLink.Subscribe([&](const std::string& address) { heard.push_back(address); }));
    // The text is centred at 200, so these taps fall on the fourth letter, the last of the link,
    // and on the fifth.
    EXPECT_EQ(Tap({190, 200}), Lines{"terms"});
    EXPECT_EQ(Tap({210, 200}), Lines{});
}

struct Fields : Controls {
    using enum TextEdit::Kind;

    InputField& AddField(bool multiline) {
        SceneObject& box = AddBox(object, {{0, 0}, {100, 60}});
        // Points to the text of the field added last, which is the one the tests then look at.
        content = &box.AddChild("content").Add<Text>(style);
        return box.Add<InputField>(InputField::Parts{*content, placeholder, caret, multiline});
    }

    // Queues the edits for a single frame, in the order given.
    void Edit(std::initializer_list<TextEdit> edits) {
        for (const TextEdit& edit : edits) platform.input.Edit(edit);
        Step();
    }

    const Sprite caret{};
    SceneObject& placeholder = object.AddChild("placeholder");
    Text* content = nullptr;
};

TEST_F(Fields, TypingGoesToTheFieldOnlyWhileItHasTheFocus) {
    InputField& field = AddField(false);
    Edit({{Insert, "early"}});
    Tap({50, 30});
    EXPECT_TRUE(platform.input.WantsText);
    Edit({{Insert, "a"}});
    EXPECT_FALSE(placeholder.IsActive());
    Tap({300, 300});
    Edit({{Insert, "late"}});

    Tap({50, 30});
    field.SetActive(false);
    // Hiding the field takes its focus away, so this is lost, as were "early" and "late".
    Edit({{Insert, "hidden"}});
    EXPECT_FALSE(platform.input.WantsText);
    EXPECT_EQ(field.GetText(), "a");
}

TEST_F(Fields, EditsWorkOnWholeCharactersAndStopAtTheEnds) {
    InputField& field = AddField(false);
    Tap({50, 30});
    // Editing the empty field, and going on past the end, does nothing. With "aé日b" Left stops
    // before "b", Backspace takes the three-byte "日", and Home with Delete takes "a", which leaves
    // "éb".
    Edit({{Backspace}, {Left}, {Insert, "aé日b"}, {Right}, {Delete}, {Left}, {Backspace}, {Home}, {Delete}});
    EXPECT_EQ(field.GetText(), "éb");
    // On a single line, tab, Enter and line break leave just one space. The tag is kept as typed
    // characters, not read as markup, and the bad byte becomes U+FFFD.
    Edit({{End}, {Enter}, {Insert, "\t<u>\r\n\xFF"}});
    EXPECT_EQ(content->PlainText(), "éb <u>\uFFFD");
    Edit({{Insert, std::string(2 * InputField::MaxLength, 'a')}, {Home}, {Insert, "b"}});
    // The caret far to the right is the last one, so its index is the length in characters. It
    // shows that the text was cut at the limit and that the later "b" did not exceed it.
    EXPECT_EQ(content->CaretNearest(content->Frame().Bounds, {1e6f, 0}), InputField::MaxLength);
    field.SetText("");
    EXPECT_TRUE(placeholder.IsActive());
}

TEST_F(Fields, TheTextScrollsAfterTheCaretAndComesBackAsItIsDeleted) {
    for (const bool multiline : {false, true}) {
        InputField& field = AddField(multiline);
        field.SetText(std::string(60, 'n'));
        const UIFrame frame = content->Frame();
        // Sixty letters of size 20 do not fit into 100 by 60, so the caret is in view only if the
        // content has moved.
        EXPECT_TRUE(field.Frame().Contains(frame.ToScreen * content->CaretAt(frame.Bounds, 60).Center()));

        // Leaves three letters, which fit again, so the content must return to its origin.
        for (int i = 0; i < 57; ++i) field.Apply({Backspace});
        EXPECT_THAT(content->Object().Local.Position, IsAt(0, 0));
    }
}

/// A window 200 high onto content 1000 long.
struct Scrolling : Controls, ListAdapter {
    int RowCount() const override { return rows; }
    float RowSize(int) const override { return 50; }
    Component* RowView(ListView& list, int row) override {
        Button* view = list.TakeView(recipe);
        // Views are reused for other rows, so the name has to be set whenever one is taken.
        view->Object().Name = std::to_string(row);
        return view;
    }

    // Asks the touch router, so a row counts only where it can really be pressed.
    std::string RowAt(float y) const {
        const Widget* row = scene.Touches().PressableAt({50, y});
        return row ? row->Object().Name : "none";
    }

    ScrollView& scroll =
        AddBox(object, {{0, 100}, {100, 300}}).Add<ScrollView>(ScrollView::Axis::Vertical, 1000);
    const Template<Button> recipe{"row", [](SceneObject& row) -> Button& { return row.Add<Button>(); }};
    int rows = 20;
};

TEST_F(Scrolling, ADragMovesTheContentInsteadOfClicking) {
    AddButton(scroll.Content(), "click", {{0, 0}, {100, 1000}});
    EXPECT_EQ(Tap({50, 150}), Lines{"click"});
    // The button reaches below the window, but what the window cuts off takes no touches.
    EXPECT_EQ(Tap({50, 50}), Lines{});

    Press({50, 150});
    Move({50, 250});
    // Holding still for 30 frames uses up the speed of the drag; otherwise the content would coast
    // on after the release and miss 100.
    Step(30);
    Release({50, 250});
    Step(30);
    EXPECT_FLOAT_EQ(scroll.Offset(), 100);
    EXPECT_EQ(Heard(), Lines{});
}

TEST_F(Scrolling, AFlickCoastsAndTheEndsSpringBack) {
    Press({50, 250});
    Move({50, 150});
    // Pulled past its start, the content follows the finger by less than the full 100.
    EXPECT_THAT(scroll.Offset(), testing::AllOf(testing::Lt(0), testing::Gt(-100)));
    Release({50, 150});
    Step(60);
    EXPECT_EQ(scroll.Offset(), 0);

    Press({50, 110});
    // The drag covers 180 of the 800 units of travel. The rest is coasting, which must come to
    // rest exactly at the end.
    Move({50, 290});
    Release({50, 290});
    Step(120);
    EXPECT_EQ(scroll.NormalizedPosition(), 1);
}

TEST_F(Scrolling, AListKeepsViewsOnlyForTheRowsInSight) {
    ListView& list = scroll.Object().Add<ListView>(scroll);
    const int before = scene.ObjectCount();
    list.SetAdapter(*this);
    EXPECT_EQ(RowAt(290), "0");
    for (int i = 1; i <= 30; ++i) {
        scroll.SetNormalizedPosition(static_cast<float>(i) / 30);
        Step();
    }
    // The offset is now 1000 - 200 = 800. Ten below the top of the window is 810 / 50, row 16, and
    // 190 below it is 990 / 50, row 19.
    EXPECT_EQ(RowAt(290), "16");
    EXPECT_EQ(RowAt(110), "19");
    // A window of 200 can touch five rows of 50 when the outer two are cut. Scrolling through all
    // 20 must not create a sixth view.
    EXPECT_EQ(scene.ObjectCount() - before, 5);

    rows = 2;
    list.Reload();
    Step(90);
    // With two rows the list is back at the top: 60 below it is row 1, and 110 below it there is
    // nothing.
    EXPECT_EQ(RowAt(240), "1");
    EXPECT_EQ(RowAt(190), "none");
}

}  // namespace
}  // namespace zorvane
