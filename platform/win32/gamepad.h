// Game controllers drive the same window messages as the keyboard. Internal to the window layer.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/win32/win32.h"

// Which keys the controller currently holds down, so that the stick and the d-pad together
// produce one press and one release per key.
struct GamepadState {
    bool stickHeld[4] = {};  // left, right, up, down from the left stick
    bool padHeld[4] = {};    // the same from the d-pad
};

// Left-stick deflection below this is ignored.
constexpr int GamepadDeadZone = 12000;

// Appends the messages a controller button or axis event stands for: the d-pad and the left stick
// become the cursor keys, A types "p", Start presses Pause and types "p", X "r", Y "n", the left
// shoulder "o", the right shoulder "l", B and Back press Esc.
void TranslateGamepadEvent(const SDL_Event& event, GamepadState& state, HWND window, std::vector<MSG>& out);

// Opens controllers as they are plugged in (device index) and closes them as they go (instance id).
void TrackGamepadHotplug(const SDL_Event& event);
