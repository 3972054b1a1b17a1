// PeekMessageA hands over what waits; only an empty queue opens the gap between frames, where the
// harness has its turn once and the frame pass then starts on the scripted clock.
#include "platform/win32/between_frames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/host/harness.h"
#include "platform/win32/message_queue.h"
#include "platform/win32/win32.h"

namespace {

constexpr double FrameSeconds = 0.25;

class BetweenFramesTest : public testing::Test {
protected:
    void SetUp() override {
        PumpMessageQueue();  // whatever SDL still holds from another test is forgotten with the rest
        ResetMessageQueue();
        ResetBetweenFrames();
        HarnessSetFixedFrameTime(FrameSeconds);
        start = Counter();
        HarnessSetBetweenFramesHook([this](int framesDone) {
            turns.push_back(framesDone);
            if (postOnTurn) PostMessageA(nullptr, WM_CHAR, 'x', 0);
        });
    }
    void TearDown() override {
        HarnessSetBetweenFramesHook(nullptr);
        HarnessSetFixedFrameTime(-1);
        ResetMessageQueue();
        ResetBetweenFrames();
    }
    static int64_t Counter() {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return now.QuadPart;
    }
    // Frames the scripted clock moved on since the test began.
    double FramesOnTheClock() const {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(Counter() - start) / (static_cast<double>(frequency.QuadPart) * FrameSeconds);
    }
    int64_t start = 0;
    std::vector<int> turns;  // frames done, at each turn of the harness
    bool postOnTurn = false;
    MSG msg{};
};

TEST_F(BetweenFramesTest, AWaitingMessageIsHandedOverWithoutAGap) {
    PostMessageA(nullptr, WM_KEYDOWN, VK_LEFT, 0);
    PostMessageA(nullptr, WM_KEYUP, VK_LEFT, 0);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_KEYDOWN);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_KEYDOWN) << "PM_NOREMOVE left it in the queue";
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_KEYUP);
    EXPECT_TRUE(turns.empty()) << "the harness waits for the queue to run dry";
    EXPECT_EQ(FramesOnTheClock(), 0);
}

TEST_F(BetweenFramesTest, AnEmptyQueueGivesTheHarnessItsTurnThenStartsAFramePass) {
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(FramesOnTheClock(), 1);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(FramesOnTheClock(), 2);
    EXPECT_EQ(turns, (std::vector<int>{0, 1}));
}

TEST_F(BetweenFramesTest, WhatTheHarnessPostsComesBeforeTheFramePassAndItsTurnIsOncePerGap) {
    postOnTurn = true;
    for (int frame = 0; frame < 2; ++frame) {
        ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) << frame;
        EXPECT_EQ(FramesOnTheClock(), frame) << "no frame pass yet";
        ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
        EXPECT_EQ(msg.message, WM_CHAR);
        EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) << "the queue ran dry again in the same gap";
        EXPECT_EQ(FramesOnTheClock(), frame + 1);
    }
    EXPECT_EQ(turns, (std::vector<int>{0, 1}));
}

}  // namespace
