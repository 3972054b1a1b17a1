// Between two frame passes: the missing-data line, frame pacing and the harness's turn.
#include "platform/win32/between_frames.h"

#include <functional>
#include <utility>

#include "platform/host/harness.h"
#include "platform/host/missing_data.h"
#include "platform/present/frame_pacing.h"
#include "platform/win32/clock.h"
#include "platform/win32/message_queue.h"

namespace {

struct Gap {
    std::function<void(int)> harnessHook;
    bool harnessHadItsTurn = false;  // in this gap
    int framesDone = 0;
};
Gap gap;

// True when the hook left a message for the game.
bool HarnessTurn() {
    if (!gap.harnessHook || gap.harnessHadItsTurn) return false;
    gap.harnessHadItsTurn = true;
    gap.harnessHook(gap.framesDone);
    return PumpMessageQueue();
}

}  // namespace

void HarnessSetBetweenFramesHook(std::function<void(int)> hook) { gap.harnessHook = std::move(hook); }

void ResetBetweenFrames() {
    gap.harnessHadItsTurn = false;
    gap.framesDone = 0;
}

BetweenFramesEnd RunBetweenFrames() {
    // The first time here the start-up is over: what it could not find is told now, in one line.
    ReportMissingDataFiles();
    while (pacing::WaitForNextFrame())
        if (PumpMessageQueue()) return BetweenFramesEnd::MessageCame;
    if (HarnessTurn()) return BetweenFramesEnd::MessageCame;
    // Nothing came: this gap ends with the frame pass.
    gap.harnessHadItsTurn = false;
    ++gap.framesDone;
    AdvanceFixedClockOneFrame();
    return BetweenFramesEnd::FramePassStarts;
}
