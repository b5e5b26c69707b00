/*
 * Builds the cheat panel and the small DBG button that opens it, and connects both to one
 * DebugMenuUI on the canvas root. The panel is filled from the top down: readouts, the piece
 * chooser with its spawn button, three switches, then a grid made from the Cheats table, with the
 * log at the bottom. Texts and the dropdown are made before the DebugMenuUI because it takes them
 * as parts; the cheat buttons come after it because they need it as their target.
 */
#include "app/assembly/Assembly.h"
#include "app/assembly/screens/Kit.h"
#include "app/assembly/screens/Screens.h"
#include "board/pieces/PieceData.h"
#include "board/supply/PieceCatalog.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "screens/debug/DebugActive.h"
#include "screens/debug/DebugMenuUI.h"
#include "screens/debug/Dropdown.h"
#include "screens/debug/ShowLevelDataTxt.h"
#include "shell/tuning/PrefabReference.h"
#include "view/Layers.h"

namespace zorvane {
namespace {

using namespace Kit;

#ifdef ZORVANE_DEBUG_MENU
// Joined with the caller's `keep` by an "or" in AddDebugMenu: with the macro defined the menu is
// told true whatever the caller asks, and without it `keep` alone decides.
constexpr bool BuiltWithMenu = true;
#else
constexpr bool BuiltWithMenu = false;
#endif

// One button of the grid. The press is a member pointer, so a handler must be a DebugMenuUI method
// that takes nothing and returns nothing.
struct Cheat {
    const char* label;
    Hue hue;
    void (DebugMenuUI::*press)();
};

// Table order is screen order, and a new entry needs no other change while there is room. These 13
// fill four rows and one place of the fifth, with CLOSE beside it. The grid starts at 46, so the
// fifth row lies at -322; a sixth at -414 would run into the log, whose upper edge is at -390.
// That leaves room for 14 cheats and CLOSE.
const Cheat Cheats[] = {
    {"+200 SCORE", Hue::Green, &DebugMenuUI::IncreaseScore},
    {"+500 COINS", Hue::Green, &DebugMenuUI::AddDiamond},
    {"SHATTER ALL", Hue::Pink, &DebugMenuUI::ShatterAll},
    {"CLASSIC", Hue::Purple, &DebugMenuUI::ClassicModeBtn},
    {"GUM", Hue::Purple, &DebugMenuUI::PowerUpModeBtn},
    {"RESTART", Hue::Purple, &DebugMenuUI::RestartLevel},
    {"THEME 1", Hue::Orange, &DebugMenuUI::ChangeToTheme1},
    {"THEME 2", Hue::Orange, &DebugMenuUI::ChangeToTheme2},
    {"+DIFFICULT", Hue::Orange, &DebugMenuUI::OnAddDifficult},
    {"RESET TUTORIAL", Hue::Pink, &DebugMenuUI::ResetTutorial},
    {"SHARE SAVE", Hue::Purple, &DebugMenuUI::ShareThisSave},
    {"SHOW BANNER", Hue::Green, &DebugMenuUI::ShowBannerAds},
    {"HIDE BANNER", Hue::Green, &DebugMenuUI::HideBannerAds},
};

constexpr Float2 PanelSize{680, 1180};
constexpr Float2 CheatSize{212, 80};
// Wider than a cheat button by a gap of 14, as RowPitch is taller by a gap of 12. Change them
// together with CheatSize.
constexpr float ColumnPitch = 226;
constexpr float RowPitch = 92;
// Height of a row in the piece list, not of a cheat button, which takes its height from CheatSize.
constexpr float RowHeight = 64;

Text& addLine(SceneObject& panel, float y) {
    Text& text = AddText(panel, Lettering::Body, "", {0, y}, {PanelSize.x - 80, 40});
    text.Style.Size = 26;
    text.Style.Align.x = 0;
    return text;
}

InputField& addLog(SceneObject& panel, Float2 position, Float2 size) {
    SceneObject& field = AddImage(panel, "ui/field", position, size).Object();
    field.Name = "DebugLog";
    SceneObject& window = AddRect(field, "Window", RectLayout::Fill({16, 12}));
    // Cuts off text that outgrows the field, leaving the inset of 16 and 12 clear.
    window.Add<RectClip>();
    TextStyle style = StyleOf(panel, Lettering::Caption);
    // Left and top, shared by the content and the placeholder, so the first logged line appears
    // where the word "log" stood.
    style.Align = {0, 1};
    auto& content = AddRect(window, "Content").Add<Text>(style);
    auto& placeholder = AddRect(window, "Placeholder").Add<Text>(style, "log");
    return field.Add<InputField>(
        InputField::Parts{content, placeholder.Object(), SpriteNamed(panel, "basic/white"), true});
}

/// A button that names the chosen piece, over a list of them all.
Dropdown& addPieceChoice(SceneObject& panel, Float2 position) {
    // Two columns and the gap between them: 226 + 212 = 438. Centred at -113 it spans -332 to 106,
    // flush with the outer edges of the first two columns, and SPAWN takes the third.
    const Float2 size{ColumnPitch + CheatSize.x, CheatSize.y};
    SceneObject& root = AddBox(panel, "PiecesDropdown", position, size);
    Button& face = AddButton(root, Hue::Purple, "", {0, 0}, size);
    // A canvas of its own, so that it can be drawn over the rest of the panel.
    SceneObject& list = root.AddChild(std::string(Dropdown::ListName), false);
    list.Add<RectTransform>(RectLayout::Centered({0, 0}, {PanelSize.x - 40, PanelSize.y - 40}));
    // The list starts on the UI layer although the menu's canvas is on Overlay. AddDebugMenu
    // therefore subscribes FixDropdownListLayer to the dropdown's OnOpen.
    list.Add<Canvas>(DesignSize).Sort(SortingLayers::UI, 0);
    AddImage(list, "ui/panel", {0, 0}, {PanelSize.x - 40, PanelSize.y - 40});
    const auto addRow = [](SceneObject& rows, int index, std::string_view label) -> Button& {
        constexpr int perColumn = 16;
        const int column = index / perColumn;
        // Fills a column downwards before starting the next. Index 0 lands at (-226, 520) and
        // index 17, column 1 and row 1, at (0, 452). Three columns of 16 fit the panel, so there
        // is room for 48 pieces.
        const Float2 place{(column - 1) * ColumnPitch, 520 - (index % perColumn) * (RowHeight + 4)};
        return AddButton(rows, Hue::Purple, std::string(label), place, {CheatSize.x - 8, RowHeight});
    };
    return root.Add<Dropdown>(Dropdown::Parts{face, LabelOf(face), list, addRow});
}

struct Readouts {
    Text& turn;
    Text& spawns;
    Text& averageTurn;
    Text& fps;
};

/// The lines at the top of the panel, from `top` down.
Readouts addReadouts(SceneObject& panel, float top) {
    // Braced initialisers run from left to right, so the lines are added in the order of the
    // struct's fields. They are 40 apart and 40 high, which makes them touch without overlapping.
    const Readouts readouts{addLine(panel, top - 50), addLine(panel, top - 90), addLine(panel, top - 130),
                            addLine(panel, top - 170)};
    Text& levelName = addLine(panel, top - 210);
    panel.Add<ShowLevelDataTxt>(levelName, addLine(panel, top - 250));
    AddText(panel, Lettering::Heading, "RAW BLOCK DATA", {0, top - 290}, {PanelSize.x - 40, 40})
        .Object()
        .Add<DebugActive>(DebugId::BlockRawData);
    return readouts;
}

/// Three to a row from `y` down, and the way out after them.
void addCheats(SceneObject& panel, DebugMenuUI& menu, float y) {
    // The middle column is at x 0, hence the minus one: slot 4 is row 1, column 1, and lands at
    // (0, y - 92).
    const auto slot = [y](int i) {
        const int row = i / 3;
        return Float2((i % 3 - 1) * ColumnPitch, y - row * RowPitch);
    };
    for (int i = 0; i < std::ssize(Cheats); ++i) {
        const Cheat& cheat = Cheats[i];
        Bind(AddButton(panel, cheat.hue, cheat.label, slot(i), CheatSize), menu, cheat.press);
    }
    AddButton(panel, Hue::Orange, "CLOSE", slot(std::ssize(Cheats)), CheatSize).Bind([&menu] {
        menu.OnToggle(false);
    });
}

// Collects pointers, not copies, in catalog order and with any repeats kept, so the piece data
// must outlive the menu. Global::Instance, its PrefabRef and the Catalog must all be set before
// the menu is built, as none is tested for null.
std::vector<const PieceData*> cheatPieces() {
    std::vector<const PieceData*> pieces;
    for (const WeightedPiece& entry : Global::Instance->PrefabRef->Catalog->Everything().Pieces) {
        pieces.push_back(entry.Data);
    }
    return pieces;
}

}  // namespace

void AddDebugMenu(SceneObject& parent, bool keep) {
    SceneObject& root = AddCanvas(parent, "DebugMenu");
    root.Get<Canvas>()->Sort(SortingLayers::Overlay, 0);
    // AddCanvas leaves its object switched off. This root has to be on for the DBG button to show,
    // and the panel below is hidden separately.
    root.SetActive(true);
    Button& open = AddButton(root, Hue::Orange, "DBG", {-318, 300}, {76, 64});

    SceneObject& panel = AddImage(root, "ui/panel", {0, 0}, PanelSize).Object();
    panel.Name = "CheatMenu";
    panel.SetActive(false);
    const float top = PanelSize.y / 2;
    const Readouts readouts = addReadouts(panel, top);
    float y = top - 360;
    Dropdown& pieces = addPieceChoice(panel, {-ColumnPitch / 2, y});
    Button& spawn = AddButton(panel, Hue::Green, "SPAWN", {ColumnPitch, y}, CheatSize);
    y -= RowPitch;
    Button& lockTop = AddButton(panel, Hue::Pink, "Disable\nLockTop", {-ColumnPitch, y}, CheatSize);
    Button& dragThrough = AddButton(panel, Hue::Pink, "Enable\nDragThrough", {0, y}, CheatSize);
    Button& blockData = AddButton(panel, Hue::Pink, "BLOCK DATA", {ColumnPitch, y}, CheatSize);

    auto& menu = root.Add<DebugMenuUI>(
        DebugMenuUI::Parts{
            .CheatMenu = panel,
            .LevelTxt = addLog(panel, {0, -top + 120}, {PanelSize.x - 60, 160}),
            .AverageTurnTxt = readouts.averageTurn,
            .FPSTxt = readouts.fps,
            .LevelCountTxt = readouts.turn,
            .LeftCount = readouts.spawns,
            .DisableHangingMoveTxt = LabelOf(lockTop),
            .EnableDragThroughTxt = LabelOf(dragThrough),
            .PiecesDropdown = pieces,
            .CheatPieces = cheatPieces(),
        },
        keep || BuiltWithMenu);
    // Reads the panel's state at the moment of the press, so the same button opens and closes it,
    // even after CLOSE was used.
    open.Bind([&menu, &panel] { menu.OnToggle(!panel.IsActive()); });
    Bind(spawn, menu, &DebugMenuUI::OnRequestSpawnNextObj);
    Bind(lockTop, menu, &DebugMenuUI::OnDisableMoveHanging);
    Bind(dragThrough, menu, &DebugMenuUI::OnEnableDragThrough);
    // The lambda keeps the switch's state itself, which is why it is mutable. The assignment
    // passes on the new value, so the first press sends true and the second false.
    blockData.Bind([&menu, shown = false]() mutable { menu.ActiveDebugBlock(shown = !shown); });
    root.Keep(pieces.OnOpen.Subscribe(&menu, &DebugMenuUI::FixDropdownListLayer));

    addCheats(panel, menu, y - RowPitch);
}

}  // namespace zorvane
