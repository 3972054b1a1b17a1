// A controller drives the same messages as the keyboard.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/win32/events.h"

namespace {

// The type alone tells a press from a release; cbutton.state is left unset.
SDL_Event Button(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = button;
    return e;
}

SDL_Event Axis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

// MSG has no equality operator, so each message is cut down to its number and wParam. The vectors
// can then be compared whole, which checks count and order too; lParam is not looked at.
std::vector<std::pair<UINT, WPARAM>> Translate(EventTranslator& t, const SDL_Event& e) {
    std::vector<MSG> out;
    TranslateSdlEvent(e, t, nullptr, out);
    std::vector<std::pair<UINT, WPARAM>> messages;
    for (const MSG& m : out) messages.push_back({m.message, m.wParam});
    return messages;
}

using Messages = std::vector<std::pair<UINT, WPARAM>>;

// A button may stand for a key, a character or both, and only the key part has a release. X gives
// the key 'R' and the character 'r' on press and one WM_KEYUP on release. A gives only a
// character, so letting it go sends nothing.
TEST(Gamepad, FaceButtonsTypeTheGameLetters) {
    const struct {
        Uint8 button;
        Messages press;
        Messages release;
    } table[] = {
        {SDL_CONTROLLER_BUTTON_A, {{WM_CHAR, 'p'}}, {}},
        {SDL_CONTROLLER_BUTTON_START, {{WM_KEYDOWN, VK_PAUSE}, {WM_CHAR, 'p'}}, {{WM_KEYUP, VK_PAUSE}}},
        {SDL_CONTROLLER_BUTTON_X, {{WM_KEYDOWN, 'R'}, {WM_CHAR, 'r'}}, {{WM_KEYUP, 'R'}}},
        {SDL_CONTROLLER_BUTTON_Y, {{WM_KEYDOWN, 'N'}, {WM_CHAR, 'n'}}, {{WM_KEYUP, 'N'}}},
        {SDL_CONTROLLER_BUTTON_B, {{WM_KEYDOWN, VK_ESCAPE}}, {{WM_KEYUP, VK_ESCAPE}}},
        {SDL_CONTROLLER_BUTTON_BACK, {{WM_KEYDOWN, VK_ESCAPE}}, {{WM_KEYUP, VK_ESCAPE}}},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {{WM_KEYDOWN, 'O'}, {WM_CHAR, 'o'}}, {{WM_KEYUP, 'O'}}},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {{WM_KEYDOWN, 'L'}, {WM_CHAR, 'l'}}, {{WM_KEYUP, 'L'}}},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, {}, {}},
    };
    for (const auto& row : table) {
        EventTranslator t;
        EXPECT_EQ(Translate(t, Button(row.button, true)), row.press) << int(row.button);
        // The release follows its press in the same translator, as a key-up is owed only for a key
        // that is down.
        EXPECT_EQ(Translate(t, Button(row.button, false)), row.release) << int(row.button);
    }
}

// The steps share one translator and their order matters. A value exactly at the dead zone's edge
// still counts as centred. Swinging from -30000 to 30000 in one event must release Left before it
// presses Right, so that both are never down together. On the vertical axis negative is up.
TEST(Gamepad, StickBeyondTheDeadZoneHoldsACursorKey) {
    EventTranslator t;
    EXPECT_TRUE(Translate(t, Axis(SDL_CONTROLLER_AXIS_LEFTX, -GamepadDeadZone)).empty()) << "inside the dead zone";
    EXPECT_EQ(Translate(t, Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000)), (Messages{{WM_KEYDOWN, VK_LEFT}}));
    EXPECT_TRUE(Translate(t, Axis(SDL_CONTROLLER_AXIS_LEFTX, -31000)).empty()) << "still held: no repeat";
    EXPECT_EQ(Translate(t, Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000)),
              (Messages{{WM_KEYUP, VK_LEFT}, {WM_KEYDOWN, VK_RIGHT}}));
    EXPECT_EQ(Translate(t, Axis(SDL_CONTROLLER_AXIS_LEFTX, 0)), (Messages{{WM_KEYUP, VK_RIGHT}}));
    EXPECT_EQ(Translate(t, Axis(SDL_CONTROLLER_AXIS_LEFTY, -20000)), (Messages{{WM_KEYDOWN, VK_UP}}));
}

// The d-pad and the stick are two holders of one key. The first to press sends the key-down and
// the last to let go sends the key-up; what happens in between is silent.
TEST(Gamepad, DpadAndStickTogetherPressAndReleaseOnce) {
    EventTranslator t;
    EXPECT_EQ(Translate(t, Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true)), (Messages{{WM_KEYDOWN, VK_UP}}));
    EXPECT_TRUE(Translate(t, Axis(SDL_CONTROLLER_AXIS_LEFTY, -30000)).empty());
    EXPECT_TRUE(Translate(t, Button(SDL_CONTROLLER_BUTTON_DPAD_UP, false)).empty()) << "the stick still holds it";
    EXPECT_EQ(Translate(t, Axis(SDL_CONTROLLER_AXIS_LEFTY, 0)), (Messages{{WM_KEYUP, VK_UP}}));
}

// The pause line names Start only while a controller is plugged in.
TEST(Gamepad, ConnectedWhileAControllerIsPluggedIn) {
    // Joystick calls need the subsystem running, so nothing below makes sense if this fails.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    // This first answer holds only on a machine with no controller of its own plugged in.
    EXPECT_FALSE(GamepadConnected());
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    // The type and the full counts of axes and buttons let SDL treat the virtual joystick as a
    // game controller and not as a bare joystick.
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    // The result is a device index, or negative on failure; the detach below needs the same index.
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    EXPECT_TRUE(GamepadConnected());
    SDL_JoystickDetachVirtual(device);
    EXPECT_FALSE(GamepadConnected());
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
