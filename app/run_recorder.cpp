#include "app/run_recorder.h"

#include <cstdio>

#include "app/game_state.h"
#include "app/run_file.h"
#include "app/world_check.h"
#include "units/player.h"
#include "world/world.h"

namespace {

// The keys the World reads while it is held, in the order they are restored at a run's start.
constexpr WPARAM HeldKeys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN};

}  // namespace

void RunRecorder::Arm(const CGameState* by, int number, const std::string& levelHash, const std::string& random) {
    owner = by;
    armed = true;
    started = completed = false;
    level = number;
    hash = levelHash;
    randomState = random;
    frame = 0;
    pending.clear();
    text.clear();
}

void RunRecorder::Event(const std::string& event) {
    if (armed) pending += event + "\n";
}

void RunRecorder::OnMessage(UINT message, WPARAM wParam) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (const std::string name = RunKeyName(wParam); !name.empty())
            Event(std::string("key ") + (message == WM_KEYDOWN ? "down " : "up ") + name);
        break;
    // Esc, Return, Backspace and Tab come as characters from their keys.
    case WM_CHAR:
        if (wParam > ' ' && wParam < 127 && wParam != '#') Event("char " + std::string(1, static_cast<char>(wParam)));
        break;
    case WM_KILLFOCUS: Event("focus out"); break;
    case WM_SETFOCUS: Event("focus in"); break;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED) Event("minimize");
        break;
    default: break;
    }
}

void RunRecorder::FrameBegins(const CGameState* current, float elapsed, const bool keyDown[256]) {
    // Each level is built from its seed; the World's step clock alone comes on from the level before.
    if (!armed || completed) return;
    if (!started) {
        if (current != owner) {
            // What came before the level's state took over went to the screen before it.
            pending.clear();
            return;
        }
        started = true;
        char header[100];
        const World* world = current->WorldInPlay();
        std::snprintf(header, sizeof header, "1 run %d %s %s %.9g ", level, hash.c_str(), TETHERLINK_VERSION,
                      world ? static_cast<double>(world->stepClock) : 0.0);
        text = header + randomState + "\n";
        std::string held;
        // A key that came up or down since is given by its own event.
        for (WPARAM key : HeldKeys) {
            std::string name = RunKeyName(key);
            name += '\n';
            if (keyDown[key] && pending.find(name) == std::string::npos) held += "key down " + name;
        }
        pending = held + pending;
    }
    ++frame;
    step = elapsed;
    const std::string number = std::to_string(frame) + " ";
    for (size_t at = 0; at < pending.size();) {
        const size_t end = pending.find('\n', at);
        text += number + pending.substr(at, end + 1 - at);
        at = end + 1;
    }
    pending.clear();
}

bool RunRecorder::FrameEnds(const World& world, double seconds) {
    if (!started || completed) return false;
    char line[80];
    // Nine digits give back the very float the frame used.
    std::snprintf(line, sizeof line, "%ld dt %.9g %08x\n", frame, static_cast<double>(step),
                  static_cast<unsigned>(WorldCheck(world)));
    text += line;
    // The ship as it was after the frame, and when, for the ghost.
    for (const auto& [cell, units] : world.cells)
        for (const Unit* unit : units)
            if (unit->kind == KindPlayer && !unit->dead) {
                std::snprintf(line, sizeof line, "%ld ship %d %d %.9g %.9g\n", frame, unit->pos.x, unit->pos.y,
                              static_cast<double>(static_cast<const Player*>(unit)->angle), seconds);
                text += line;
            }
    completed = world.AllPlanetsConnected();
    return completed;
}

std::string RunRecorder::Text(double seconds) const {
    char line[64];
    std::snprintf(line, sizeof line, "%ld complete %.3f\n", frame, seconds);
    return "# TETHERLINK run of level " + std::to_string(level) + ", written by the game\n" + text + line;
}
