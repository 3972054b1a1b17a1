// Time on SDL's counters, or on a counter the harness moves by a fixed step per frame.
#include "platform/win32/clock.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/host/harness.h"
#include "platform/win32/win32.h"

namespace {

// The scripted counter runs at 1 GHz so that any frame time is represented exactly enough.
constexpr int64_t FixedTicksPerSecond = 1000000000;

struct FixedClock {
    bool enabled = false;
    int64_t ticksPerFrame = 0;
    int64_t now = 0;
};
FixedClock fixedClock;

}  // namespace

void HarnessSetFixedFrameTime(double seconds) {
    fixedClock.enabled = seconds >= 0;
    fixedClock.ticksPerFrame = static_cast<int64_t>(std::llround(seconds * FixedTicksPerSecond));
    // Start well away from zero, as a real counter does after boot.
    fixedClock.now = 1000 * FixedTicksPerSecond;
}

void HarnessSetFrameTimeStep(double seconds) {
    fixedClock.ticksPerFrame = static_cast<int64_t>(std::llround(seconds * FixedTicksPerSecond));
}

void AdvanceFixedClockOneFrame() {
    if (fixedClock.enabled) fixedClock.now += fixedClock.ticksPerFrame;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
    frequency->QuadPart =
        fixedClock.enabled ? FixedTicksPerSecond : static_cast<int64_t>(SDL_GetPerformanceFrequency());
    return TRUE;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* counter) {
    counter->QuadPart = fixedClock.enabled ? fixedClock.now : static_cast<int64_t>(SDL_GetPerformanceCounter());
    return TRUE;
}

DWORD timeGetTime() {
    if (fixedClock.enabled) return static_cast<DWORD>(fixedClock.now / (FixedTicksPerSecond / 1000));
    return static_cast<DWORD>(SDL_GetTicks64());
}
