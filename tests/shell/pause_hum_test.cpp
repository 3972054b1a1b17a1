// Pausing in play: the engine hum is silent, and back on resume only while thrust is still held.
#include <gtest/gtest.h>

#include "app/application.h"
#include "states/play_state.h"
#include "tests/audio/recording_sound.h"

namespace {

// The tests drive the global g_App with window messages and read the result from the buffer's
// playing status. Since g_App outlives each test, TearDown has to undo what SetUp put there.
class PauseHum : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(sound.CreateShortBuffer(&hum), DS_OK);
        g_App.effects[SoundShipLoop] = hum;
        g_App.currentState = new CGSGame();
        hum->Play(0, 0, DSBPLAY_LOOPING);  // the ship is thrusting
    }
    void TearDown() override {
        // Sent while the play state still exists, so a thrust key left held by a test does not
        // carry over into the next.
        g_App.HandleMessage(nullptr, WM_KEYUP, VK_UP, 0);
        delete g_App.currentState;
        g_App.currentState = nullptr;
        g_App.effects[SoundShipLoop] = nullptr;
        // A failed assertion in SetUp skips the test body but still runs TearDown, with hum
        // possibly null.
        if (hum) hum->Release();
    }
    bool Humming() const {
        DWORD status = 0;
        hum->GetStatus(&status);
        return status & DSBSTATUS_PLAYING;
    }
    // Down and up together make a full press, so calling this twice with Pause pauses and then
    // resumes.
    void Press(WPARAM key) {
        g_App.HandleMessage(nullptr, WM_KEYDOWN, key, 0);
        g_App.HandleMessage(nullptr, WM_KEYUP, key, 0);
    }

    RecordingSound sound;
    IDirectSoundBuffer* hum = nullptr;
};

TEST_F(PauseHum, ComesBackOnResumeWhileThrustIsHeld) {
    g_App.HandleMessage(nullptr, WM_KEYDOWN, VK_UP, 0);
    g_App.HandleMessage(nullptr, WM_KILLFOCUS, 0, 0);
    ASSERT_TRUE(g_App.shell.Paused());
    EXPECT_FALSE(Humming());
    Press(VK_PAUSE);
    EXPECT_FALSE(g_App.shell.Paused());
    EXPECT_TRUE(Humming());
}

TEST_F(PauseHum, StaysSilentWhenThrustWasLetGoWhilePaused) {
    g_App.HandleMessage(nullptr, WM_KEYDOWN, VK_UP, 0);
    Press(VK_PAUSE);
    ASSERT_TRUE(g_App.shell.Paused());
    // The release arrives during the pause and must still be noted, as resuming depends on whether
    // thrust is held then.
    g_App.HandleMessage(nullptr, WM_KEYUP, VK_UP, 0);
    Press(VK_PAUSE);
    EXPECT_FALSE(g_App.shell.Paused());
    EXPECT_FALSE(Humming());
}

// --no-autopause: losing focus leaves the game running; the Pause key still pauses.
TEST_F(PauseHum, WithoutAutopauseLosingFocusDoesNotPause) {
    CommandLine options;
    options.autopause = false;
    g_App.shell.Start(options);
    g_App.HandleMessage(nullptr, WM_KILLFOCUS, 0, 0);
    g_App.HandleMessage(nullptr, WM_SIZE, SIZE_MINIMIZED, 0);
    EXPECT_FALSE(g_App.shell.Paused());
    EXPECT_TRUE(Humming());
    Press(VK_PAUSE);
    EXPECT_TRUE(g_App.shell.Paused());
    // Resumes, so that the shared shell is not left paused.
    Press(VK_PAUSE);
}

}  // namespace
