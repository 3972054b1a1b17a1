// Controllers as keyboards: a press is WM_KEYDOWN, its character or both; a release WM_KEYUP.
#include "platform/win32/gamepad.h"

#include <map>

#include "platform/win32/events.h"

namespace {

constexpr WPARAM DirectionKeys[4] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN};

void Key(HWND window, WPARAM vk, bool down, std::vector<MSG>& out) {
    const DWORD bits = 1u | (down ? 0u : (1u << 30) | (1u << 31));
    out.push_back(MakeMessage(window, down ? WM_KEYDOWN : WM_KEYUP, vk, static_cast<LPARAM>(bits)));
}

// A direction is held while the stick or the d-pad holds it; only changes make messages.
void SetDirection(GamepadState& state, bool fromStick, int direction, bool held, HWND window, std::vector<MSG>& out) {
    const bool before = state.stickHeld[direction] || state.padHeld[direction];
    (fromStick ? state.stickHeld : state.padHeld)[direction] = held;
    const bool after = state.stickHeld[direction] || state.padHeld[direction];
    if (before != after) Key(window, DirectionKeys[direction], after, out);
}

int PadDirection(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return 0;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return 1;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return 2;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return 3;
    default: return -1;
    }
}

// The key and the character a face button stands for.
bool ButtonKey(Uint8 button, WPARAM& vk, char& character) {
    switch (button) {
    // A only types "p": pressing the P key as well would pause in play.
    case SDL_CONTROLLER_BUTTON_A: vk = 0, character = 'p'; return true;
    // Start is the Pause key in play and "p" on the title screen.
    case SDL_CONTROLLER_BUTTON_START: vk = VK_PAUSE, character = 'p'; return true;
    case SDL_CONTROLLER_BUTTON_X: vk = 'R', character = 'r'; return true;
    case SDL_CONTROLLER_BUTTON_Y: vk = 'N', character = 'n'; return true;
    // The left shoulder opens the settings on the title screen, as "o" does.
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: vk = 'O', character = 'o'; return true;
    // The right shoulder opens the level select there, as "l" does.
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: vk = 'L', character = 'l'; return true;
    // Esc's character comes from TranslateMessage, as for the keyboard.
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK: vk = VK_ESCAPE, character = 0; return true;
    default: return false;
    }
}

}  // namespace

void TranslateGamepadEvent(const SDL_Event& event, GamepadState& state, HWND window, std::vector<MSG>& out) {
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        const int value = event.caxis.value;
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
            SetDirection(state, true, 0, value < -GamepadDeadZone, window, out);
            SetDirection(state, true, 1, value > GamepadDeadZone, window, out);
        } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
            SetDirection(state, true, 2, value < -GamepadDeadZone, window, out);
            SetDirection(state, true, 3, value > GamepadDeadZone, window, out);
        }
        return;
    }
    if (event.type != SDL_CONTROLLERBUTTONDOWN && event.type != SDL_CONTROLLERBUTTONUP) return;
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    if (const int direction = PadDirection(event.cbutton.button); direction >= 0) {
        SetDirection(state, false, direction, down, window, out);
        return;
    }
    WPARAM vk;
    char character;
    if (!ButtonKey(event.cbutton.button, vk, character)) return;
    if (vk) Key(window, vk, down, out);
    if (down && character) out.push_back(MakeMessage(window, WM_CHAR, static_cast<WPARAM>(character), 1));
}

void TrackGamepadHotplug(const SDL_Event& event) {
    static std::map<SDL_JoystickID, SDL_GameController*> open;
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which))
            open[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        if (auto it = open.find(event.cdevice.which); it != open.end()) {
            SDL_GameControllerClose(it->second);
            open.erase(it);
        }
    }
}

BOOL GamepadConnected() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) return TRUE;
    return FALSE;
}
