// Every key and pad button the game answers to, screen by screen, in one table: the keys overlay
// (F1 or "?") shows it, and the hint lines over the screens come from beside it. A new key is a
// new line of the table.
#pragma once

#include <span>

struct KeyLine {
    const char* where;  // the screen it works on, as a heading; lines of one screen stand together
    const char* keys;   // on the keyboard
    const char* pad;    // on a game controller; "" for none
    const char* action;
};

std::span<const KeyLine> KeyLines();

// Over the title screen: where the list of keys is.
extern const char* const KeysHint;
// Over the completion screen: the key that leaves it.
extern const char* const LeaveHint;
// Under the pause notice: the key that resumes, the pad's when one is plugged in.
const char* PauseLine(bool gamepadConnected);

// The table on a panel over the middle of the field.
void DrawKeysOverlay();
