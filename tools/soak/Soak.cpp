#include "soak/Soak.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <deque>
#include <filesystem>

#include "board/BoardManager.h"
#include "driver/BoardPicture.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "screens/lessons/TutorialProgress.h"
#include "screens/stack/SceneBase.h"
#include "screens/stack/UIManager.h"
#include "shell/Game.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/hints/Hint.h"
#include "shell/states/GameStateAction.h"
#include "soak/Checks.h"
#include "soak/DiskFacts.h"

namespace zorvane {

/// Keeps the game's log quiet, but remembers its last lines for a failure and counts its errors.
struct LogTally {
    static constexpr std::size_t Kept = 40;

    LogTally(std::map<std::string, int>& errors, bool trace)
        : redirect([this, &errors, trace](Log::Level level, std::string_view line) {
              if (trace) fmt::print(stderr, "  {}\n", line);
              if (lines.size() == Kept) lines.pop_front();
              lines.emplace_back(line);
              if (level == Log::Level::Error) ++errors[std::string(line)];
          }) {}

    std::deque<std::string> lines;
    Log::Redirect redirect;
};

namespace {

namespace fs = std::filesystem;

/// How often each kind of turn comes, out of the sum.
struct Weight {
    int Move = 120, Swipe = 8, Touch = 20, Button = 24, Back = 4, Pause = 8, Clock = 6, Quit = 1,
        NewLevel = 4;
};

/// Turns of no progress at all after which the player counts as stuck.
constexpr int Patience = 3000;
/// Every so many turns the game is left alone for a while, and its footprint compared.
constexpr int LeakCheckEvery = 25;

GameStateAction* match() {
    return dynamic_cast<GameStateAction*>(Game::Instance->StateRunner());
}

bool isSettled() {
    const GameStateAction* running = match();
    return !running || running->IsSettled();
}

/// A piece is held by the finger, and so are those that it has pushed. A popup that opens meanwhile keeps
/// the finger's last moves from the board until it closes.
bool isDragging() {
    return std::ranges::any_of(Global::Instance->BoardMgr->Pieces(), [](const PiecePtr& piece) {
        return piece->MovingPosition() != piece->Position();
    });
}

bool boardTakesTouches() {
    const SinglePlayStatistics& stats = *Global::Instance->PlayStats;
    const auto& screens = Global::Instance->UIMgr->ActiveScenes();
    return stats.IsPlaying && stats.PopupCounter == 0 && !screens.empty() &&
           screens.back()->Type == SceneType::ACTION;
}

/// Each piece as the player sees it: its kind, colour and cells. Hanging pieces are left out on request.
std::vector<std::string> piecesOnBoard(bool withHanging = true) {
    std::vector<std::string> pieces;
    for (const PiecePtr& piece : Global::Instance->BoardMgr->Pieces()) {
        if (piece->IsHanging() && !withHanging) continue;
        std::vector<std::pair<int, int>> cells;
        cells.reserve(piece->BlockCount());
        for (int block = 0; block < piece->BlockCount(); ++block)
            cells.emplace_back(piece->CellOf(block).x, piece->CellOf(block).y);
        std::ranges::sort(cells);
        pieces.push_back(fmt::format("{} {}{} {}", NameOf(piece->Mask()), ValueOf(piece->CellColor()),
                                     piece->IsHanging() ? " hanging" : "", cells));
    }
    std::ranges::sort(pieces);
    return pieces;
}

std::string freshFolder(std::uint64_t seed) {
    std::string path = fs::temp_directory_path() / fmt::format("zorvane-soak-{}-XXXXXX", seed);
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make a folder for the soak's data");
    return path;
}

}  // namespace

Soak::Soak(const Options& options)
    : options_(options),
      chance_(options.Seed),
      dataDir_(options.DataDir.empty() ? freshFolder(options.Seed) : options.DataDir),
      ownsDataDir_(options.DataDir.empty()),
      log_(std::make_unique<LogTally>(tally_.Errors, options.Trace)) {}

Soak::~Soak() {
    if (game_) game_->Quit();
    game_.reset();
    std::error_code ignored;
    if (ownsDataDir_) fs::remove_all(dataDir_, ignored);
}

void Soak::Start() {
    if (game_) game_->Quit();
    game_.reset();
    Harness::Options options;
    options.Platform.DataDir = dataDir_;
    // Phones, a tablet and a window on its side: the camera fits the board, and touches go through it.
    static constexpr Int2 screens[] = {{720, 1280}, {1080, 2400}, {540, 960}, {1536, 2048}, {1280, 720}};
    options.Platform.Size = chance_.Pick(screens);
    options.Platform.Start =
        MakeDateTime(2026, 1, 6, 10) + std::chrono::seconds(chance_.Range(0, 86400 * 30));
    options.Game.Seed = chance_.Next();
    // Most runs play a player who knows the game; the others begin with the notice and the first lesson.
    if (tally_.Restarts == 0 && options_.Seed % 4 != 0)
        options.Prefs = {{"KEY_PRIVACY_POLICY", 1}, {"KEY_COMPLETED_TUTORIAL", 2047}};
    game_ = std::make_unique<Harness>(options);
    ++tally_.Frames;
    lastMatchTurn_ = Global::Instance->PlayStats->TurnNumber;
}

std::optional<Soak::Failure> Soak::Run() {
    Start();
    for (tally_.Turns = 0; tally_.Turns < options_.Turns; ++tally_.Turns) {
        PlayTurn();
        if (auto fault = Check()) {
            const SinglePlayStatistics& stats = *Global::Instance->PlayStats;
            std::string what =
                fmt::format("{}\n  In {}, turn {} of the match{}. The board:", *fault, Footprint::Moment(),
                            stats.TurnNumber, stats.IsPlaying ? "" : ", which is over");
            for (const std::string& row : PictureOfBoard()) what += "\n    " + row;
            what += "\n  The game's last words:";
            for (const std::string& line : log_->lines) what += "\n    " + line;
            return Failure{options_.Seed, tally_.Turns, what};
        }
    }
    return std::nullopt;
}

void Soak::PlayTurn() {
    static constexpr Weight weights;
    static constexpr std::pair<int Weight::*, Kind> kinds[] = {
        {&Weight::Move, Kind::Move},     {&Weight::Swipe, Kind::Swipe}, {&Weight::Touch, Kind::Touch},
        {&Weight::Button, Kind::Button}, {&Weight::Back, Kind::Back},   {&Weight::Pause, Kind::Pause},
        {&Weight::Clock, Kind::Clock},   {&Weight::Quit, Kind::Quit},   {&Weight::NewLevel, Kind::NewLevel},
    };
    int total = 0;
    for (const auto& [weight, kind] : kinds) total += weights.*weight;
    int roll = chance_.Range(0, total);
    Kind kind = Kind::Move;
    for (const auto& [weight, candidate] : kinds) {
        if ((roll -= weights.*weight) < 0) {
            kind = candidate;
            break;
        }
    }

    if (options_.Trace) {
        const SinglePlayStatistics& stats = *Global::Instance->PlayStats;
        fmt::print(stderr, "turn {}: {} (match turn {}, score {}, {} subscriptions, {})\n", tally_.Turns,
                   ValueOf(kind), stats.TurnNumber, stats.Score, EventBase::AllSubscriberCount(),
                   Footprint::Moment());
    }
    switch (kind) {
        case Kind::Move: move(); break;
        case Kind::Swipe: swipe(); break;
        case Kind::Touch: touch(); break;
        case Kind::Button: button(); break;
        case Kind::Back: game_->Back(); break;
        case Kind::Pause: pause(); break;
        case Kind::Clock: game_->platform.clock.Shift(chance_.Range(-86400, 3 * 86400)); break;
        case Kind::Quit: quit(); break;
        case Kind::NewLevel: newLevel(); break;
    }
    finishTurn();
}

void Soak::step(int frames) {
    game_->Step(frames);
    tally_.Frames += frames;
}

Float2 Soak::anywhere() {
    return {chance_.Range(-3.0f, 11.0f), chance_.Range(-5.0f, 21.0f)};
}

void Soak::move() {
    const SinglePlayStatistics& stats = *Global::Instance->PlayStats;
    const auto& pieces = Global::Instance->BoardMgr->Pieces();
    if (pieces.empty()) return step(1);

    const Piece* piece = nullptr;
    int columns = 0;
    if (stats.GuideAvailable && stats.GuideListLen >= HintSlot::First && chance_.Range(0, 10) < 6) {
        const Hint hint =
            Hint::FromCode(stats.GuideList[chance_.Range(HintSlot::First, stats.GuideListLen + 1)]);
        if (hint.PieceIndex < std::ssize(pieces)) piece = pieces[hint.PieceIndex].get();
        columns = hint.ToColumn - hint.FromColumn;
    }
    if (!piece) {
        // A lesson allows one piece alone; the player learns which soon enough.
        const bool isTaught = stats.OnlyMoveThisPiece && chance_.Range(0, 4);
        piece = isTaught ? stats.OnlyMoveThisPiece.get() : chance_.Pick(pieces).get();
        columns = isTaught ? chance_.Range(-2, 3) : chance_.Range(-7, 8);
    }

    ++tally_.Moves;
    const Float2 from = Float2(piece->CellOf(chance_.Range(0, piece->BlockCount()))) + 0.5f;
    game_->Down(from + Float2(chance_.Range(-0.4f, 0.4f), chance_.Range(-0.4f, 0.4f)));
    // The finger wanders before it comes to the column it wants, and sometimes it overshoots.
    for (int detours = chance_.Range(0, 3); detours > 0; --detours) {
        game_->Move(from + Float2(chance_.Range(-8, 9), chance_.Range(-0.3f, 0.3f)));
        step(chance_.Range(0, 4));
    }
    const Float2 to = from + Float2(columns, chance_.Range(-0.3f, 0.3f));
    game_->Move(to);
    game_->Up(to);
    tally_.Frames += 2;
}

void Soak::swipe() {
    const Float2 from{chance_.Range(0.0f, 8.0f), chance_.Range(2.0f, 16.0f)};
    game_->Down(from);
    game_->Move(from - Float2(chance_.Range(-0.5f, 0.5f), chance_.Range(1.0f, 4.0f)));
    game_->Up(from - Float2(0, chance_.Range(2.5f, 5.0f)));
    tally_.Frames += 3;
}

void Soak::touch() {
    game_->Down(anywhere());
    for (int moves = chance_.Range(0, 4); moves > 0; --moves) game_->Move(anywhere());
    game_->Up(anywhere());
}

void Soak::button() {
    const std::vector<std::string> buttons = game_->Buttons();
    if (buttons.empty()) return step(1);
    const std::string& name = chance_.Pick(buttons);
    if (options_.Trace) fmt::print(stderr, "tap {}\n", name);
    game_->Tap(name);
    if (chance_.Range(0, 4) == 0) game_->Type(chance_.Range(0, 2) ? "Sehr gut! 👍" : "\n\t<>\"'%s;");
}

void Soak::pause() {
    game_->Pause();
    step(chance_.Range(0, 3));
    // Away for a while: the wall clock and the game's clock both move on.
    game_->platform.clock.Advance(chance_.Range(0.0f, 7200.0f));
    game_->Resume();
}

void Soak::quit() {
    // A match at rest comes back as it is; one quit during a turn comes back as it was before the turn.
    const SinglePlayStatistics& stats = *Global::Instance->PlayStats;
    std::optional<std::vector<std::string>> expected;
    const bool duringTurn = stats.IsTurnRunning && stats.IsPlaying;
    if (stats.OnlyMoveThisPiece || !TutorialProgress::IsCompleteNormalTutorial()) {
        // A lesson's board is not the player's, and until the first lesson is done each start begins with it.
    } else if (isSettled() && stats.IsPlaying) {
        expected = piecesOnBoard();
    } else if (duringTurn && restingBoard_ && restingBoard_->first == stats.TurnNumber) {
        expected = restingBoard_->second;
        ++tally_.QuitsDuringTurns;
    }
    Start();
    ++tally_.Restarts;
    leaks_.Forget();
    restingBoard_.reset();
    if (!settle()) {
        deferredFault_ = "the game did not settle after starting again";
        return;
    }
    if (!expected || options_.Unwritable || !Global::Instance->PlayStats->IsPlaying) return;
    // A board left with nothing hanging gets its spawn on the way back.
    const bool hadHanging = std::ranges::any_of(
        *expected, [](const std::string& piece) { return piece.find(" hanging ") != std::string::npos; });
    if (const std::vector<std::string> after = piecesOnBoard(hadHanging); after != *expected) {
        deferredFault_ = fmt::format(
            "the board came back otherwise after quitting {} and starting again:\n    {}\n  became\n    {}",
            duringTurn ? "during a turn" : "at rest", fmt::join(*expected, "\n    "),
            fmt::join(after, "\n    "));
    }
}

void Soak::newLevel() {
    // What the developer's menu offers: either mode, with or without pushing through. A new level laid over
    // the first lesson, which waits for a quiet moment to lay out its own board, makes no sense to a player.
    if (!boardTakesTouches() || !isSettled() || !TutorialProgress::IsCompleteNormalTutorial()) return step(1);
    const SinglePlayStatistics& stats = *Global::Instance->PlayStats;
    const GameMode mode = chance_.Range(0, 2) ? GameMode::Gum : GameMode::Classic;
    const GameOption option = chance_.Range(0, 2) ? (stats.GameOption | GameOption::MoveThrough)
                                                  : Without(stats.GameOption, GameOption::MoveThrough);
    Global::Instance->GameE->RequestNewLevel.Raise(mode, stats.GameDifficult, option);
    step(1);
}

bool Soak::settle() {
    constexpr int patience = 120 * 60;
    constexpr int reading = 5 * 60;
    for (int frame = 1; frame <= patience; ++frame) {
        if (isSettled()) return true;
        // A lesson stops the game's time, even halfway through a turn, until the player has read it.
        if (frame % reading == 0 && game_->app.GetScene().Time.Scale == 0) button();
        step(1);
    }
    return false;
}

void Soak::finishTurn() {
    // The player closed the game from a menu; they come back to it later.
    if (game_->app.WantsToQuit()) return quit();
    if (chance_.Range(0, 4) == 0) {
        step(chance_.Range(0, 90));
        // Now and then the game is closed right there, whatever it was doing.
        if (chance_.Range(0, 16) == 0) quit();
    } else if (!settle()) {
        deferredFault_ = "the turn never came to an end";
    }
}

std::optional<std::string> Soak::Check() {
    if (deferredFault_) return std::exchange(deferredFault_, std::nullopt);

    const SinglePlayStatistics& stats = *Global::Instance->PlayStats;
    if (stats.TurnNumber != lastMatchTurn_) {
        if (stats.TurnNumber > lastMatchTurn_)
            tally_.MatchTurns += stats.TurnNumber - lastMatchTurn_;
        else
            ++tally_.Matches;
        lastMatchTurn_ = stats.TurnNumber;
        turnsWithoutProgress_ = 0;
    } else if (++turnsWithoutProgress_ > Patience) {
        return fmt::format("no turn was played in {} turns of trying", Patience);
    }

    if (!isSettled() || isDragging()) return std::nullopt;
    if (auto fault = Checks::Board()) return fault;
    if (auto fault = Checks::Match()) return fault;
    if (auto fault = options_.Unwritable ? DiskFacts::Damage(dataDir_) : Checks::SaveFile()) return fault;
    if (stats.IsPlaying && !stats.OnlyMoveThisPiece) {
        restingBoard_.emplace(stats.TurnNumber, piecesOnBoard());
    } else {
        restingBoard_.reset();
    }
    for (int wait = 0; Checks::WayOn(*game_); ++wait) {
        if (wait == 12) return Checks::WayOn(*game_);
        step(30);
    }
    if (tally_.Turns % LeakCheckEvery == 0) {
        step(180);
        if (isSettled()) return leaks_.Visit();
    }
    return std::nullopt;
}

}  // namespace zorvane
