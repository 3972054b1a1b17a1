// The window procedure: input state kept in g_App and calls forwarded to the current state.
#include <gtest/gtest.h>

#include "app/application.h"
#include "platform/host/harness.h"
#include "tests/app/recording_state.h"
#include "tests/support/case_names.h"

namespace {

class HandleMessageTest : public testing::Test {
protected:
    // g_App holds a bare pointer to the state, and the state writes into this fixture's log.
    void SetUp() override { g_App.currentState = new RecordingState(&log); }
    // There is no Run here to dispose of the state, so the fixture does it. A test may have set
    // the pointer to null already, and deleting null does nothing.
    void TearDown() override {
        delete g_App.currentState;
        g_App.currentState = nullptr;
    }
    // The log is emptied first, so an expectation after Send sees the calls of that one message
    // and nothing earlier.
    void Send(UINT message, WPARAM wParam, LPARAM lParam = 0) {
        log.clear();
        g_App.HandleMessage(nullptr, message, wParam, lParam);
    }
    std::vector<std::string> log;
};

TEST_F(HandleMessageTest, KeysSetAndClearTheirFlagsAndReachTheState) {
    Send(WM_KEYDOWN, VK_LEFT);
    EXPECT_TRUE(g_App.keyDown[VK_LEFT]);
    // 37 is the decimal value of VK_LEFT.
    EXPECT_EQ(log, std::vector<std::string>{"state: OnKeyDown 37"});
    Send(WM_KEYUP, VK_LEFT);
    EXPECT_FALSE(g_App.keyDown[VK_LEFT]);
    EXPECT_TRUE(log.empty()) << "key releases are not forwarded";
    Send(WM_CHAR, 27);
    EXPECT_EQ(log, std::vector<std::string>{"state: OnChar 27"});
}

// The orders typed on the keyboard act on a fresh press; a held key's repeats never reach the state.
TEST_F(HandleMessageTest, RepeatedCharactersDoNotReachTheState) {
    // In a key message's lParam the low 16 bits are the repeat count, here 1, and bit 30 says the
    // key was already down. That bit alone tells a held key's repeat from a fresh press.
    constexpr LPARAM Fresh = 1, Repeat = 1 | (1 << 30);
    for (const int character : {EscapeCharacter, int{'p'}, int{'r'}, int{'n'}, int{'c'}}) {
        Send(WM_CHAR, static_cast<WPARAM>(character), Repeat);
        EXPECT_TRUE(log.empty()) << character;
        Send(WM_CHAR, static_cast<WPARAM>(character), Fresh);
        EXPECT_EQ(log, std::vector<std::string>{"state: OnChar " + std::to_string(character)});
    }
    Send(WM_KEYDOWN, VK_UP, Repeat);
    EXPECT_TRUE(g_App.keyDown[VK_UP]) << "a held key is still held";
}

TEST_F(HandleMessageTest, KeyFlagsChangeEvenWithoutAState) {
    // The state goes away in mid-test; the messages below must then find the null pointer and
    // still keep the key flags.
    delete g_App.currentState;
    g_App.currentState = nullptr;
    Send(WM_KEYDOWN, VK_UP);
    EXPECT_TRUE(g_App.keyDown[VK_UP]);
    Send(WM_CHAR, 'p');
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, 120));
    Send(WM_MOUSEMOVE, 0, MAKELPARAM(1, 2));
    EXPECT_TRUE(log.empty());
}

TEST_F(HandleMessageTest, MouseHalvesAreSignExtended) {
    // The coordinates travel as 16-bit halves: -3 is packed as 0xFFFD and would read as 65533
    // without sign extension. The buttons are 1 for the left button plus 4 for Shift, hence the 5
    // in the log.
    Send(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-3, 900));
    EXPECT_EQ(g_App.mouseX, -3);
    EXPECT_EQ(g_App.mouseY, 900);
    EXPECT_EQ(g_App.mouseButtons, static_cast<unsigned>(MK_LBUTTON | MK_SHIFT));
    EXPECT_EQ(log, std::vector<std::string>{"state: OnMouse -3 900 5"});
    // -32768 is the lowest value a signed 16-bit half can hold.
    Send(WM_MOUSEMOVE, 0, MAKELPARAM(40, -32768));
    EXPECT_EQ(g_App.mouseY, -32768);
}

// One wheel message under one scroll setting, with the calls it should cause. A delta of 120 is
// one notch.
struct WheelCase {
    int delta;
    UINT lines;
    int expectedCalls;  // signed: negative for steps of -1
};
// WHEEL_PAGESCROLL is the largest UINT, so it is written in words instead of as a huge number of
// lines.
void PrintTo(const WheelCase& c, std::ostream* os) {
    *os << "delta " << c.delta << " at "
        << (c.lines == WHEEL_PAGESCROLL ? std::string("a page") : std::to_string(c.lines) + " lines");
}

class WheelDispatch : public HandleMessageTest, public testing::WithParamInterface<WheelCase> {};

TEST_P(WheelDispatch, CallsTheStateLinesTimesPerWholeNotch) {
    const WheelCase c = GetParam();
    HarnessSetWheelScrollLines(c.lines);
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, c.delta));
    // The direction is in the step's text and the number of calls in the list's length. With no
    // calls expected the list is empty and the step does not matter.
    const std::string step = c.expectedCalls < 0 ? "state: OnMouseWheel -1" : "state: OnMouseWheel 1";
    EXPECT_EQ(log, std::vector<std::string>(static_cast<size_t>(std::abs(c.expectedCalls)), step));
}

// Partial notches are dropped towards zero: 180 is one whole notch, so 1 * 3 = 3 calls, and -119
// is none. By pages, -240 is two notches of 25 lines, so 50 calls of -1.
INSTANTIATE_TEST_SUITE_P(Table, WheelDispatch,
                         testing::Values(WheelCase{120, 3, 3}, WheelCase{240, 3, 6}, WheelCase{60, 3, 0},
                                         WheelCase{-120, 3, -3}, WheelCase{-119, 3, 0}, WheelCase{180, 3, 3},
                                         WheelCase{120, 0, 0},
                                         // page-wise scrolling is bounded to one page of 25 lines
                                         WheelCase{120, WHEEL_PAGESCROLL, 25}, WheelCase{-240, WHEEL_PAGESCROLL, -50}),
                         ValueName());

// SetNextState owns the request it is given: a later one deletes the one still waiting, while null
// leaves it in place. No loop runs here to install the second state, so the test deletes it and
// clears the pointer.
TEST(SetNextState, NullChangesNothingAndTheLaterRequestWins) {
    std::vector<std::string> log;
    g_App.SetNextState(nullptr);
    EXPECT_EQ(g_App.nextState, nullptr);
    auto* first = new RecordingState(&log, "first");
    auto* second = new RecordingState(&log, "second");
    g_App.SetNextState(first);
    g_App.SetNextState(nullptr);
    EXPECT_EQ(g_App.nextState, first);
    g_App.SetNextState(second);
    EXPECT_EQ(g_App.nextState, second);
    EXPECT_EQ(log, std::vector<std::string>{"first: destroyed"}) << "the replaced request is never installed";
    delete g_App.nextState;
    g_App.nextState = nullptr;
}

TEST_F(HandleMessageTest, F1ShowsAndHidesTheKeysWithoutTheStateSeeingIt) {
    ASSERT_FALSE(g_App.shell.Classic());
    Send(WM_KEYDOWN, VK_F1);
    EXPECT_TRUE(g_App.shell.KeysShown());
    // WM_KEYDOWN carries the key's code, which for a letter is its capital, while WM_CHAR below
    // carries the typed character. Both ways to the state must be closed.
    Send(WM_KEYDOWN, 'R');
    EXPECT_TRUE(log.empty()) << "the keys cover the screen";
    Send(WM_CHAR, 'r');
    EXPECT_TRUE(log.empty());
    // The second F1 also leaves the keys hidden for later tests, since the shell belongs to the
    // global g_App.
    Send(WM_KEYDOWN, VK_F1);
    EXPECT_FALSE(g_App.shell.KeysShown());
    EXPECT_TRUE(log.empty());
}

}  // namespace
