// Re-playing a recorded run: each frame gets the run's own time step, and the World is compared
// with the run's fingerprints and its completion.
#pragma once

#include <optional>
#include <string>

#include "tools/replay/replay_script.h"

class RunCheck {
public:
    explicit RunCheck(const InputScript& script);
    // The script is a recorded run (it starts with a "run" line).
    bool IsRun() const { return start.has_value(); }
    const std::optional<ScriptEvent>& Start() const { return start; }
    // Before frame `next`: its time step, when the script gives one.
    void BeforeFrame(long next) const;
    // After `frame`: its World against the run's.
    void AfterFrame(long frame);
    // The run's last frame is done.
    bool Over(long frame) const { return completeFrame && frame >= *completeFrame; }
    // One line for standard error: completed as recorded, or where it went another way; empty for
    // a script that is no run. False when the run was not matched.
    bool Verdict(std::string& line) const;

private:
    const InputScript& script;
    std::optional<ScriptEvent> start;
    std::optional<long> completeFrame;
    double recordedTime = 0;
    std::optional<long> divergedAt;
    std::optional<long> completedAt;
    double completedTime = 0;
};
