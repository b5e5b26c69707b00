/*
 * Plays short looping scenes on a miniature board, one for each rule of the game. A Story lists
 * its pieces and how far each moves; AddIllustration turns every one into tracks on a single
 * shared clip, then adds a flash and a pointing hand where the story calls for them. All tracks
 * use the same time marks, which is what keeps pieces, flash and hand in step.
 */
#include "app/assembly/screens/Illustrations.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace zorvane::Kit {
namespace {

constexpr Int2 Cells{6, 4};
// Makes the board 456 by 304, which leaves a margin of 17 on every side within IllustrationSize.
// Change the two together.
constexpr float CellSize = 76;

// Every story keeps the same time: a slide, a fall, a burst, and a second fall.
constexpr float SlideStart = 0.7f, SlideEnd = 1.3f;
constexpr float FallStart = 1.45f, FallEnd = 1.75f;
constexpr float BurstStart = 2.2f, BurstEnd = 2.4f;
constexpr float SinkStart = 2.6f, SinkEnd = 2.85f;
// The 0.2 seconds between the two shrink every piece to nothing, so the loop can start afresh
// without a visible jump.
constexpr float Curtain = 3.7f, StoryLength = 3.9f;

// Decides a piece's size around the burst. One that Emerges has size 0 until then, so it can wait
// unseen in cells that a bursting piece still fills.
enum class Fate { Stays, Bursts, Emerges };
using enum Fate;

struct Actor {
    std::string_view sprite;
    Float2 cell;
    Fate fate = Stays;
    /// In cells.
    float slide = 0;
    // Down is positive here, and addActor turns the sign. The fall comes before the burst and the
    // sink after it: a piece starting in row 3 with fall 2 and sink 1 rests in row 1, then ends in
    // row 0.
    float fall = 0;
    float sink = 0;
};

struct Story {
    std::vector<Actor> actors;
    // Height of the flash, counted from the bottom row. Zero means no flash.
    float clearedRows = 0;
    bool swipesDown = false;
};

// Indexed by Topic, so the order must match that enum. In the first story the bottom row has cells
// 0 to 2 and 5 filled; the two-wide piece starts at (0, 1), slides 3 and falls 1 into cells 3 and
// 4. That completes the six, the row bursts, and the piece standing above cell 5 sinks by 1.
const Story Stories[] = {
    // Slide.
    {{{"theme1/Spr3x1_1", {0, 0}, Bursts},
      {"theme1/Spr1x1_2", {5, 0}, Bursts},
      {"theme1/Spr1x2_1", {5, 1}, Stays, 0, 0, 1},
      {"theme1/Spr2x1_2", {0, 1}, Bursts, 3, 1}},
     1},
    // Drop.
    {{{"theme1/Spr2x1_2", {0, 0}, Bursts},
      {"theme1/Spr3x1_1", {3, 0}, Bursts},
      {"theme1/Spr1x1_2", {2, 3}, Bursts, 0, 3},
      {"theme1/Spr2x1_2", {4, 3}, Stays, 0, 2, 1}},
     1,
     true},
    // Combo.
    {{{"theme1/Spr3x1_1", {0, 0}, Bursts},
      {"theme1/Spr2x1_2", {4, 0}, Bursts},
      {"theme1/Spr2x1_2", {0, 1}, Bursts},
      {"theme1/Spr2x1_1", {4, 1}, Bursts},
      {"theme1/Spr2x1_1", {2, 2}, Bursts, 0, 1},
      {"theme1/Spr1x1_2", {0, 2}, Stays, 0, 0, 2},
      {"theme1/Spr1x1_2", {2, 1}, Bursts, 1, 1}},
     2},
    // Lock.
    {{{"theme1/Spr3x1_1", {0, 0}, Bursts},
      {"theme1/Lock3x1", {0, 0}, Bursts},
      {"theme1/Spr2x1_2", {4, 0}, Bursts},
      {"theme1/Spr2x1_2", {0, 1}, Stays, 0, 0, 1},
      {"theme1/Lock2x1", {0, 1}, Stays, 0, 0, 1},
      {"theme1/Spr1x1_1", {5, 1}, Bursts, -2, 1}},
     1},
    // Rocket.
    {{{"theme1/DestroyRow_Yellow", {0, 0}, Bursts},
      {"theme1/Spr2x1_1", {1, 0}, Bursts},
      {"theme1/Spr2x1_2", {4, 0}, Bursts},
      {"theme1/Spr2x2_1_1", {1, 1}, Bursts},
      {"theme1/Spr1x1_1", {5, 1}, Bursts, -2, 1}},
     3},
    // Hammer.
    {{{"theme1/Shatter_1", {0, 0}, Bursts},
      {"theme1/Spr2x1_2", {1, 0}, Bursts},
      {"theme1/Spr2x1_2", {4, 0}, Bursts},
      {"theme1/Spr3x1_1", {0, 1}, Bursts},
      {"theme1/Spr1x1_1", {0, 1}, Emerges, 0, 0, 1},
      {"theme1/Spr1x1_1", {1, 1}, Emerges, 0, 0, 1},
      {"theme1/Spr1x1_1", {2, 1}, Emerges, 0, 0, 1},
      {"theme1/Spr1x1_2", {5, 1}, Bursts, -2, 1}},
     1},
    // Heavy.
    {{{"theme1/Spr1x1_2", {1, 0}},
      {"theme1/Spr1x2_2", {5, 0}},
      {"theme1/Spr3x1_1", {1, 1}, Bursts},
      {"theme1/Spr1x1_1", {1, 1}, Emerges},
      {"theme1/Spr1x1_1", {2, 1}, Emerges, 0, 0, 1},
      {"theme1/Spr1x1_1", {3, 1}, Emerges, 0, 0, 1},
      {"theme1/ShatterWhite", {4, 2}, Stays, -2, 0, 1}}},
    // Gum.
    {{{"theme1/Spr3x1_2", {0, 0}},
      {"theme1/Spr1x2_2", {5, 0}},
      {"gum/Vobbin2x2_Blue", {0, 1}, Bursts, 2},
      {"gum/VobbinZ1_Blue", {2, 0}, Emerges}}},
};

// The sizes at the six marks are 0, 1, 1, 1, 1, 0 for a piece that stays, 0, 1, 1, 0, 0, 0 for one
// that bursts and 0, 0, 0, 1, 1, 0 for one that emerges. Repeated values hold the size still
// between two changes.
std::vector<Key> sizeKeys(Fate fate) {
    const float before = fate == Emerges ? 0 : 1;
    const float after = fate == Bursts ? 0 : 1;
    return {{0, 0},
            {0.25f, before, Ease::OutBack},
            {BurstStart, before},
            {BurstEnd, after, fate == Emerges ? Ease::OutBack : Ease::InBack},
            {Curtain, after},
            {StoryLength, 0, Ease::InQuad}};
}

void addActor(const MiniBoard& board, Clip& clip, const Actor& actor) {
    Transform& place = board.AddPiece(actor.sprite, actor.cell).Object().Local;
    // The key at SinkStart repeats the fallen height. Without it the piece would drift down all
    // the way from the end of the fall instead of resting until the burst is over.
    clip.Track(place.Position.x, {{SlideStart, 0}, {SlideEnd, actor.slide, Ease::InOutQuad}})
        .Track(place.Position.y, {{FallStart, 0},
                                  {FallEnd, -actor.fall, Ease::InQuad},
                                  {SinkStart, -actor.fall},
                                  {SinkEnd, -actor.fall - actor.sink, Ease::InQuad}})
        .Track(place.Scale, sizeKeys(actor.fate));
}

void addFlash(const MiniBoard& board, Clip& clip, float rows) {
    Image& flash = board.AddPicture("basic/white", {0, 0}, {Cells.x, rows});
    flash.Fill = SpriteFill::Stretch;
    // Begins at 2.05, peaks at 2.3 in the middle of the burst and is gone at 2.6, when the pieces
    // above start to sink.
    clip.Track(flash.Tint.a, {{BurstStart - 0.15f, 0}, {BurstStart + 0.1f, 0.6f}, {SinkStart, 0}});
}

void addHand(const MiniBoard& board, Clip& clip, Float2 touch, Float2 stroke) {
    const Rect aroundFingertip = SpriteNamed(board.Object, "board/hand").Bounds;
    constexpr float scale = 0.8f;
    // Shifts the picture by its own bounds so that the sprite's origin lands on the touch point.
    // With bounds starting at (-0.5, -1), a touch at (1, 3.5) would put the corner at (0.6, 2.7).
    Image& hand =
        board.AddPicture("board/hand", touch + aroundFingertip.Min * scale, aroundFingertip.Size() * scale);
    Float2& position = hand.Object().Local.Position;
    clip.Track(position.x, {{SlideStart, 0}, {SlideEnd, stroke.x, Ease::InOutQuad}})
        .Track(position.y, {{SlideStart, 0}, {SlideEnd, stroke.y, Ease::InOutQuad}})
        .Track(hand.Tint.a, {{0.25f, 0}, {0.5f, 1}, {FallStart, 1}, {FallEnd, 0}});
}

}  // namespace

MiniBoard AddIllustration(SceneObject& parent, Topic topic, Float2 position) {
    const Story& story = Stories[static_cast<int>(topic)];
    const MiniBoard board(parent, position, Cells, CellSize);
    Clip& clip = AddLoop(board.Object, StoryLength);
    for (const Actor& actor : story.actors) addActor(board, clip, actor);
    if (story.clearedRows > 0) addFlash(board, clip, story.clearedRows);

    // The hand follows the first piece that slides, and starts a little inside its first cell. A
    // story without a sliding piece gets no such hand; Drop has none and uses the downward swipe
    // instead.
    const auto mover =
        std::ranges::find_if(story.actors, [](const Actor& actor) { return actor.slide != 0; });
    if (mover != story.actors.end())
        addHand(board, clip, mover->cell + Float2(0.55f, 0.3f), {mover->slide, 0});
    if (story.swipesDown) addHand(board, clip, {1, 3.5f}, {0, -1.5f});
    return board;
}

}  // namespace zorvane::Kit
