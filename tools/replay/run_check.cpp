/*
 * Compares a replayed run with its recording. The constructor takes the level line and the
 * recorded completion out of the script; then, around each frame, BeforeFrame imposes the recorded
 * time step and AfterFrame checks the World's fingerprint and notes the completion. Verdict turns
 * what AfterFrame kept into one line of text. The script is held by reference, so it must outlive
 * the checker.
 */
#include "tools/replay/run_check.h"

#include <cmath>
#include <cstdio>

#include "app/application.h"
#include "app/world_check.h"
#include "platform/host/harness.h"

namespace {

const ScriptEvent* Find(const InputScript& script, long frame, ScriptEventType type) {
    const auto events = script.find(frame);
    if (events == script.end()) return nullptr;
    for (const ScriptEvent& event : events->second)
        if (event.type == type) return &event;
    return nullptr;
}

}  // namespace

RunCheck::RunCheck(const InputScript& script) : script(script) {
    // Only frame 1 is searched: with a Run event on a later frame `start` stays empty, and
    // AfterFrame and Verdict then check nothing.
    if (const ScriptEvent* run = Find(script, 1, ScriptEventType::Run)) start = *run;
    for (const auto& [frame, events] : script)
        for (const ScriptEvent& event : events)
            if (event.type == ScriptEventType::Complete) {
                // Frames come in ascending order, so of several Complete events the last one wins.
                completeFrame = frame;
                recordedTime = event.seconds;
            }
}

void RunCheck::BeforeFrame(long next) const {
    if (const ScriptEvent* step = Find(script, next, ScriptEventType::Step)) HarnessSetFrameTimeStep(step->seconds);
}

void RunCheck::AfterFrame(long frame) {
    if (!start) return;
    const ScriptEvent* step = Find(script, frame, ScriptEventType::Step);
    const CGameState* state = g_App.currentState;
    const World* world = state ? state->WorldInPlay() : nullptr;
    // Only the first divergence is kept. Having no World in play counts as one if the frame has a
    // recorded fingerprint; a Step without a fingerprint is not compared.
    if (!divergedAt && step && step->check && (!world || WorldCheck(*world) != *step->check)) divergedAt = frame;
    if (const auto completed = g_App.shell.CompletedThisFrame(); completed && !completedAt) {
        completedAt = frame;
        completedTime = completed->seconds;
    }
}

bool RunCheck::Verdict(std::string& line) const {
    if (!start) return true;
    char text[200];
    // Times need to agree only to the millisecond: 12.3446 and 12.3454 both round to 12345.
    const bool same = completedAt && completeFrame && *completedAt == *completeFrame &&
                      std::llround(completedTime * 1000) == std::llround(recordedTime * 1000);
    if (same && !divergedAt) {
        std::snprintf(text, sizeof text, "the run of level %d completed on frame %ld in %.3f s, as recorded", start->x,
                      *completedAt, completedTime);
    } else {
        std::string how = completedAt ? "completed on frame " + std::to_string(*completedAt) : "did not complete";
        if (completedAt) {
            char time[32];
            std::snprintf(time, sizeof time, " in %.3f s", completedTime);
            how += time;
        }
        std::snprintf(text, sizeof text, "the run of level %d %s, recorded on frame %ld in %.3f s; %s", start->x,
                      how.c_str(), completeFrame.value_or(0), recordedTime,
                      divergedAt ? ("the World first diverged on frame " + std::to_string(*divergedAt)).c_str()
                                 : "the World never diverged");
    }
    line = text;
    return same && !divergedAt;
}
