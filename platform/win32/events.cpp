// SDL events to window messages: keys with their lParam bits, mouse, wheel and the close box.
#include "platform/win32/events.h"

#include "platform/win32/window_object.h"

namespace {

bool IsAltKey(SDL_Keycode key) { return key == SDLK_LALT || key == SDLK_RALT; }

// SDL names the keys that print a character by that character.
bool Types(SDL_Keycode key) { return key >= ' ' && key <= '~'; }

// lParam of a key message: repeat count 1, scan code, bit 29 Alt held, bit 30 previous state, bit 31 release.
LPARAM KeyLParam(const SDL_KeyboardEvent& key, bool alt, bool wasDown, bool release) {
    // The scan code is cut to 8 bits so that it stays in bits 16 to 23 and cannot spill into the
    // flag bits. Scan code 4 gives 0x00040001 on a first press, 0x40040001 on a repeat and
    // 0xC0040001 on release.
    DWORD bits = 1u | ((static_cast<DWORD>(key.keysym.scancode) & 0xFFu) << 16);
    if (alt) bits |= 1u << 29;
    if (wasDown) bits |= 1u << 30;
    if (release) bits |= 1u << 31;
    return static_cast<LPARAM>(bits);
}

// Reads the state as it stands, so a caller has to record a button change first. Left button with
// Shift held gives MK_LBUTTON | MK_SHIFT, which is 5.
WPARAM MouseFlags(const EventTranslator& state) {
    WPARAM flags = 0;
    if (state.buttons & SDL_BUTTON_LMASK) flags |= MK_LBUTTON;
    if (state.buttons & SDL_BUTTON_RMASK) flags |= MK_RBUTTON;
    if (state.buttons & SDL_BUTTON_MMASK) flags |= MK_MBUTTON;
    if (state.keyHeld[VK_SHIFT]) flags |= MK_SHIFT;
    if (state.keyHeld[VK_CONTROL]) flags |= MK_CONTROL;
    return flags;
}

void TranslateKey(const SDL_KeyboardEvent& key, EventTranslator& state, HWND window, std::vector<MSG>& out) {
    const bool down = key.type == SDL_KEYDOWN;
    // Set before the key is looked up, because the text branch of TranslateSdlEvent reads it too.
    // When Alt itself comes up this is already false, which is why VK_MENU is tested by name
    // below.
    if (IsAltKey(key.keysym.sym)) state.altHeld = down;
    const WPARAM vk = VirtualKeyFromSdl(key.keysym.sym);
    // Keys without a code leave the tables untouched. The codes VirtualKeyFromSdl returns all fit
    // the 256 entries.
    if (vk == 0) return;
    const bool alt = state.altHeld || (key.keysym.mod & KMOD_ALT);
    // Has to be read before the next line overwrites the entry. SDL's repeat flag also counts, for
    // a key whose first press was not seen here.
    const bool wasDown = state.keyHeld[vk] || key.repeat;
    state.keyHeld[vk] = down;
    // While Alt is held Windows reports system keys, Alt itself included; a key pressed with Alt
    // stays one until it is released, whichever of the two keys comes up first.
    const bool system = alt || vk == VK_MENU || (!down && state.pressedWithAlt[vk]);
    // Written on presses only, so the release can still look it up. With Alt down, F4 down, Alt
    // up, F4 up, the last one is still WM_SYSKEYUP; a later plain press clears the entry.
    if (down) state.pressedWithAlt[vk] = system;
    const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    const LPARAM lParam = KeyLParam(key, alt, down ? wasDown : true, !down);
    // System keys are left out, since Alt with a letter types nothing here.
    if (message == WM_KEYDOWN && Types(key.keysym.sym)) state.typingKey = lParam;
    out.push_back(MakeMessage(window, message, vk, lParam));
}

// The game sees its own pixels, wherever the letterboxed picture lies in the window.
POINT OnPicture(HWND window, int x, int y) {
    return IsLiveWindow(window) ? PictureFromWindow(*window, x, y) : POINT{x, y};
}

void TranslateButton(const SDL_MouseButtonEvent& button, POINT at, EventTranslator& state, HWND window,
                     std::vector<MSG>& out) {
    // The held mask changes before MouseFlags reads it, so a press carries its own button's flag
    // and a release no longer does.
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    if (down)
        state.buttons |= SDL_BUTTON(button.button);
    else
        state.buttons &= ~SDL_BUTTON(button.button);
    // SDL goes on counting quick clicks, so only the second is a double click and a third is a
    // plain press again.
    const bool twice = down && button.clicks == 2;
    UINT message;
    switch (button.button) {
    case SDL_BUTTON_LEFT: message = twice ? WM_LBUTTONDBLCLK : down ? WM_LBUTTONDOWN : WM_LBUTTONUP; break;
    case SDL_BUTTON_RIGHT: message = twice ? WM_RBUTTONDBLCLK : down ? WM_RBUTTONDOWN : WM_RBUTTONUP; break;
    case SDL_BUTTON_MIDDLE: message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP; break;
    // Other buttons send no message, though their bit in the mask is kept; MouseFlags ignores it.
    default: return;
    }
    out.push_back(MakeMessage(window, message, MouseFlags(state), MAKELPARAM(at.x, at.y)));
}

// Focus, minimising and sizing as the messages Windows sends for them; closing as WM_CLOSE.
void TranslateWindowEvent(const SDL_WindowEvent& event, HWND window, std::vector<MSG>& out) {
    // Null when the id no longer names a window; the size then stays 0 by 0 and counts as not
    // maximized.
    SDL_Window* sdl = SDL_GetWindowFromID(event.windowID);
    const bool maximized = sdl && (SDL_GetWindowFlags(sdl) & SDL_WINDOW_MAXIMIZED);
    int width = 0, height = 0;
    if (sdl) SDL_GetWindowSize(sdl, &width, &height);
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE: out.push_back(MakeMessage(window, WM_CLOSE, 0, 0)); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back(MakeMessage(window, WM_SETFOCUS, 0, 0)); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back(MakeMessage(window, WM_KILLFOCUS, 0, 0)); break;
    case SDL_WINDOWEVENT_MINIMIZED: out.push_back(MakeMessage(window, WM_SIZE, SIZE_MINIMIZED, 0)); break;
#ifdef __EMSCRIPTEN__
    // A hidden tab is the page's minimised window.
    case SDL_WINDOWEVENT_HIDDEN: out.push_back(MakeMessage(window, WM_SIZE, SIZE_MINIMIZED, 0)); break;
#endif
    // These events carry no size, so the one asked from SDL above is sent. The window's flag, not
    // the event's name, chooses between SIZE_MAXIMIZED and SIZE_RESTORED.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        out.push_back(
            MakeMessage(window, WM_SIZE, maximized ? SIZE_MAXIMIZED : SIZE_RESTORED, MAKELPARAM(width, height)));
        break;
    // SDL sends this for every size change, by the user or by the program, so
    // SDL_WINDOWEVENT_RESIZED can fall to the default without a size being lost.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        out.push_back(MakeMessage(window, WM_SIZE, maximized ? SIZE_MAXIMIZED : SIZE_RESTORED,
                                  MAKELPARAM(event.data1, event.data2)));
        break;
    default: break;
    }
}

}  // namespace

MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg{};
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = SDL_GetTicks();
    return msg;
}

WPARAM VirtualKeyFromSdl(SDL_Keycode key) {
    // SDL's letter codes are lower case and virtual keys are upper case: SDLK_c is 2 past SDLK_a
    // and becomes 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    // F4 gives 0x70 + 3 = 0x73, the VK_F4 that DefWindowProcA looks for.
    if (key >= SDLK_F1 && key <= SDLK_F12) return 0x70 + (key - SDLK_F1);
    switch (key) {
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_MINUS: return VK_OEM_MINUS;
    case SDLK_EQUALS:
    case SDLK_PLUS: return VK_OEM_PLUS;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_KP_PLUS: return VK_ADD;
    default: return 0;
    }
}

WPARAM ControlCharacterForKey(WPARAM virtualKey) {
    switch (virtualKey) {
    case VK_ESCAPE: return EscapeCharacter;
    case VK_RETURN: return 13;
    case VK_BACK: return 8;
    case VK_TAB: return 9;
    // Printable keys, Space included, give 0 because SDL's text event already makes their WM_CHAR;
    // a character here would type them twice.
    default: return 0;
    }
}

void TranslateSdlEvent(const SDL_Event& event, EventTranslator& state, HWND window, std::vector<MSG>& out) {
    // Only the text that comes right after a key press is that key's typing; any other text (the
    // harness's, a text tool's) is a fresh press of its own.
    const LPARAM typedBy = state.typingKey ? state.typingKey : 1;
    // Cleared on every event, before the switch, so that only a key press handled below can set it
    // for the very next event.
    state.typingKey = 0;
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: TranslateKey(event.key, state, window, out); break;
    case SDL_TEXTINPUT:
        // Alt+letter is a menu accelerator on Windows, not text.
        if (state.altHeld) break;
        // One WM_CHAR per byte of the text. The cast keeps bytes above 0x7F from being
        // sign-extended into a huge wParam.
        for (const char* c = event.text.text; *c; ++c)
            out.push_back(MakeMessage(window, WM_CHAR, static_cast<unsigned char>(*c), typedBy));
        break;
    case SDL_MOUSEMOTION: {
        const POINT at = OnPicture(window, event.motion.x, event.motion.y);
        state.mouseX = at.x;
        state.mouseY = at.y;
        out.push_back(MakeMessage(window, WM_MOUSEMOVE, MouseFlags(state), MAKELPARAM(at.x, at.y)));
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const POINT at = OnPicture(window, event.button.x, event.button.y);
        state.mouseX = at.x;
        state.mouseY = at.y;
        TranslateButton(event.button, at, state, window, out);
        break;
    }
    case SDL_MOUSEWHEEL: {
        int notches = event.wheel.y;
        // With reversed scrolling SDL flips the sign; this turns it back. A purely sideways scroll
        // has y = 0 and sends nothing.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        if (notches == 0) break;
        // One notch down is -120, stored as 0xFF88 in the high word of wParam, so the receiver
        // must read that word as signed. The position is the last one a motion or button event
        // left in the state.
        const int delta = notches * WHEEL_DELTA;
        out.push_back(MakeMessage(window, WM_MOUSEWHEEL, MAKEWPARAM(MouseFlags(state), delta),
                                  MAKELPARAM(state.mouseX, state.mouseY)));
        break;
    }
    case SDL_WINDOWEVENT: TranslateWindowEvent(event.window, window, out); break;
    // Sent as a request to close, so the window procedure decides; the queue's quit flag is set by
    // PostQuitMessage.
    case SDL_QUIT: out.push_back(MakeMessage(window, WM_CLOSE, 0, 0)); break;
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: TranslateGamepadEvent(event, state.gamepad, window, out); break;
    // Makes no message, but SDL reports buttons and sticks only for controllers that have been
    // opened.
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: TrackGamepadHotplug(event); break;
    default: break;
    }
}
