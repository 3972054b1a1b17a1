// Message boxes, system settings and the module handle.
#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/host/harness.h"
#include "platform/host/player_messages.h"
#include "platform/win32/exit.h"
#include "platform/win32/video.h"
#include "platform/win32/win32.h"

namespace {

UINT wheelScrollLines = 3;
bool errorBoxShown = false;
std::function<void(const char*, const char*)> messageBoxHook;

struct ModuleObject* const ThisModule = reinterpret_cast<ModuleObject*>(uintptr_t{0x400000});

bool HasRealDisplay() {
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : nullptr;
    return driver && SDL_strcasecmp(driver, "offscreen") != 0 && SDL_strcasecmp(driver, "dummy") != 0;
}

}  // namespace

void HarnessSetWheelScrollLines(UINT lines) { wheelScrollLines = lines; }
void HarnessSetMessageBoxHook(std::function<void(const char*, const char*)> hook) { messageBoxHook = std::move(hook); }
void HarnessForgetErrorBox() { errorBoxShown = false; }

BOOL SystemParametersInfoA(UINT action, UINT, void* value, UINT) {
    if (!value) return FALSE;
    if (action == SPI_GETWHEELSCROLLLINES) {
        *static_cast<UINT*>(value) = wheelScrollLines;
        return TRUE;
    }
    if (action == SPI_GETWORKAREA) {
        SDL_Rect usable{0, 0, 1024, 768};
        if (PlatformVideoAvailable()) SDL_GetDisplayUsableBounds(0, &usable);
        *static_cast<RECT*>(value) = {usable.x, usable.y, usable.x + usable.w, usable.y + usable.h};
        return TRUE;
    }
    return FALSE;
}

// Every box the game shows ends the run. The box keeps the game's own words; standard error gets
// one line in the player's words, naming what failed and what to do instead, so a run without a
// display still tells why it stopped.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT) {
    errorBoxShown = true;
    const std::string reason = TakeStartupFailure();
    TellPlayerOnce("start-up failure", reason.empty() ? "the game could not start its graphics or sound" : reason);
    if (messageBoxHook) messageBoxHook(caption ? caption : "", text ? text : "");
    if (HasRealDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, PlatformSdlWindow(owner));
    return 1;
}

int PlatformExitCode(int winMainResult) {
    const int code = errorBoxShown && winMainResult == 0 ? 1 : winMainResult;
#ifdef __EMSCRIPTEN__
    // In the page main has been parked and resumed (Asyncify), so its return reaches nobody: the
    // end is told here, and the page says that the game has ended.
    std::exit(code);
#endif
    return code;
}

HMODULE GetModuleHandleA(LPCSTR) { return ThisModule; }
