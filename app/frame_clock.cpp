// The frame timer: the performance counter, or the millisecond timer on machines without one.
#include "app/frame_clock.h"

#include <cstdint>

#include "platform/win32/win32.h"

namespace {

// Holds the marks twice, in ticks for the performance counter and in seconds for the millisecond
// timer; one set is in use at a time. A freeze value of 0 means the clock is running.
struct ClockState {
    bool initialised;
    bool counterAvailable;
    int64_t ticksPerSecond;
    int64_t zeroTicks, deltaTicks, freezeTicks;
    double zeroSeconds, deltaSeconds, freezeSeconds;
};
ClockState clock;

float CounterCommand(int command, int64_t now) {
    const double tps = static_cast<double>(clock.ticksPerSecond);
    switch (command) {
    case ClockReadDelta: {
        const double result = static_cast<double>(now - clock.deltaTicks) / tps;
        // Reading moves the mark, so successive reads share out the time without gap or overlap; a
        // second reader would take time from the first.
        clock.deltaTicks = now;
        return static_cast<float>(result);
    }
    case ClockReadSinceZero: return static_cast<float>(static_cast<double>(now - clock.zeroTicks) / tps);
    case ClockZero: clock.zeroTicks = clock.deltaTicks = now; return 0;
    case ClockResume:
        // Shifts the zero mark by the length of the freeze: zero at 100, frozen at 150, resumed at
        // 180 gives 130, and the time since zero is still 50. The delta mark moves to now, so the
        // next delta leaves the pause out.
        clock.zeroTicks += now - clock.freezeTicks;
        clock.freezeTicks = 0;
        clock.deltaTicks = now;
        return 0;
    case ClockFreeze: clock.freezeTicks = now; return 0;
    // Moves the frozen time on, so the next delta read gives a tenth of a second more while the
    // clock stays frozen.
    case ClockStepTenth: clock.freezeTicks += clock.ticksPerSecond / 10; return 0;
    case ClockReadAbsolute: return static_cast<float>(static_cast<double>(now) / tps);
    default: return -1;
    }
}

float MillisecondCommand(int command, double now) {
    switch (command) {
    case ClockReadDelta: {
        const double result = now - clock.deltaSeconds;
        clock.deltaSeconds = now;
        return static_cast<float>(result);
    }
    case ClockReadSinceZero: return static_cast<float>(now - clock.zeroSeconds);
    case ClockZero: clock.zeroSeconds = clock.deltaSeconds = now; return 0;
    case ClockResume:
        clock.zeroSeconds += now - clock.freezeSeconds;
        clock.freezeSeconds = 0.0;
        clock.deltaSeconds = now;
        return 0;
    case ClockFreeze: clock.freezeSeconds = now; return 0;
    case ClockStepTenth: clock.freezeSeconds += 0.1; return 0;
    case ClockReadAbsolute: return static_cast<float>(now);
    default: return -1;
    }
}

}  // namespace

float FrameClock(int command) {
    if (command == ClockRecalibrate) clock.initialised = false;
    if (!clock.initialised) {
        clock.initialised = true;
        LARGE_INTEGER frequency;
        clock.counterAvailable = QueryPerformanceFrequency(&frequency) != 0;
        if (clock.counterAvailable) clock.ticksPerSecond = frequency.QuadPart;
    }
    if (command < ClockZero || command > ClockRecalibrate) return -1;
    if (command == ClockRecalibrate) return -1;

    // Resume needs the real time to measure the freeze, and the absolute time runs on through it.
    // The others see the frozen time, so a second freeze keeps the first one's moment.
    const bool useFreeze = command != ClockResume && command != ClockReadAbsolute;
    if (clock.counterAvailable) {
        int64_t now = clock.freezeTicks;
        if (!(useFreeze && clock.freezeTicks != 0)) {
            LARGE_INTEGER counter;
            QueryPerformanceCounter(&counter);
            now = counter.QuadPart;
        }
        return CounterCommand(command, now);
    }
    double now = clock.freezeSeconds;
    if (!(useFreeze && clock.freezeSeconds != 0.0)) now = static_cast<double>(timeGetTime()) * 0.001;
    return MillisecondCommand(command, now);
}
