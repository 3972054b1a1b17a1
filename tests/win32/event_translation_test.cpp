// SDL events become the window messages the game expects, with the lParam bits it reads.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/win32/events.h"
#include "tests/support/case_names.h"

namespace {

// No modifier is put into the event, so a held Alt reaches the translator only as an earlier key
// event, never through keysym.mod. The scancode is looked up from the keycode so that the two
// agree.
SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Each call starts with an empty list, so size checks count the messages of this one event. What
// earlier events left behind lives in t, which is why set-up calls can drop the result.
std::vector<MSG> Translate(EventTranslator& t, const SDL_Event& e) {
    std::vector<MSG> out;
    TranslateSdlEvent(e, t, nullptr, out);
    return out;
}

// Bits of a key message's lParam. The unsigned 1u matters for bit 31, which a signed int cannot
// hold as a positive value.
constexpr DWORD AltBit = 1u << 29, PreviousBit = 1u << 30, ReleaseBit = 1u << 31;

// One row replays before through a new translator and then checks the single message that event
// gives.
struct KeyCase {
    // Shown in failures and turned into the test's name by TestNameFrom, since gtest takes no
    // spaces there. Two rows of one table must not end up with the same name.
    const char* what;
    std::vector<SDL_Event> before;
    SDL_Event event;
    UINT message;
    WPARAM vk;
    DWORD bitsSet;
    // A bit named in neither mask goes unchecked: the letter row says nothing of PreviousBit or
    // ReleaseBit.
    DWORD bitsClear;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of KeyCase.
// Without it a failure would print the raw bytes of the row.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

class KeyMessages : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyMessages, CarryTheRightMessageAndBits) {
    const KeyCase& c = GetParam();
    EventTranslator t;
    // Only the state these leave in t counts, such as which keys are down; their messages are not
    // checked.
    for (const SDL_Event& e : c.before) Translate(t, e);
    const auto out = Translate(t, c.event);
    // An assert rather than an expect, because the lines below read out[0], which an empty result
    // does not have.
    ASSERT_EQ(out.size(), 1u) << c.what;
    EXPECT_EQ(out[0].message, c.message) << c.what;
    EXPECT_EQ(out[0].wParam, c.vk) << c.what;
    // LPARAM is signed and as wide as a pointer. Narrowing it to a DWORD keeps the low 32 bits, so
    // a set bit 31 is compared as a plain bit and not as a sign.
    const DWORD bits = static_cast<DWORD>(out[0].lParam);
    // Comparing with the whole mask demands every bit in it. For the release row the mask is
    // 0xC0000000, and a message with only one of the two bits fails.
    EXPECT_EQ(bits & c.bitsSet, c.bitsSet) << c.what;
    EXPECT_EQ(bits & c.bitsClear, 0u) << c.what;
    // The low 16 bits hold the repeat count, which stays 1 even for the auto-repeat row: a held
    // key gives one message per event and no growing count.
    EXPECT_EQ(bits & 0xFFFF, 1u) << c.what << ": repeat count";
}

// The Alt rows fix two separate things, the SYS form of the message and AltBit. With Alt down,
// Enter gives WM_SYSKEYDOWN with the bit set. If Alt goes up before Enter does, Enter's release is
// still WM_SYSKEYUP, matching its press, but AltBit is clear because Alt is no longer held. If Alt
// was pressed and released before an Enter release with no recorded press, the message is a plain
// WM_KEYUP. A translator that looked only at the present Alt state would fail the last row.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyMessages,
    testing::Values(
        KeyCase{
            "first press", {}, Key(SDL_KEYDOWN, SDLK_LEFT), WM_KEYDOWN, VK_LEFT, 0, PreviousBit | ReleaseBit | AltBit},
        KeyCase{"auto-repeat",
                {Key(SDL_KEYDOWN, SDLK_LEFT)},
                Key(SDL_KEYDOWN, SDLK_LEFT, true),
                WM_KEYDOWN,
                VK_LEFT,
                PreviousBit,
                ReleaseBit},
        KeyCase{"release",
                {Key(SDL_KEYDOWN, SDLK_UP)},
                Key(SDL_KEYUP, SDLK_UP),
                WM_KEYUP,
                VK_UP,
                PreviousBit | ReleaseBit,
                AltBit},
        KeyCase{"letter", {}, Key(SDL_KEYDOWN, SDLK_p), WM_KEYDOWN, 'P', 0, AltBit},
        KeyCase{"enter without alt", {}, Key(SDL_KEYDOWN, SDLK_RETURN), WM_KEYDOWN, VK_RETURN, 0, AltBit},
        KeyCase{"alt itself", {}, Key(SDL_KEYDOWN, SDLK_LALT), WM_SYSKEYDOWN, VK_MENU, AltBit, ReleaseBit},
        KeyCase{"enter with alt",
                {Key(SDL_KEYDOWN, SDLK_LALT)},
                Key(SDL_KEYDOWN, SDLK_RETURN),
                WM_SYSKEYDOWN,
                VK_RETURN,
                AltBit,
                ReleaseBit},
        KeyCase{"enter released with alt",
                {Key(SDL_KEYDOWN, SDLK_LALT), Key(SDL_KEYDOWN, SDLK_RETURN)},
                Key(SDL_KEYUP, SDLK_RETURN),
                WM_SYSKEYUP,
                VK_RETURN,
                AltBit | ReleaseBit | PreviousBit,
                0},
        KeyCase{"enter pressed and released after alt",
                {Key(SDL_KEYDOWN, SDLK_LALT), Key(SDL_KEYUP, SDLK_LALT)},
                Key(SDL_KEYUP, SDLK_RETURN),
                WM_KEYUP,
                VK_RETURN,
                ReleaseBit,
                AltBit},
        KeyCase{"alt released before enter",
                {Key(SDL_KEYDOWN, SDLK_LALT), Key(SDL_KEYDOWN, SDLK_RETURN), Key(SDL_KEYUP, SDLK_LALT)},
                Key(SDL_KEYUP, SDLK_RETURN),
                WM_SYSKEYUP,
                VK_RETURN,
                ReleaseBit | PreviousBit,
                AltBit}),
    [](const auto& info) { return TestNameFrom(info.param.what); });

// Text arrives as a string, so one event can give several WM_CHAR messages, in string order and
// with the case kept: "pR" gives 'p' and then 'R'.
TEST(TextInput, EachByteBecomesOneCharacterUnlessAltIsHeld) {
    EventTranslator t;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text field is a fixed array inside the event. SDL_strlcpy stays within its size and ends
    // it with a zero.
    SDL_strlcpy(text.text.text, "pR", sizeof text.text.text);
    auto out = Translate(t, text);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].message, static_cast<UINT>(WM_CHAR));
    EXPECT_EQ(out[0].wParam, WPARAM{'p'});
    EXPECT_EQ(out[1].wParam, WPARAM{'R'});

    // The same text event goes through the same translator again, so the Alt press is the only
    // thing that differs between two characters and none.
    Translate(t, Key(SDL_KEYDOWN, SDLK_LALT));
    EXPECT_TRUE(Translate(t, text).empty());
}

// Text longer than the event's array is cut to fit, so keep it short.
SDL_Event Text(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}

struct TypedCase {
    const char* what;
    std::vector<SDL_Event> before;  // translated first; the text "n" comes right after them
    bool repeat;                    // whether the character carries the previous-state bit
};
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.what; }

class TypedCharacters : public testing::TestWithParam<TypedCase> {};

// The character a held key types again and again is marked as a repeat, as Windows marks it, so
// the game can act on the first press only.
TEST_P(TypedCharacters, CarryTheRepeatBitOfTheKeyThatTypedThem) {
    EventTranslator t;
    // The presses, releases and texts must go through the translator that gets the final "n",
    // because the repeat mark depends on the events before it.
    for (const SDL_Event& e : GetParam().before) Translate(t, e);
    const auto out = Translate(t, Text("n"));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].message, static_cast<UINT>(WM_CHAR));
    EXPECT_EQ(out[0].wParam, WPARAM{'n'});
    const DWORD bits = static_cast<DWORD>(out[0].lParam);
    // The masked value is 0x40000000 or 0, so it is turned into a bool before it is compared with
    // one.
    EXPECT_EQ((bits & PreviousBit) != 0, GetParam().repeat);
    // A character belongs to a press, so the release bit stays clear even when a key-up came just
    // before the text.
    EXPECT_EQ(bits & ReleaseBit, 0u);
    EXPECT_EQ(bits & 0xFFFF, 1u) << "repeat count";
}

// The mark comes from tracked key state as well as SDL's repeat flag: two presses of n with no
// release between them count as a repeat although neither event has the flag. It belongs to one
// character and is used up by it. In the last row the held w marks its own text, and the "n" that
// follows is unmarked. A held Up key types nothing, so its repeat must not pass to the next text,
// and a release clears a mark still waiting.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedCharacters,
    testing::Values(TypedCase{"first press", {Key(SDL_KEYDOWN, SDLK_n)}, false},
                    TypedCase{"auto-repeat", {Key(SDL_KEYDOWN, SDLK_n), Key(SDL_KEYDOWN, SDLK_n, true)}, true},
                    TypedCase{
                        "second press without a release", {Key(SDL_KEYDOWN, SDLK_n), Key(SDL_KEYDOWN, SDLK_n)}, true},
                    TypedCase{"press after a release",
                              {Key(SDL_KEYDOWN, SDLK_n), Key(SDL_KEYUP, SDLK_n), Key(SDL_KEYDOWN, SDLK_n)},
                              false},
                    TypedCase{"text on its own", {}, false},
                    TypedCase{"text after a held key that types nothing",
                              {Key(SDL_KEYDOWN, SDLK_UP), Key(SDL_KEYDOWN, SDLK_UP, true)},
                              false},
                    TypedCase{"text after the held key's release",
                              {Key(SDL_KEYDOWN, SDLK_n), Key(SDL_KEYDOWN, SDLK_n, true), Key(SDL_KEYUP, SDLK_n)},
                              false},
                    TypedCase{"a second text after one press",
                              {Key(SDL_KEYDOWN, SDLK_w), Key(SDL_KEYDOWN, SDLK_w, true), Text("w")},
                              false}),
    [](const auto& info) { return TestNameFrom(info.param.what); });

// Zero means that the key yields no control character. It is the answer for 'P' too, as letters
// come in as text events.
TEST(TextInput, ControlCharactersComeFromTheirKeys) {
    const std::pair<WPARAM, WPARAM> table[] = {{VK_ESCAPE, 27}, {VK_RETURN, 13}, {VK_BACK, 8},
                                               {VK_TAB, 9},     {VK_LEFT, 0},    {'P', 0}};
    for (auto [vk, character] : table) EXPECT_EQ(ControlCharacterForKey(vk), character) << vk;
}

TEST(Mouse, CoordinatesAndButtonsReachTheMessages) {
    EventTranslator t;
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.clicks = 1;
    down.button.x = 700;
    down.button.y = 20;
    auto out = Translate(t, down);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
    // The button mask already includes the button whose press is being reported.
    EXPECT_EQ(out[0].wParam, WPARAM{MK_LBUTTON});
    EXPECT_EQ(GET_X_LPARAM(out[0].lParam), 700);
    // The position is packed with y in the high word and x in the low one: (700, 20) becomes 20 *
    // 65536 + 700 = 1311420.
    EXPECT_EQ(GET_Y_LPARAM(out[0].lParam), 20);

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = -5;  // outside the client area, to the left
    move.motion.y = 300;
    // The motion event is given no button state, so MK_LBUTTON here has to come from the press
    // that t saw above. A new translator would not do.
    out = Translate(t, move);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].message, static_cast<UINT>(WM_MOUSEMOVE));
    EXPECT_EQ(out[0].wParam, WPARAM{MK_LBUTTON}) << "the button is still held";
    // -5 is stored as the low word 0xFFFB. GET_X_LPARAM reads it back as signed, where LOWORD
    // would give 65531.
    EXPECT_EQ(GET_X_LPARAM(out[0].lParam), -5);
}

// Several notches in one event stay one message with a larger delta: 2 gives a single 240, not two
// of 120.
TEST(Mouse, WheelNotchesAreMultiplesOf120) {
    for (int notches : {1, 2, -1}) {
        EventTranslator t;
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.y = notches;
        const auto out = Translate(t, wheel);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].message, static_cast<UINT>(WM_MOUSEWHEEL));
        // The delta is the signed high word of wParam, so the -1 case must come back as -120 and
        // not as a large positive number.
        EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(out[0].wParam), notches * 120);
    }
}

// For a size change data1 and data2 are the width and height; callers testing other events can
// leave them out.
SDL_Event WindowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

// The shell pauses on losing focus and on minimising, and remembers the size the window is given.
TEST(Window, FocusMinimisingAndSizingBecomeTheirMessages) {
    const struct {
        Uint8 event;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    } table[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, WM_KILLFOCUS, 0, 0},
        {SDL_WINDOWEVENT_FOCUS_GAINED, WM_SETFOCUS, 0, 0},
        {SDL_WINDOWEVENT_MINIMIZED, WM_SIZE, SIZE_MINIMIZED, 0},
        {SDL_WINDOWEVENT_SIZE_CHANGED, WM_SIZE, SIZE_RESTORED, MAKELPARAM(800, 600)},
    };
    for (const auto& row : table) {
        EventTranslator t;
        // Each row is sent 800 and 600, also those that carry no size. The minimised row expects
        // an lParam of 0, so the numbers must not leak into it, while the size row packs them as
        // 600 * 65536 + 800.
        const auto out = Translate(t, WindowEvent(row.event, 800, 600));
        // Without the int the Uint8 would be printed as a character.
        ASSERT_EQ(out.size(), 1u) << int(row.event);
        EXPECT_EQ(out[0].message, row.message) << int(row.event);
        EXPECT_EQ(out[0].wParam, row.wParam) << int(row.event);
        EXPECT_EQ(out[0].lParam, row.lParam) << int(row.event);
    }
}

// The main '=' and '+' share one virtual key, while the keypad's plus and minus keep codes of
// their own.
TEST(Keys, TheShellsKeysHaveTheirCodes) {
    const std::pair<SDL_Keycode, WPARAM> table[] = {
        {SDLK_PAUSE, VK_PAUSE},     {SDLK_m, 'M'},
        {SDLK_MINUS, VK_OEM_MINUS}, {SDLK_EQUALS, VK_OEM_PLUS},
        {SDLK_PLUS, VK_OEM_PLUS},   {SDLK_KP_MINUS, VK_SUBTRACT},
        {SDLK_KP_PLUS, VK_ADD},
    };
    for (const auto& [sym, vk] : table) EXPECT_EQ(VirtualKeyFromSdl(sym), vk) << SDL_GetKeyName(sym);
}

TEST(Window, CloseBoxBecomesWmClose) {
    EventTranslator t;
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    const auto out = Translate(t, close);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].message, static_cast<UINT>(WM_CLOSE));
}

}  // namespace
