#include "tests/support/fresh_start.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

#include "app/application.h"
#include "app/frame_clock.h"
#include "app/level_set.h"
#include "platform/d3d8/testing.h"
#include "platform/d3dx/d3dx8.h"
#include "platform/host/harness.h"
#include "platform/host/missing_data.h"
#include "platform/host/player_messages.h"
#include "platform/win32/between_frames.h"
#include "platform/win32/message_queue.h"
#include "platform/win32/window_object.h"

namespace {

// g_App starts in zeroed static storage, so the members its constructor leaves alone start null,
// false or 0; a fresh one is made the same way, at the same address. The music player's device,
// which the game keeps until the process ends, goes first.
void RebuildApplication() {
    g_App.music.Shutdown();
    g_App.~CApplication();
    std::memset(static_cast<void*>(&g_App), 0, sizeof g_App);
    new (&g_App) CApplication();
}

}  // namespace

FreshStart::FreshStart() : environment(CurrentEnvironment()), workingDirectory(std::filesystem::current_path()) {
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &wheelScrollLines, 0);
}

void FreshStart::OnTestEnd(const testing::TestInfo&) {
    // A window left open would refuse the next one; closing it posts the quit the queue then forgets.
    if (WindowObject* window = CurrentWindow(); IsLiveWindow(window)) DestroyWindow(window);
    ResetMessageQueue();
    ResetBetweenFrames();
    RebuildApplication();

    HarnessSetBetweenFramesHook(nullptr);
    HarnessSetFixedFrameTime(-1);
    HarnessAllowPipesAsDataFiles(false);
    HarnessSetMessageBoxHook(nullptr);
    HarnessForgetErrorBox();
    HarnessSetWheelScrollLines(wheelScrollLines);
    HarnessResetSoundOutput();
    D3D8_AcceptEveryBackBufferFormat();
    Direct3DShowPictureEdge(FALSE);
    D3DXRingFontLines(FALSE);
    ForgetPlayerMessages();
    ForgetMissingDataFiles();
    PlayLevelSet(LevelSet());
    // The frame timer reads the counter's rate again (real time once more), unfrozen, from zero.
    FrameClock(ClockRecalibrate);
    FrameClock(ClockResume);
    FrameClock(ClockZero);

    RestoreEnvironment();
    std::error_code ignored;
    std::filesystem::current_path(workingDirectory, ignored);
}

// Video starts once in a process and stays up, so what SDL read when it started (the SDL_VIDEO_*
// variables, such as the window class the platform sets then) stays with it.
FreshStart::Environment FreshStart::CurrentEnvironment() {
    Environment variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        const size_t equals = text.find('=');
        if (equals != text.npos && !text.starts_with("SDL_VIDEO_"))
            variables.emplace(text.substr(0, equals), text.substr(equals + 1));
    }
    return variables;
}

void FreshStart::RestoreEnvironment() const {
    const Environment now = CurrentEnvironment();
    for (const auto& [name, value] : now)
        if (!environment.contains(name)) unsetenv(name.c_str());
    for (const auto& [name, value] : environment)
        if (const auto found = now.find(name); found == now.end() || found->second != value)
            setenv(name.c_str(), value.c_str(), 1);
}
