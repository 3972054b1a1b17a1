/*
 * Turns the text of a recorded run into frames of window messages, time steps and ship poses, and
 * looks up the ship's pose at a given time. LoadRunFile reads a file and hands its text to
 * ParseRunFile, which goes line by line and gives up at the first that does not fit. RunKeyName
 * and RunKeyFromName translate between key codes and the names used in that text. ShipAt works on
 * a run already parsed.
 */
#include "app/run_file.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/script_words.h"
#include "platform/host/gnu_options.h"

namespace {

constexpr std::pair<WPARAM, const char*> KeyNames[] = {
    {VK_LEFT, "left"},     {VK_RIGHT, "right"}, {VK_UP, "up"},           {VK_DOWN, "down"},     {VK_ESCAPE, "escape"},
    {VK_RETURN, "return"}, {VK_PAUSE, "pause"}, {VK_OEM_MINUS, "minus"}, {VK_OEM_PLUS, "plus"},
};

// A run of a day at a thousand frames a second is longer than any to keep.
constexpr size_t MostFrames = 86400000;

bool Number(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The whole text must be used up, so "1.5x" fails. Empty text needs its own test, because
    // there the end is a terminator as well. The value is written even when the answer is false.
    return !text.empty() && *end == '\0';
}

bool Whole(const std::string& text, long& value) {
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0';
}

}  // namespace

std::string RunKeyName(WPARAM key) {
    for (const auto& [vk, name] : KeyNames)
        if (vk == key) return name;
    // The keypad's minus and plus share the names of the main keys, so RunKeyFromName gives back
    // the main key's code for them.
    if (key == VK_SUBTRACT) return "minus";
    if (key == VK_ADD) return "plus";
    // Letter keys have the codes of capitals and are written small: 'W' becomes "w", and
    // RunKeyFromName turns it back.
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return std::string(1, static_cast<char>(key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key));
    return "";
}

WPARAM RunKeyFromName(const std::string& name) {
    for (const auto& [vk, known] : KeyNames)
        if (name == known) return vk;
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return static_cast<WPARAM>(name[0] - 'a' + 'A');
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return static_cast<WPARAM>(name[0]);
    // Zero stands for an unknown name; ParseRunFile tests for it and refuses the line.
    return 0;
}

std::optional<RunFile> ParseRunFile(const std::string& text, std::string& why) {
    RunFile run;
    bool started = false, complete = false;
    std::istringstream lines(text);
    std::string line;
    // The number goes up for blank lines too, so the line named in a failure is the one an editor
    // shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::vector<std::string> w = ScriptWords(line);
        if (w.empty()) continue;
        auto fail = [&](const char* reason) {
            why = "line " + std::to_string(number) + ": " + reason;
            return std::nullopt;
        };
        long frame;
        // Checked before anything else, so the code below can read the first two words and count
        // on a frame of at least 1.
        if (!Whole(w[0], frame) || frame < 1 || w.size() < 2) return fail("a line starts with a frame number");
        if (complete) return fail("nothing comes after the completion");
        if (!started) {
            long level;
            double clock;
            // The word count is tested before the later words are read; the order of these
            // conditions keeps the indexing within the line.
            if (frame != 1 || w[1] != "run" || w.size() != 7 || !Whole(w[2], level) || level < 1 ||
                !Number(w[5], clock) || clock < 0 || clock > 1 || w[6].size() != 256)
                return fail("a run starts with '1 run LEVEL HASH VERSION STEPCLOCK RANDOM'");
            run.level = static_cast<int>(level);
            run.hash = w[3];
            run.stepClock = static_cast<float>(clock);
            run.randomState = w[6];
            started = true;
            continue;
        }
        // Frames come in order, each ending with its time step and the ship after it.
        if (static_cast<size_t>(frame) > MostFrames) return fail("a run that long is not ours");
        // A line belongs to the frame being filled or opens the next: after three frames, 3 adds
        // to the last and 4 starts another, while 2 and 5 are refused. The first line after the
        // header must therefore be frame 1, which ensures that there is a last frame to fill
        // below.
        if (static_cast<size_t>(frame) != run.frames.size() && static_cast<size_t>(frame) != run.frames.size() + 1)
            return fail("frames come in order");
        if (static_cast<size_t>(frame) == run.frames.size() + 1) run.frames.emplace_back();
        RunFile::Frame& f = run.frames.back();
        const std::string& what = w[1];
        double value;
        // A name RunKeyFromName does not know makes this condition false, and the line falls
        // through to the last refusal.
        if (what == "key" && w.size() == 4 && (w[2] == "down" || w[2] == "up") && RunKeyFromName(w[3])) {
            f.inputs.push_back({static_cast<UINT>(w[2] == "down" ? WM_KEYDOWN : WM_KEYUP), RunKeyFromName(w[3])});
        } else if (what == "char" && w.size() == 3 && w[2].size() == 1) {
            // Through unsigned char, so a byte above 127 stays a small positive code instead of
            // sign-extending.
            f.inputs.push_back({WM_CHAR, static_cast<unsigned char>(w[2][0])});
        } else if (what == "focus" && w.size() == 3 && (w[2] == "out" || w[2] == "in")) {
            f.inputs.push_back({static_cast<UINT>(w[2] == "out" ? WM_KILLFOCUS : WM_SETFOCUS), 0});
        } else if (what == "minimize" && w.size() == 2) {
            f.inputs.push_back({WM_SIZE, SIZE_MINIMIZED});
        } else if (what == "dt" && (w.size() == 3 || w.size() == 4) && Number(w[2], value) && value >= 0 &&
                   value <= 3600) {
            f.step = static_cast<float>(value);
            if (w.size() == 4) {
                char* end = nullptr;
                const unsigned long check = std::strtoul(w[3].c_str(), &end, 16);
                if (w[3].size() != 8 || *end != '\0') return fail("a check is eight hex digits");
                f.check = static_cast<std::uint32_t>(check);
            }
        } else if (what == "ship" && w.size() == 6) {
            long x, y;
            double angle, seconds;
            if (!Whole(w[2], x) || !Whole(w[3], y) || !Number(w[4], angle) || !Number(w[5], seconds))
                return fail("expected 'ship X Y ANGLE SECONDS'");
            f.ship = ShipPose{static_cast<int>(x), static_cast<int>(y), static_cast<float>(angle), seconds};
        } else if (what == "complete" && w.size() == 3 && Number(w[2], run.seconds) &&
                   static_cast<size_t>(frame) == run.frames.size()) {
            // From here on only blank lines are accepted; the test near the top of the loop
            // refuses the rest.
            complete = true;
        } else {
            return fail("not a line of a run");
        }
    }
    // A text cut off before its completion ends here even if each of its lines was good, and so
    // does an empty one.
    if (!complete) {
        why = "the run has no completion";
        return std::nullopt;
    }
    return run;
}

// Gives the last pose at or before the time asked: with poses at 1, 2 and 3 seconds, 2.5 gives the
// one at 2, and 0.5 gives nothing. Stopping at the first later pose relies on their times not
// going backwards through the run.
std::optional<ShipPose> ShipAt(const RunFile& run, double seconds) {
    std::optional<ShipPose> at;
    for (const RunFile::Frame& frame : run.frames) {
        if (!frame.ship) continue;
        if (frame.ship->seconds > seconds) break;
        at = frame.ship;
    }
    return at;
}

std::optional<RunFile> LoadRunFile(const std::filesystem::path& file) {
    std::error_code error;
    // A run that does not exist is no error and gets no message, unlike one that cannot be read or
    // parsed.
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The stream is tested after the read, so a file that did not open gets this reason and is not
    // parsed.
    std::string why = in ? "" : "cannot be read";
    std::optional<RunFile> run;
    if (why.empty()) run = ParseRunFile(text.str(), why);
    if (!run)
        std::fprintf(stderr, "tetherlink: skipping the run %s (%s); it is left as it is\n",
                     Printable(file.string()).c_str(), why.c_str());
    return run;
}
