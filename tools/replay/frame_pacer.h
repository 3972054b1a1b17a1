// Holds the frames of a --realtime replay to the wall clock: frame n ends no sooner than n frame
// times after the first, so the sound device plays what a player would hear.
#pragma once

#include <chrono>

class FramePacer {
public:
    explicit FramePacer(double frameSeconds) : frameSeconds(frameSeconds) {}
    // Sleeps until framesDone frame times have passed since the first call.
    void Wait(int framesDone);

private:
    using Clock = std::chrono::steady_clock;
    double frameSeconds;
    Clock::time_point start;
    bool started = false;
};
