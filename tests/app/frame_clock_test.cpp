#include "app/frame_clock.h"

#include <gtest/gtest.h>

TEST(FrameClock, UnknownCommandsReturnMinusOne) {
    EXPECT_EQ(FrameClock(8), -1.0f);
    EXPECT_EQ(FrameClock(ClockRecalibrate), -1.0f);
}
