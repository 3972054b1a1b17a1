// The real Run on SDL's offscreen driver, driven between frame passes through the harness hook.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/application.h"
#include "platform/d3d8/testing.h"
#include "platform/host/harness.h"
#include "tests/app/recording_state.h"

namespace {

// Runs the game; before frame N+1 the action registered for N runs. The window closes after `frames`.
class MainLoopTest : public testing::Test {
protected:
    // Time advances by a fixed 0.01 seconds per frame pass, so a run does not depend on the
    // machine's speed.
    void SetUp() override { HarnessSetFixedFrameTime(0.01); }
    // The hook gets the number of frames done, starting with 0 before the first. The action runs
    // before the close is posted, so one registered for the last frame still takes place: Run(1)
    // reaches actions[1].
    void Run(int frames) {
        HarnessSetBetweenFramesHook([this, frames](int done) {
            if (auto action = actions.find(done); action != actions.end()) action->second();
            if (done == frames) PostMessageA(g_App.window, WM_CLOSE, 0, 0);
        });
        g_App.Run();
    }
    // Installs a recording state at the end of frame 1.
    RecordingState* Record(const std::string& name = "A") {
        // g_App takes the state over once the action has run. The returned pointer is good for
        // setting onUpdate before Run, not for use after it, when the state has been destroyed.
        auto* state = new RecordingState(&log, name);
        // The request is made before frame 1 and taken up at that frame's end, so the state's
        // first Display belongs to frame 2. This uses the slot for 0, so a test's own actions
        // start at 1.
        actions[0] = [state] { g_App.SetNextState(state); };
        return state;
    }
    // Keyed by the number of frames done; a number without an entry does nothing.
    std::map<int, std::function<void()>> actions;
    std::vector<std::string> log;
};

TEST_F(MainLoopTest, EachFramePassDrawsThenUpdatesThenSwitches) {
    RecordingState* a = Record("A");
    a->onUpdate = [this] {
        // The state notes "Update" before it calls onUpdate, so the count includes the call in
        // progress. A is first drawn in frame 2, so its second Update falls in frame 3 and B draws
        // in frame 4.
        if (std::count(log.begin(), log.end(), "A: Update") == 2) g_App.SetNextState(new RecordingState(&log, "B"));
    };
    Run(4);
    const std::vector<std::string> expected = {"A: Display",   "A: Update",  "A: Display", "A: Update",
                                               "A: destroyed", "B: Display", "B: Update",  "B: destroyed"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(g_App.currentState, nullptr);
}

TEST_F(MainLoopTest, ARequestFromAKeyTakesEffectAfterTheNextFrameAndKeysStillReachTheOldState) {
    Record("A");
    // The request and the key are both made after frame 2. The key is handled before frame 3
    // begins and B is installed at that frame's end, so A receives the 'r', which is 114, and is
    // drawn once more.
    actions[2] = [this] {
        log.push_back("-- keys");
        g_App.SetNextState(new RecordingState(&log, "B"));
        PostMessageA(g_App.window, WM_CHAR, 'r', 0);
    };
    Run(4);
    const std::vector<std::string> expected = {"A: Display", "A: Update",   "-- keys",      "A: OnChar 114",
                                               "A: Display", "A: Update",   "A: destroyed", "B: Display",
                                               "B: Update",  "B: destroyed"};
    EXPECT_EQ(log, expected);
}

TEST_F(MainLoopTest, AStateStillWaitingAtShutdownIsDroppedUninstalled) {
    Record("A");
    // Request and close arrive together after frame 2, so no later frame is left to install the
    // state. It must still be deleted, and exactly once.
    actions[2] = [this] {
        g_App.SetNextState(new RecordingState(&log, "late"));
        PostMessageA(g_App.window, WM_CLOSE, 0, 0);
    };
    // 100 is just an upper bound; the close posted above ends the run long before.
    Run(100);
    EXPECT_EQ(std::count(log.begin(), log.end(), "late: Display"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "late: destroyed"), 1);
}

TEST_F(MainLoopTest, RefusedBackBufferFormatsFallBackInOrder) {
    D3D8_RefuseBackBufferFormat(D3DFMT_R5G6B5, true);
    D3DFORMAT used = D3DFMT_UNKNOWN;
    // The format is read while the game runs, after frame 1, when a device has been made with it.
    actions[1] = [&] { used = g_App.presentParams.BackBufferFormat; };
    Run(1);
    EXPECT_EQ(used, D3DFMT_X8R8G8B8);

    // The first refusal still holds in this second run, so two formats are now refused and the
    // third in the order is left.
    D3D8_RefuseBackBufferFormat(D3DFMT_X8R8G8B8, true);
    Run(1);
    EXPECT_EQ(used, D3DFMT_R8G8B8);
}

TEST_F(MainLoopTest, NoUsableFormatShowsTheDeviceBoxAndEndsTheRun) {
    for (D3DFORMAT f : {D3DFMT_R5G6B5, D3DFMT_X8R8G8B8, D3DFMT_R8G8B8}) D3D8_RefuseBackBufferFormat(f, true);
    bool ranAFrame = false;
    // An action for 1 needs a finished frame, so the flag stays false if the run ends at start-up.
    actions[1] = [&] { ranAFrame = true; };
    std::string box;
    // The hook receives the box's caption and text, which are joined with a colon for the
    // comparison below.
    HarnessSetMessageBoxHook([&](const char* caption, const char* text) { box = std::string(caption) + ": " + text; });
    testing::internal::CaptureStderr();
    Run(1);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ranAFrame);
    EXPECT_EQ(box, "Oh the noes!: Cannot create D3D Device, tried R5G6B5, R8G8B8 and X8R8G8B8.");
    // Standard error says it in one line without the box's Windows words.
    EXPECT_NE(errors.find("test_app: no graphics device: the display offers none of the pixel formats the game draws "
                          "in\n"),
              std::string::npos)
        << errors;
    EXPECT_EQ(errors.find("D3D"), std::string::npos) << errors;
}

TEST_F(MainLoopTest, ALostDeviceDrawsNothingButUpdatesThenResetsAndReloads) {
    Record("A");
    // One entry per finished frame: index 0 tells whether the glyphs were loaded after frame 1,
    // index 2 after frame 3.
    std::vector<bool> glyphsLoaded;
    for (int frame = 1; frame <= 8; ++frame) {
        actions[frame] = [&, frame] {
            glyphsLoaded.push_back(!g_App.glyphs.empty());
            // The marker names the frame about to run, so the calls that follow it in the log
            // belong to that frame.
            log.push_back("-- frame " + std::to_string(frame + 1));
            // The device is lost between frames 2 and 3, which makes frame 3 the first to notice.
            // The two failing resets then use up frames 4 and 5.
            if (frame == 2) {
                D3D8_ForceDeviceLost(g_App.device);
                D3D8_FailNextResets(g_App.device, 2);
            }
        };
    }
    Run(8);
    // Frame 3: lost (nothing drawn, nothing released). Frames 4 and 5: not reset, the Reset fails,
    // graphics stay released. Frame 6: the Reset succeeds and graphics load; drawing resumes in frame 7.
    const std::vector<bool> expectedGlyphs = {true, true, true, false, false, true, true, true};
    EXPECT_EQ(glyphsLoaded, expectedGlyphs);
    // Collects the entries between a frame's marker and the next one. The marker must exist,
    // because the search steps past it without a check; frame 1 has none, as markers start at 2.
    auto frameLog = [&](int frame) {
        std::vector<std::string> calls;
        auto at = std::find(log.begin(), log.end(), "-- frame " + std::to_string(frame));
        for (++at; at != log.end() && at->rfind("--", 0) != 0; ++at) calls.push_back(*at);
        return calls;
    };
    EXPECT_EQ(frameLog(2), (std::vector<std::string>{"A: Display", "A: Update"}));
    // Frame 6 belongs here although its Reset succeeds: drawing starts again one frame later. The
    // game keeps updating throughout.
    for (int frame : {3, 4, 5, 6}) EXPECT_EQ(frameLog(frame), std::vector<std::string>{"A: Update"}) << frame;
    for (int frame : {7, 8}) EXPECT_EQ(frameLog(frame), (std::vector<std::string>{"A: Display", "A: Update"})) << frame;
}

TEST_F(MainLoopTest, AltEnterTogglesFullscreenOncePerReleaseAndRestoresTheWindow) {
    RECT before{}, after{};
    // The flags start at the opposite of what is expected, so the test fails if the action that
    // sets them never runs.
    bool fullscreenAfterFirst = false, windowedFlag = true, glyphsBack = false;
    actions[1] = [&] {
        GetWindowRect(g_App.window, &before);
        // Bit 29 of lParam says Alt is held and bit 30 that the key was already down. A release
        // sets bits 30 and 31, hence 3u << 30. Two presses and one release must toggle once.
        PostMessageA(g_App.window, WM_SYSKEYDOWN, VK_RETURN, 1 << 29);
        PostMessageA(g_App.window, WM_SYSKEYDOWN, VK_RETURN, (1 << 29) | (1 << 30));  // held: repeats
        PostMessageA(g_App.window, WM_SYSKEYUP, VK_RETURN, (1 << 29) | (3u << 30));
    };
    actions[2] = [&] {
        fullscreenAfterFirst = g_App.isFullscreen;
        windowedFlag = g_App.presentParams.Windowed;
        glyphsBack = !g_App.glyphs.empty();
        // A release alone, with no press before it, is enough to switch back: the toggle hangs on
        // WM_SYSKEYUP.
        PostMessageA(g_App.window, WM_SYSKEYUP, VK_RETURN, (1 << 29) | (3u << 30));
    };
    actions[3] = [&] { GetWindowRect(g_App.window, &after); };
    Run(3);
    EXPECT_TRUE(fullscreenAfterFirst);
    EXPECT_FALSE(windowedFlag);
    EXPECT_TRUE(glyphsBack) << "graphics are reloaded after the reset";
    EXPECT_FALSE(g_App.isFullscreen);
    EXPECT_EQ(before.left, after.left);
    EXPECT_EQ(before.top, after.top);
    // Fullscreen must not change the window's size for good: back in the window it is 1024 by 768
    // at its old place.
    EXPECT_EQ(after.right - after.left, 1024);
    EXPECT_EQ(after.bottom - after.top, 768);
}

TEST_F(MainLoopTest, EnterWithoutAltIsAKeyAndACharacterAndDoesNotToggle) {
    Record("A");
    actions[1] = [&] {
        // Without Alt the key comes as WM_KEYDOWN instead of WM_SYSKEYDOWN. No WM_CHAR is posted
        // here, so the character in the log has to come from the message loop.
        PostMessageA(g_App.window, WM_KEYDOWN, VK_RETURN, 1);
        PostMessageA(g_App.window, WM_KEYUP, VK_RETURN, 3u << 30);
    };
    bool fullscreen = true;
    actions[2] = [&] { fullscreen = g_App.isFullscreen; };
    Run(2);
    EXPECT_FALSE(fullscreen);
    EXPECT_NE(std::find(log.begin(), log.end(), "A: OnKeyDown 13"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "A: OnChar 13"), log.end()) << "TranslateMessage makes the character";
}

}  // namespace
