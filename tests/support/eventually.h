// Waiting for what another thread does, with a generous limit as a safety net: a slow machine only
// waits longer, and a hang fails with the caller's message instead of stalling the suite.
#pragma once

#include <chrono>
#include <thread>

namespace testing_support {

constexpr std::chrono::seconds SafetyNet{30};

// True once `done()` holds; false if it still does not after `limit`.
template <typename Condition>
bool Eventually(Condition done, std::chrono::seconds limit = SafetyNet) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace testing_support
