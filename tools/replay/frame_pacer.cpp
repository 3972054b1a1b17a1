#include "tools/replay/frame_pacer.h"

#include <thread>

void FramePacer::Wait(int framesDone) {
    if (!started) {
        start = Clock::now();
        started = true;
        return;
    }
    // Measured from the start, not from the last frame, so oversleeping does not add up.
    const auto due =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds * framesDone));
    std::this_thread::sleep_until(due);
}
