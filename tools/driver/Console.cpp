/*
 * Carries out text commands on a Harness and answers each with one line of JSON. Run hands the
 * line to dispatch, which looks up the first word in a table and passes the rest to a handler as
 * Arguments. The handlers read their arguments before they act on the game, so a malformed line
 * changes nothing. A Refusal leaves the game running, while any other standard exception closes
 * it. Once closed_ is set, only the commands that the table marks with false still work.
 */
#include "driver/Console.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <limits>

#include "driver/Harness.h"
#include "driver/Reports.h"
#include "platform/Renderer.h"
#include "screens/stack/UIManager.h"

namespace zorvane {
namespace {

constexpr float FarthestTouch = 1e6f;
constexpr DateTime EndOfCalendar = MakeDateTime(10000, 1, 1);

/// A command that cannot be carried out. It has done the game no harm.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class... Args>
[[noreturn]] void refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw Refusal(fmt::format(format, std::forward<Args>(args)...));
}

double secondsOf(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

}  // namespace

/// What is still to be read of a command's line.
class Console::Arguments {
public:
    // Cuts off the line end but keeps other trailing blanks, which may belong to a text. A line of
    // nothing but line ends becomes empty, as npos + 1 is 0.
    explicit Arguments(std::string_view line) : rest_(line.substr(0, line.find_last_not_of("\r\n") + 1)) {}

    // Stops in front of the blank after the word, which Text counts on. With no words left, the
    // result is empty.
    std::string_view Word() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(Blanks), rest_.size()));
        const std::string_view word = rest_.substr(0, rest_.find_first_of(Blanks));
        rest_.remove_prefix(word.size());
        return word;
    }

    template <class T>
    T Number(T least, T most) {
        const std::string_view word = Word();
        // from_chars takes a minus sign but no plus, so a leading '+' is skipped here.
        const std::string_view digits = word.substr(word.starts_with('+'));
        T value{};
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The whole word must be a number: '12x' and an empty word are refused. The range test is
        // written so that a NaN fails it too.
        if (error != std::errc() || end != digits.data() + digits.size() ||
            !(value >= least && value <= most)) {
            refuse("expected a number from {} to {}, not '{}'", least, most, word);
        }
        return value;
    }

    /// All that follows the next blank, with its own blanks.
    std::string_view Text() {
        // There must be a blank and at least one character after it. The text is not used up, so
        // tap can ask for it twice.
        if (rest_.size() < 2) refuse("an argument is missing");
        return rest_.substr(1);
    }

    void End() {
        if (const std::string_view extra = Word(); !extra.empty()) refuse("unexpected argument '{}'", extra);
    }

private:
    static constexpr std::string_view Blanks = " \t";

    std::string_view rest_;
};

std::string Console::Run(std::string_view line) {
    Json answer{{"ok", true}};
    try {
        if (const Json fields = dispatch(line); fields.is_object()) answer.update(fields);
    } catch (const Refusal& refusal) {
        answer = {{"ok", false}, {"error", refusal.what()}};
    } catch (const std::exception& error) {
        // This would have ended the player's program, in mid-frame and without saving.
        closed_ = true;
        answer = {{"ok", false}, {"error", error.what()}, {"quit", true}};
    }
    // Tested even after a refusal, since settle may have run many frames before it refused.
    if (!closed_ && game_.app.WantsToQuit()) {
        close();
        answer["quit"] = true;
    }
    // Bad UTF-8 is replaced, because the default is to throw, and this line is outside the try
    // block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Console::Json Console::dispatch(std::string_view line) {
    struct Command {
        std::string_view Name;
        Json (Console::*Run)(Arguments&);
        bool NeedsRunningGame = true;
    };
    static constexpr Command Commands[] = {
        {"step", &Console::step},
        {"settle", &Console::settle},
        {"down", &Console::touch<&Harness::Down>},
        {"move", &Console::touch<&Harness::Move>},
        {"up", &Console::touch<&Harness::Up>},
        {"tap", &Console::tap},
        {"type", &Console::type},
        {"back", &Console::act<&Harness::Back>},
        {"pause", &Console::act<&Harness::Pause>},
        {"resume", &Console::act<&Harness::Resume>},
        {"clock", &Console::clock},
        {"push", &Console::push},
        {"shot", &Console::shot, false},
        {"state", &Console::state, false},
        {"outbox", &Console::outbox, false},
        {"quit", &Console::quit, false},
    };

    Arguments arguments(line);
    const std::string_view name = arguments.Word();
    const Command* command = std::ranges::find(Commands, name, &Command::Name);
    if (command == std::end(Commands)) refuse("unknown command '{}'", name);
    if (closed_ && command->NeedsRunningGame) refuse("the game has quit");
    return (this->*command->Run)(arguments);
}

void Console::close() {
    // Quit is called at most once from here, and not at all after an exception has set closed_.
    if (!std::exchange(closed_, true)) game_.Quit();
}

Console::Json Console::step(Arguments& arguments) {
    const int frames = arguments.Number(0, std::numeric_limits<int>::max());
    arguments.End();
    // Stops early when the game wants to quit, so that Run can close it.
    for (int i = 0; i < frames && !game_.app.WantsToQuit(); ++i) game_.Step();
    return {};
}

Console::Json Console::settle(Arguments& arguments) {
    arguments.End();
    if (!game_.Settle()) refuse("the turn is still running after 120 s");
    return {};
}

template <auto Touch>
Console::Json Console::touch(Arguments& arguments) {
    const float x = arguments.Number(-FarthestTouch, FarthestTouch);
    const float y = arguments.Number(-FarthestTouch, FarthestTouch);
    arguments.End();
    (game_.*Touch)({x, y});
    return {};
}

template <auto Action>
Console::Json Console::act(Arguments& arguments) {
    arguments.End();
    (game_.*Action)();
    return {};
}

Console::Json Console::tap(Arguments& arguments) {
    if (!game_.Tap(arguments.Text())) refuse("nothing named '{}' can be touched", arguments.Text());
    return {};
}

Console::Json Console::type(Arguments& arguments) {
    if (!game_.platform.input.WantsText) refuse("no input field has the focus");
    game_.Type(arguments.Text());
    return {};
}

Console::Json Console::clock(Arguments& arguments) {
    FixedClock& wall = game_.platform.clock;
    // The limits are relative to the clock's present time, so it stays between TickEpoch and the
    // end of the calendar. One hour after TickEpoch, for instance, the least shift is -3600.
    const double shift =
        arguments.Number(secondsOf(TickEpoch - wall.Now()), secondsOf(EndOfCalendar - wall.Now()));
    arguments.End();
    wall.Shift(shift);
    return {};
}

Console::Json Console::push(Arguments& arguments) {
    const std::string_view name = arguments.Word();
    arguments.End();
    UIManager& screens = *Global::Instance->UIMgr;
    const auto found = std::ranges::find(screens.AllScenes, name,
                                         [](const SceneBase* screen) { return NameOf(screen->Type); });
    if (found == screens.AllScenes.end()) refuse("there is no screen '{}'", name);
    screens.PushScene((*found)->Type);
    game_.Step();
    return {};
}

Console::Json Console::shot(Arguments& arguments) {
    const std::string path(arguments.Text());
    Renderer* renderer = game_.platform.display.GetRenderer();
    if (!renderer) refuse("a shot needs --render");
    game_.app.Draw();
    std::ofstream file(path, std::ios::binary);
    // Flushed here so that the check below also sees an error that comes up only when the bytes
    // are written out. A file that did not open fails it too.
    file << renderer->ReadPixels(TextureId::None).EncodePng() << std::flush;
    if (!file) refuse("cannot write '{}'", path);
    return {};
}

Console::Json Console::state(Arguments& arguments) {
    arguments.End();
    return ReportState(game_);
}

Console::Json Console::outbox(Arguments& arguments) {
    arguments.End();
    return ReportOutbox(game_.platform.outbox.Take());
}

Console::Json Console::quit(Arguments& arguments) {
    arguments.End();
    // Does nothing if the game has already closed. As closed_ is set by now, Run adds no quit
    // field to this answer.
    close();
    done_ = true;
    return {};
}

}  // namespace zorvane
