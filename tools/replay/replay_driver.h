// Drives the real game from a script between frame passes and reports every frame.
#pragma once

#include <cstdio>

#include "tools/replay/autopilot.h"
#include "tools/replay/frame_pacer.h"
#include "tools/replay/replay_options.h"
#include "tools/replay/replay_report.h"
#include "tools/replay/replay_script.h"

class ReplayDriver {
public:
    ReplayDriver(const ReplayOptions& options, InputScript script, FILE* reportFile);
    // Installs the between-frames hook; the game's loop then calls it.
    void Install();
    // The last frame's report (state "none" before the first frame).
    const FrameReport& LastReport() const { return lastReport; }
    // False when a screenshot could not be written.
    bool AllShotsWritten() const { return shotsOk; }

private:
    void BetweenFrames(int framesDone);
    void Deliver(const ScriptEvent& event);
    // The typing that --level and --autopilot do, and the pilot's keys.
    void Play();
    void Hold(const pilot::Keys& keys);

    ReplayOptions options;
    InputScript script;
    FILE* reportFile;
    FrameReport lastReport;
    bool closing = false;
    bool shotsOk = true;
    Autopilot autopilot;
    FramePacer pacer;
    pilot::Keys held;
    bool startTyped = false;
    bool startReached = false;
};
