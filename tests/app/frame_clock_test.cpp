// The frame timer's commands, on the harness's scripted counter so that every value is exact.
#include "app/frame_clock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/host/harness.h"
#include "platform/win32/win32.h"

namespace {

// The scripted counter moves only when a frame pass starts: PeekMessageA with nothing waiting.
void RunFramePasses(int count) {
    MSG msg;
    for (int i = 0; i < count; ++i) ASSERT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
}

class FrameClockTest : public testing::Test {
protected:
    void SetUp() override {
        HarnessSetFixedFrameTime(0.25);
        FrameClock(ClockRecalibrate);  // the scripted counter's rate
        FrameClock(ClockReadDelta);
    }
};

TEST_F(FrameClockTest, DeltaReadsReturnTheTimeSinceTheLastRead) {
    EXPECT_FLOAT_EQ(FrameClock(ClockReadDelta), 0.0f);
    RunFramePasses(1);
    EXPECT_FLOAT_EQ(FrameClock(ClockReadDelta), 0.25f);
    RunFramePasses(3);
    EXPECT_FLOAT_EQ(FrameClock(ClockReadDelta), 0.75f);
}

TEST_F(FrameClockTest, ZeroAndSinceZero) {
    EXPECT_EQ(FrameClock(ClockZero), 0.0f);
    RunFramePasses(2);
    EXPECT_FLOAT_EQ(FrameClock(ClockReadSinceZero), 0.5f);
}

TEST_F(FrameClockTest, FreezeStopsTimeAndStepTenthMovesIt) {
    FrameClock(ClockZero);
    RunFramePasses(1);
    EXPECT_EQ(FrameClock(ClockFreeze), 0.0f);
    FrameClock(ClockReadDelta);
    RunFramePasses(4);
    EXPECT_FLOAT_EQ(FrameClock(ClockReadDelta), 0.0f) << "frozen";
    EXPECT_FLOAT_EQ(FrameClock(ClockReadSinceZero), 0.25f);
    EXPECT_EQ(FrameClock(ClockStepTenth), 0.0f);
    EXPECT_NEAR(FrameClock(ClockReadDelta), 0.1f, 1e-6);
    EXPECT_NEAR(FrameClock(ClockReadSinceZero), 0.35f, 1e-6);
    // The absolute time stays live while frozen.
    const float before = FrameClock(ClockReadAbsolute);
    RunFramePasses(1);
    EXPECT_NEAR(FrameClock(ClockReadAbsolute) - before, 0.25f, 1e-3);
    // Resuming removes the frozen stretch from the time since zero.
    FrameClock(ClockResume);
    RunFramePasses(1);
    EXPECT_NEAR(FrameClock(ClockReadSinceZero), 0.35f + 0.25f, 1e-6);
}

TEST_F(FrameClockTest, UnknownCommandsAndRecalibrateReturnMinusOne) {
    FrameClock(ClockZero);
    RunFramePasses(1);
    EXPECT_EQ(FrameClock(8), -1.0f);
    EXPECT_EQ(FrameClock(-1), -1.0f);
    EXPECT_FLOAT_EQ(FrameClock(ClockReadSinceZero), 0.25f) << "unknown commands change nothing";
    EXPECT_EQ(FrameClock(ClockRecalibrate), -1.0f);
}

// The second of two reads measures the time between them: never negative, and never more than the
// steady clock saw pass around both (a millisecond allowed for the float).
TEST(FrameClockRealTime, ADeltaReadMeasuresOnlyTheTimeSinceThePreviousRead) {
    const auto before = std::chrono::steady_clock::now();
    FrameClock(ClockReadDelta);
    const float delta = FrameClock(ClockReadDelta);
    const std::chrono::duration<float> around = std::chrono::steady_clock::now() - before;
    EXPECT_GE(delta, 0.0f);
    EXPECT_LE(delta, around.count() + 0.001f);
}

}  // namespace
