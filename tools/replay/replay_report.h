// What the harness reports about the game at the end of a frame.
#pragma once

#include <optional>
#include <string>

#include "app/game_state.h"

struct FrameReport {
    long frame = 0;
    // "menu", "game", "complete", "select" (the level select), "editor", "flight" (the editor's test
    // flight), "keys" (the list of keys over any), "settings" or "none"
    std::string state;
    int level = 0;
    std::string name;
    int planets = 0;
    int connected = 0;
    int ropes = 0;
    std::optional<std::pair<int, int>> ship;
    bool cable = false;
    bool interrupted = false;  // the run was cut short by SIGINT, SIGTERM or SIGHUP after this frame
    // The shell's: pause, master volume in per cent, mute.
    bool paused = false;
    int volume = 100;
    bool muted = false;
    std::optional<double> time;                // seconds of game time the level in play has run
    std::string lost;                          // why a cable was lost in this frame, in one word; empty when none was
    bool keepsRecords = false;                 // not classic: "best" is reported
    std::optional<double> best;                // the best time of the level in play
    bool record = false;                       // the level was completed in this frame in a new best time
    std::optional<std::pair<int, int>> ghost;  // where the best run's ship is shown, when it is
    bool watching = false;                     // a recorded run is being played back
    std::optional<EditorReport> editor;        // the editor's level, while the editor is open
};

// Reads the current state of g_App.
FrameReport TakeFrameReport(long frame);
// One JSON object on one line; `quit` adds "quit":true.
std::string FrameReportJson(const FrameReport& report, bool quit);
