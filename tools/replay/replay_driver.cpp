// Between two frame passes: report the frame just run, then deliver what the script holds for the next.
#include "tools/replay/replay_driver.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/application.h"
#include "platform/d3d8/testing.h"
#include "platform/host/files.h"
#include "platform/host/gnu_options.h"
#include "platform/host/harness.h"
#include "platform/win32/video.h"
#include "states/menu_state.h"
#include "states/play_state.h"
#include "tools/replay/replay_interrupt.h"
#include "tools/replay/screenshot_file.h"

namespace {

// The game's own lookup: a level whose file is missing, or no regular file, is empty.
bool LevelFileFound(int level) {
    FILE* file = OpenDataFile(("data/level" + std::to_string(level) + ".txt").c_str(), "rb");
    if (file) std::fclose(file);
    return file != nullptr;
}

Uint8 WindowEventFor(ScriptEventType type) {
    switch (type) {
    case ScriptEventType::FocusOut: return SDL_WINDOWEVENT_FOCUS_LOST;
    case ScriptEventType::FocusIn: return SDL_WINDOWEVENT_FOCUS_GAINED;
    case ScriptEventType::Minimize: return SDL_WINDOWEVENT_MINIMIZED;
    case ScriptEventType::Restore: return SDL_WINDOWEVENT_RESTORED;
    default: return SDL_WINDOWEVENT_CLOSE;
    }
}

}  // namespace

ReplayDriver::ReplayDriver(const ReplayOptions& options, InputScript script, FILE* reportFile)
    : options(options),
      script(std::move(script)),
      reportFile(reportFile),
      autopilot(options.seed.value_or(0)),
      pacer(options.dt) {
    lastReport.state = "none";
}

void ReplayDriver::Install() {
    HarnessSetBetweenFramesHook([this](int framesDone) { BetweenFrames(framesDone); });
}

void ReplayDriver::BetweenFrames(int framesDone) {
    if (closing) return;
    if (options.realtime) pacer.Wait(framesDone);
    const bool interrupted = CaughtInterrupt() != 0;
    if (framesDone > 0) Record(framesDone, interrupted);
    if (framesDone > 0) runCheck.AfterFrame(framesDone);
    // A recorded run ends with its last frame unless --frames says otherwise.
    const bool over = options.frames ? framesDone >= *options.frames : runCheck.Over(framesDone);
    if (interrupted || over) {
        closing = true;
        PostMessageA(g_App.window, WM_CLOSE, 0, 0);
        return;
    }
    const int next = framesDone + 1;
    if (std::find(options.loseDeviceFrames.begin(), options.loseDeviceFrames.end(), next) !=
        options.loseDeviceFrames.end())
        D3D8_ForceDeviceLost(g_App.device);
    runCheck.BeforeFrame(next);
    if (auto events = script.find(next); events != script.end())
        for (const ScriptEvent& event : events->second) Deliver(event);
    Play();
}

// The frame during which a signal came is the last: its line says so.
void ReplayDriver::Record(int framesDone, bool interrupted) {
    lastReport = TakeFrameReport(framesDone);
    lastReport.interrupted = interrupted;
    if (lastReport.state == "game") levelsPlayed.insert(lastReport.level);
    WriteReportLine();
    for (const ScreenshotRequest& shot : options.shots) {
        if (shot.frame != framesDone) continue;
        if (const std::string reason = SaveScreenshot(g_App.device, shot.file); !reason.empty()) {
            std::fprintf(stderr, "tetherlink-replay: cannot write screenshot %s: %s\n", Printable(shot.file).c_str(),
                         reason.c_str());
            complete = false;
        }
    }
}

void ReplayDriver::WriteReportLine() {
    if (!reportFile || reportBroken) return;
    std::fprintf(reportFile, "%s\n", FrameReportJson(lastReport, false).c_str());
    if (std::fflush(reportFile) == 0 && !std::ferror(reportFile)) return;
    std::fprintf(stderr, "tetherlink-replay: cannot write report %s: %s\n", Printable(options.reportFile).c_str(),
                 std::strerror(errno));
    reportBroken = true;
    complete = false;
}

bool ReplayDriver::Complete() {
    std::string verdict;
    if (!runCheck.Verdict(verdict)) complete = false;
    if (!verdict.empty()) std::fprintf(stderr, "tetherlink-replay: %s\n", verdict.c_str());
    for (const ScreenshotRequest& shot : options.shots) {
        if (shot.frame <= lastReport.frame) continue;
        std::fprintf(stderr, "tetherlink-replay: screenshot %s not taken: the run ended after frame %ld\n",
                     Printable(shot.file).c_str(), lastReport.frame);
        complete = false;
    }
    if (options.autopilot && !levelsPlayed.empty() &&
        std::none_of(levelsPlayed.begin(), levelsPlayed.end(), LevelFileFound)) {
        std::string levels;
        for (int level : levelsPlayed) levels += (levels.empty() ? "" : ", ") + std::to_string(level);
        std::fprintf(stderr,
                     "tetherlink-replay: no level file found for the levels played (%s): the autopilot won "
                     "empty levels, which proves nothing\n",
                     levels.c_str());
        complete = false;
    }
    return complete;
}

void ReplayDriver::Play() {
    if (!options.autopilot && !options.startLevel) return;
    auto* game = dynamic_cast<CGSGame*>(g_App.currentState);
    if (!game) {
        Hold({});
        if (!startTyped && dynamic_cast<CGSMenu*>(g_App.currentState)) {
            startTyped = true;
            Deliver({ScriptEventType::Char, 0, 'p'});
        }
        return;
    }
    // One "n" a frame: each is handled before the next frame, so the level read here is up to date.
    if (options.startLevel && !startReached) {
        if (game->level < *options.startLevel) {
            Deliver({ScriptEventType::Char, 0, 'n'});
            return;
        }
        startReached = true;
    }
    if (options.autopilot) Hold(autopilot.Fly(game->world, game->level));
}

// Presses and releases only what changed, as a player's fingers would.
void ReplayDriver::Hold(const pilot::Keys& keys) {
    const std::pair<bool pilot::Keys::*, int> bindings[] = {{&pilot::Keys::left, SDLK_LEFT},
                                                            {&pilot::Keys::right, SDLK_RIGHT},
                                                            {&pilot::Keys::up, SDLK_UP},
                                                            {&pilot::Keys::down, SDLK_DOWN}};
    for (const auto& [member, key] : bindings) {
        if (keys.*member == held.*member) continue;
        Deliver({keys.*member ? ScriptEventType::KeyDown : ScriptEventType::KeyUp, key});
    }
    held = keys;
}

// Events enter as SDL events, so they take the same translation path as a player's input.
void ReplayDriver::Deliver(const ScriptEvent& e) {
    SDL_Event event{};
    const Uint32 windowId = SDL_GetWindowID(PlatformSdlWindow(g_App.window));
    switch (e.type) {
    case ScriptEventType::KeyDown:
    case ScriptEventType::KeyUp:
        event.type = e.type == ScriptEventType::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.windowID = windowId;
        event.key.state = e.type == ScriptEventType::KeyDown ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = e.key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(e.key);
        break;
    case ScriptEventType::Char:
        event.type = SDL_TEXTINPUT;
        event.text.windowID = windowId;
        event.text.text[0] = e.character;
        break;
    case ScriptEventType::MouseMove:
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = windowId;
        event.motion.x = mouseX = e.x;
        event.motion.y = mouseY = e.y;
        break;
    case ScriptEventType::ButtonDown:
    case ScriptEventType::ButtonUp:
        event.type = e.type == ScriptEventType::ButtonDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = windowId;
        event.button.button = static_cast<Uint8>(e.button);
        event.button.state = e.type == ScriptEventType::ButtonDown ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = mouseX;
        event.button.y = mouseY;
        break;
    case ScriptEventType::Wheel:
        event.type = SDL_MOUSEWHEEL;
        event.wheel.windowID = windowId;
        event.wheel.y = e.x;
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        break;
    case ScriptEventType::Close:
    case ScriptEventType::FocusOut:
    case ScriptEventType::FocusIn:
    case ScriptEventType::Minimize:
    case ScriptEventType::Restore:
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = windowId;
        event.window.event = WindowEventFor(e.type);
        break;
    case ScriptEventType::Run:
    case ScriptEventType::Step:
    case ScriptEventType::Complete:
    case ScriptEventType::Ship: return;
    case ScriptEventType::Resize:
        // The window really changes size, and SDL reports it as it does for the desktop's resizing.
        SDL_SetWindowSize(PlatformSdlWindow(g_App.window), e.x, e.y);
        return;
    }
    // SDL's queue holds about 65 000 events: when it is full, what it holds moves on into the game's
    // message queue, still before the frame pass the event belongs to.
    if (SDL_PushEvent(&event) >= 0) return;
    HarnessPumpEvents();
    if (SDL_PushEvent(&event) >= 0) return;
    std::fprintf(stderr, "tetherlink-replay: an event before frame %ld was lost: %s\n", lastReport.frame + 1,
                 SDL_GetError());
    complete = false;
}
