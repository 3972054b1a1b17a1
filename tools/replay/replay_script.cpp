// The input-script grammar. The format only ever grows: old lines keep their meaning.
#include "tools/replay/replay_script.h"

#include <SDL.h>

#include <cstdlib>
#include <sstream>

#include "app/script_words.h"
#include "tools/replay/whole_number.h"

namespace {

// The game counts its frame passes in an int: a later frame never comes.
constexpr long LastFrame = 2147483647;

// Key names of the script: the cursor keys, escape, return, alt, shift, ctrl, tab, space, backspace,
// pause, minus, plus, f1 to f12, or one letter or digit.
int KeyFromName(const std::string& name) {
    // Returns 0 for a name it does not know, which ParseEvent turns into an error.
    if (name == "left") return SDLK_LEFT;
    if (name == "right") return SDLK_RIGHT;
    if (name == "up") return SDLK_UP;
    if (name == "down") return SDLK_DOWN;
    if (name == "escape") return SDLK_ESCAPE;
    if (name == "return") return SDLK_RETURN;
    if (name == "alt") return SDLK_LALT;
    if (name == "shift") return SDLK_LSHIFT;
    if (name == "ctrl") return SDLK_LCTRL;
    if (name == "tab") return SDLK_TAB;
    if (name == "space") return SDLK_SPACE;
    if (name == "backspace") return SDLK_BACKSPACE;
    if (name == "pause") return SDLK_PAUSE;
    if (name == "minus") return SDLK_MINUS;
    if (name == "plus") return SDLK_PLUS;
    // SDL's key codes for lower-case letters and digits are their ASCII codes, so the character is
    // itself the result. Capitals are refused.
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9'))) return name[0];
    long number;
    // A lone "f" has already been returned as a letter. SDL numbers F1 to F12 in a row, so "f5" is
    // SDLK_F1 + 4; the test for '0' refuses forms such as "f05".
    if (name.size() > 1 && name[0] == 'f' && name[1] != '0' && ParseWholeNumber(name.substr(1), number) &&
        number >= 1 && number <= 12)
        return SDLK_F1 + static_cast<int>(number) - 1;
    return 0;
}

// The window events that take no arguments.
std::optional<ScriptEventType> BareWindowEvent(const std::string& name) {
    // No result means only that the name is not one of these; ParseEvent then goes on to the other
    // events.
    if (name == "close") return ScriptEventType::Close;
    if (name == "minimize") return ScriptEventType::Minimize;
    if (name == "restore") return ScriptEventType::Restore;
    return std::nullopt;
}

bool ParseDecimal(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // strtod leaves `end` at the first character it did not use, so trailing text is refused. An
    // empty text would pass that test, because its end is its start, and needs the test of its
    // own.
    return !text.empty() && *end == '\0';
}

bool ParseSeconds(const std::string& text, double& seconds) {
    // Zero and a full hour are both allowed. NaN, which strtod can read, fails these comparisons
    // and is refused.
    return ParseDecimal(text, seconds) && seconds >= 0 && seconds <= 3600;
}

// The lines a recorded run adds: "run LEVEL HASH VERSION STEPCLOCK RANDOM", "dt SECONDS [CHECK]",
// "ship X Y ANGLE SECONDS" and "complete SECONDS".
std::optional<ScriptEvent> ParseRunLine(const std::vector<std::string>& words, ScriptEvent& event,
                                        std::string& reason) {
    // Relies on at least two words, which ParseInputScript has checked. Each branch below tests
    // the number of arguments first, so that the || stops before a missing word is read.
    const std::string& what = words[1];
    const size_t args = words.size() - 2;
    if (what == "run") {
        long level;
        // The step clock, words[5], has a tighter limit than other times: one second instead of an
        // hour.
        if (args != 5 || !ParseWholeNumber(words[2], level) || level < 1 || level > 999 ||
            !ParseSeconds(words[5], event.seconds) || event.seconds > 1)
            return reason = "expected 'run LEVEL HASH VERSION STEPCLOCK RANDOM'", std::nullopt;
        event.type = ScriptEventType::Run;
        // The level travels in x and the step clock in `seconds`; StartRecordedRun reads them from
        // there. Hash and version are kept as text and not judged here, so a changed level file
        // leads to a warning at the start instead of a parse error.
        event.x = static_cast<int>(level);
        event.hash = words[3];
        event.version = words[4];
        event.randomState = words[6];
    } else if (what == "dt") {
        if ((args != 1 && args != 2) || !ParseSeconds(words[2], event.seconds))
            return reason = "expected 'dt SECONDS [CHECK]' with a time step of up to an hour", std::nullopt;
        if (args == 2) {
            char* end = nullptr;
            const unsigned long check = std::strtoul(words[3].c_str(), &end, 16);
            // The fixed length makes leading zeros necessary: ffff has to be written 0000ffff,
            // which gives 65535.
            if (words[3].size() != 8 || *end != '\0') return reason = "a check is eight hex digits", std::nullopt;
            event.check = static_cast<unsigned>(check);
        }
        event.type = ScriptEventType::Step;
    } else if (what == "ship") {
        // Where the recorded ship was after the frame and when, for the game's ghost: the harness
        // has no use for it.
        long x, y;
        // Position and angle are read only to check the line; of the numbers, just the time goes
        // into the event.
        double angle;
        if (args != 4 || !ParseWholeNumber(words[2], x) || !ParseWholeNumber(words[3], y) ||
            !ParseDecimal(words[4], angle) || !ParseSeconds(words[5], event.seconds))
            return reason = "expected 'ship X Y ANGLE SECONDS'", std::nullopt;
        event.type = ScriptEventType::Ship;
    } else {
        // Only "complete" can get here, because ParseEvent passes on no words but the four of a
        // recorded run.
        if (args != 1 || !ParseSeconds(words[2], event.seconds))
            return reason = "expected 'complete SECONDS'", std::nullopt;
        event.type = ScriptEventType::Complete;
    }
    return event;
}

// Picks the branch by the second word, checks the number of arguments and then their values. On
// failure it returns nothing and leaves the cause in `reason`, without file or line, which
// ParseInputScript adds. A new event needs a branch before the last else.
std::optional<ScriptEvent> ParseEvent(const std::vector<std::string>& words, std::string& reason) {
    const std::string& what = words[1];
    const size_t args = words.size() - 2;
    ScriptEvent event{};
    // Has to be asked before a branch reads words[2] or words[3], since it is what proves that
    // they exist.
    auto expect = [&](size_t count, const char* form) {
        if (args == count) return true;
        reason = std::string("expected '") + form + "'";
        return false;
    };
    if (what == "key") {
        if (!expect(2, "key down|up NAME")) return std::nullopt;
        // The comma operator sets `reason` first and then makes nullopt the value returned; the
        // same form is used for the other refusals.
        if (words[2] != "down" && words[2] != "up") return reason = "key events are 'down' or 'up'", std::nullopt;
        event.type = words[2] == "down" ? ScriptEventType::KeyDown : ScriptEventType::KeyUp;
        event.key = KeyFromName(words[3]);
        if (!event.key) return reason = "unknown key '" + words[3] + "'", std::nullopt;
    } else if (what == "char") {
        // The size is counted in bytes, so a character that UTF-8 writes in two or more is
        // refused. The assignment below also replaces the reason that expect has just set.
        if (!expect(1, "char C") || words[2].size() != 1)
            return reason = "expected 'char C' with one character", std::nullopt;
        event.type = ScriptEventType::Char;
        event.character = words[2][0];
    } else if (what == "mouse") {
        long x, y;
        if (!expect(2, "mouse X Y")) return std::nullopt;
        // Negative positions are allowed. The range is checked while the values are still long, so
        // that the casts to int below cannot change them.
        if (!ParseWholeNumber(words[2], x) || !ParseWholeNumber(words[3], y) || x < -32768 || x > 32767 || y < -32768 ||
            y > 32767)
            return reason = "mouse coordinates must be whole numbers", std::nullopt;
        event.type = ScriptEventType::MouseMove;
        event.x = static_cast<int>(x);
        event.y = static_cast<int>(y);
    } else if (what == "button") {
        if (!expect(2, "button left|right down|up")) return std::nullopt;
        if (words[2] != "left" && words[2] != "right") return reason = "buttons are 'left' or 'right'", std::nullopt;
        if (words[3] != "down" && words[3] != "up") return reason = "button events are 'down' or 'up'", std::nullopt;
        event.type = words[3] == "down" ? ScriptEventType::ButtonDown : ScriptEventType::ButtonUp;
        event.button = words[2] == "left" ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
    } else if (what == "wheel") {
        long notches;
        if (!expect(1, "wheel NOTCHES")) return std::nullopt;
        // The sign is kept and gives the direction; zero is accepted too.
        if (!ParseWholeNumber(words[2], notches) || notches < -100 || notches > 100)
            return reason = "wheel notches must be a whole number from -100 to 100", std::nullopt;
        event.type = ScriptEventType::Wheel;
        event.x = static_cast<int>(notches);
    } else if (what == "focus") {
        if (!expect(1, "focus out|in")) return std::nullopt;
        if (words[2] != "out" && words[2] != "in") return reason = "focus events are 'out' or 'in'", std::nullopt;
        event.type = words[2] == "out" ? ScriptEventType::FocusOut : ScriptEventType::FocusIn;
    } else if (const auto bare = BareWindowEvent(what)) {
        // These events have no arguments, so the name alone is the form shown in the error.
        if (!expect(0, what.c_str())) return std::nullopt;
        event.type = *bare;
    } else if (what == "resize") {
        long width, height;
        if (!expect(2, "resize W H")) return std::nullopt;
        if (!ParseWholeNumber(words[2], width) || !ParseWholeNumber(words[3], height) || width < 1 || width > 16384 ||
            height < 1 || height > 16384)
            return reason = "window sizes must be whole numbers from 1 to 16384", std::nullopt;
        event.type = ScriptEventType::Resize;
        // Width and height share x and y with the mouse position, so the event's type has to be
        // known before they are read.
        event.x = static_cast<int>(width);
        event.y = static_cast<int>(height);
    } else if (what == "run" || what == "dt" || what == "ship" || what == "complete") {
        return ParseRunLine(words, event, reason);
    } else {
        reason = "unknown event '" + what + "'";
        return std::nullopt;
    }
    return event;
}

}  // namespace

// Reads line by line and stops at the first bad one, returning no script at all rather than the
// part before it. Frames may come in any order in the text; events of one frame keep the order of
// their lines. With lines for frames 5, 2 and 5, frame 5 gets the first and then the third. A text
// without any events gives an empty script, not an error.
std::optional<InputScript> ParseInputScript(const std::string& text, const std::string& name, std::string& error) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::vector<std::string> words = ScriptWords(line);
        // Skipped lines still count in `number`, so an error names the line as an editor shows it.
        if (words.empty()) continue;

        auto fail = [&](const std::string& reason) {
            error = name + ":" + std::to_string(number) + ": " + reason;
            return std::nullopt;
        };
        long frame;
        if (!ParseWholeNumber(words[0], frame) || frame < 1 || frame > LastFrame)
            return fail("a line starts with a frame number from 1 to 2147483647");
        // ParseEvent reads words[1] unchecked and depends on this test.
        if (words.size() < 2) return fail("missing event after the frame number");
        std::string reason;
        const auto event = ParseEvent(words, reason);
        if (!event) return fail(reason);
        // The index creates the frame's list at its first event, so only frames with events have
        // an entry.
        script[frame].push_back(*event);
    }
    return script;
}
