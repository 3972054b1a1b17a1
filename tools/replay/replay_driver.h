// Drives the real game from a script between frame passes and reports every frame.
#pragma once

#include <cstdio>
#include <set>

#include "autopilot/autopilot.h"
#include "tools/replay/frame_pacer.h"
#include "tools/replay/replay_options.h"
#include "tools/replay/replay_report.h"
#include "tools/replay/replay_script.h"
#include "tools/replay/run_check.h"

class ReplayDriver {
public:
    ReplayDriver(const ReplayOptions& options, InputScript script, FILE* reportFile);
    // Installs the between-frames hook; the game's loop then calls it.
    void Install();
    // The last frame's report (state "none" before the first frame).
    const FrameReport& LastReport() const { return lastReport; }
    // False when a screenshot, a report line or a script event went missing: a screenshot that
    // could not be written or whose frame never came, a report that could not be written, an event
    // SDL would not take; and when the autopilot played only levels without a file. Says on
    // standard error which screenshots the run ended before and which empty levels were played;
    // the rest was said when it happened. A recorded run is also false when it was not matched,
    // and says so either way.
    bool Complete();

private:
    void BetweenFrames(int framesDone);
    void Record(int framesDone, bool interrupted);
    void WriteReportLine();
    void Deliver(const ScriptEvent& event);
    // The typing that --level and --autopilot do, and the pilot's keys.
    void Play();
    void Hold(const pilot::Keys& keys);

    ReplayOptions options;
    InputScript script;
    FILE* reportFile;
    FrameReport lastReport;
    // Where the last mouse event put the pointer: a button is pressed there, as a player's is.
    int mouseX = 0, mouseY = 0;
    bool closing = false;
    bool complete = true;
    bool reportBroken = false;
    Autopilot autopilot;
    FramePacer pacer;
    pilot::Keys held;
    bool startTyped = false;
    bool startReached = false;
    std::set<int> levelsPlayed;
    RunCheck runCheck{script};
};
