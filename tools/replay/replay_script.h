// Input scripts: one event a line, "FRAME EVENT ARGS", delivered before that frame.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

enum class ScriptEventType {
    KeyDown,
    KeyUp,
    Char,
    MouseMove,
    ButtonDown,
    ButtonUp,
    Wheel,
    Close,
    FocusOut,
    FocusIn,
    Minimize,
    Restore,
    Resize,
    // A recorded run's own lines: never delivered to the game.
    Run,       // the level it plays, from which seed
    Step,      // the frame's time step, and the World's fingerprint after it
    Complete,  // the level was completed on this frame in this time
    Ship,      // where the ship was after the frame
};

struct ScriptEvent {
    ScriptEventType type;
    int key = 0;  // SDL keycode for key events
    char character = 0;
    int x = 0, y = 0;  // mouse position, the new window size, or the wheel notches in x
    int button = 0;    // SDL button number
    // Run: the level in x, its file's hash, the version that recorded it and the random numbers' state.
    std::string hash{};
    std::string version{};
    std::string randomState{};
    double seconds = 0;               // Run: the World's step clock; Step: the time step; Complete: the level's time
    std::optional<unsigned> check{};  // Step: the World's fingerprint, when recorded
};

// Events by the frame they come before, in file order.
using InputScript = std::map<long, std::vector<ScriptEvent>>;

// Parses script text; on the first bad line returns nothing with "NAME:LINE: reason" in `error`.
std::optional<InputScript> ParseInputScript(const std::string& text, const std::string& name, std::string& error);
