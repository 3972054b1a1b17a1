// The settings screen, drawn over the title's picture: a line a setting, the chosen one picked with
// up and down and changed with left and right (or Enter and Space). It only edits the settings; the
// shell applies what changed.
#pragma once

#include "app/settings.h"
#include "platform/win32/win32.h"

class CSettingsScreen {
public:
    bool Shown() const { return shown; }
    // Opens at the first line.
    void Show();
    void Hide() { shown = false; }
    // A key pressed while shown; `repeated` when it is the keyboard's auto-repeat, which moves and
    // changes volumes but never flips a switch back and forth. O closes the screen on a fresh press.
    // True when `settings` changed.
    bool OnKeyDown(WPARAM key, bool repeated, Settings& settings);
    // A character while shown: Esc closes the screen on a fresh press.
    void OnChar(WPARAM character, bool repeated);
    // `classic`: the lines classic play overrides are grey; `classicForced`: the command line
    // decides classic, so its own line is grey too.
    void Draw(const Settings& settings, bool classic, bool classicForced) const;

private:
    bool shown = false;
    int chosen = 0;
};
