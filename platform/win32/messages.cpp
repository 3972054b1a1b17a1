// The message queue: SDL events pumped in, one message taken per call, quit after destruction.
#include <SDL.h>

#include <deque>
#include <vector>

#include "platform/host/harness.h"
#include "platform/win32/between_frames.h"
#include "platform/win32/events.h"
#include "platform/win32/icon.h"
#include "platform/win32/message_queue.h"
#include "platform/win32/win32.h"
#include "platform/win32/window_object.h"

namespace {

struct MessageQueue {
    std::deque<MSG> posted;
    bool quitPosted = false;
    int quitCode = 0;
    EventTranslator translator;
};
MessageQueue queue;

void PumpSdlEvents() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    // A destroyed window has nothing more to hear, and is best left alone while the window manager
    // lets it go: SDL 2.26 answers a late ConfigureNotify by asking X about the frame around it,
    // which the manager may have destroyed a moment before, and Xlib ends the process on that error.
    if (const WindowObject* window = CurrentWindow(); window && window->destroyed) return;
    std::vector<MSG> translated;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SHOWN)
            PlatformWindowShown(CurrentWindow());
        TranslateSdlEvent(event, queue.translator, CurrentWindow(), translated);
    }
    for (const MSG& msg : translated) queue.posted.push_back(msg);
}

bool HasMessage() { return !queue.posted.empty() || queue.quitPosted; }

// Posted messages come first; WM_QUIT only once nothing else is waiting, as on Windows.
MSG FrontMessage() {
    if (!queue.posted.empty()) return queue.posted.front();
    MSG quit{};
    quit.message = WM_QUIT;
    quit.wParam = static_cast<WPARAM>(queue.quitCode);
    return quit;
}

void PopMessage() {
    if (!queue.posted.empty())
        queue.posted.pop_front();
    else
        queue.quitPosted = false;
}

}  // namespace

void ResetMessageQueue() {
    queue.posted.clear();
    queue.quitPosted = false;
    queue.translator = EventTranslator();
}

bool PumpMessageQueue() {
    PumpSdlEvents();
    return HasMessage();
}

void HarnessPumpEvents() { PumpSdlEvents(); }

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    queue.posted.push_back(MakeMessage(window, message, wParam, lParam));
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    queue.quitPosted = true;
    queue.quitCode = exitCode;
}

BOOL PeekMessageA(MSG* msg, HWND, UINT, UINT, UINT removeFlags) {
    // An empty queue means the game is between frames, until a message comes or the frame pass starts.
    if (!PumpMessageQueue() && RunBetweenFrames() == BetweenFramesEnd::FramePassStarts) return FALSE;
    *msg = FrontMessage();
    if (removeFlags & PM_REMOVE) PopMessage();
    return TRUE;
}

BOOL GetMessageA(MSG* msg, HWND, UINT, UINT) {
    while (!HasMessage()) {
        PumpSdlEvents();
        if (!HasMessage()) SDL_Delay(1);
    }
    *msg = FrontMessage();
    PopMessage();
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || msg->message != WM_KEYDOWN) return FALSE;
    const WPARAM character = ControlCharacterForKey(msg->wParam);
    if (character == 0) return FALSE;
    PostMessageA(msg->hwnd, WM_CHAR, character, msg->lParam);
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg || !IsLiveWindow(msg->hwnd) || !msg->hwnd->procedure) return 0;
    return msg->hwnd->procedure(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM) {
    // Alt+F4 closes the window, as the system menu does on Windows.
    if (message == WM_SYSKEYDOWN && wParam == VK_F4) PostMessageA(window, WM_CLOSE, 0, 0);
    if (message == WM_CLOSE) DestroyWindow(window);
    return 0;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsLiveWindow(window)) return 0;
    if (message == WM_SETICON) {
        SetWindowIcon(window->sdl, reinterpret_cast<HICON>(lParam));
        return 0;
    }
    return window->procedure ? window->procedure(window, message, wParam, lParam) : 0;
}
