// Turning SDL events into window messages. Internal to the window layer; tested on its own.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/win32/gamepad.h"
#include "platform/win32/win32.h"

// What the translation remembers between events: keys held (for the previous-state bit) and Alt.
struct EventTranslator {
    bool keyHeld[256] = {};
    // The lParam of a key press that types, for the text SDL sends right after it; 0 otherwise.
    LPARAM typingKey = 0;
    bool pressedWithAlt[256] = {};  // a key pressed while Alt was held is released as a system key too
    bool altHeld = false;
    Uint32 buttons = 0;  // SDL_BUTTON masks of the buttons held
    int mouseX = 0, mouseY = 0;
    GamepadState gamepad;
};

// A message record stamped with the current time.
MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The virtual-key code of an SDL key, or 0 for keys the game has no code for.
WPARAM VirtualKeyFromSdl(SDL_Keycode key);

// Appends the messages one SDL event stands for (none for events the game does not see).
// Typed text becomes WM_CHAR directly, with the lParam of the key press that typed it (so a held
// key's repeats carry the previous-state bit); control characters come from TranslateMessage.
void TranslateSdlEvent(const SDL_Event& event, EventTranslator& state, HWND window, std::vector<MSG>& out);

// The WM_CHAR a key message produces through TranslateMessage: Esc 27, Enter 13, Backspace 8, Tab 9; else 0.
WPARAM ControlCharacterForKey(WPARAM virtualKey);
