// The settings screen's lines, its keys and its picture.
#include "app/settings_screen.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "app/application.h"
#include "app/field_size.h"

namespace {

// A line is a volume in per cent or a switch.
struct Line {
    // One of `volume` and `toggle` is set and the other null. ValueText and Change test `volume`
    // first and then use `toggle` unchecked, so a line with neither would dereference null.
    const char* label;
    int Settings::*volume;
    bool Settings::*toggle;
    bool classicOverrides;  // classic play leaves it off whatever it says
};

// The order here is the order on the screen, and `chosen` is an index into it.
constexpr Line Lines[] = {
    {"MASTER VOLUME", &Settings::volume, nullptr, false},
    {"MUSIC VOLUME", &Settings::music, nullptr, false},
    {"EFFECTS VOLUME", &Settings::effects, nullptr, false},
    {"MUTE", nullptr, &Settings::muted, false},
    {"FULLSCREEN", nullptr, &Settings::fullscreen, false},
    {"AUTO-PAUSE", nullptr, &Settings::autopause, true},
    {"HEADS-UP LINE", nullptr, &Settings::hud, true},
    {"COLOUR MARKS", nullptr, &Settings::marks, true},
    {"GHOST", nullptr, &Settings::ghost, true},
    {"CLASSIC", nullptr, &Settings::classic, false},
};
constexpr int LineCount = static_cast<int>(std::size(Lines));

// The height fits ten lines: the last text starts at 282 + 10 * 36 + 8 + 36 = 686, above the
// bottom at 726. An eleventh line would move it to 722, so PanelBottom has to grow with the table.
constexpr int PanelLeft = 232, PanelRight = 792, PanelTop = 220, PanelBottom = 726;
constexpr int LabelX = 262, ValueX = 762;
constexpr int FirstLineY = 282, LineStep = 36;
constexpr D3DCOLOR Panel = 0xFF0C1430, Frame = 0xFF5878A8, ChosenBar = 0xFF22386A;
constexpr D3DCOLOR White = 0xFFFFFFFF, Chosen = 0xFFFFE040, Grey = 0xFF787878;

// Classic play the command line asks for is on, whatever the settings say.
std::string ValueText(const Line& line, const Settings& settings, bool classicForced) {
    if (line.volume) return std::to_string(settings.*line.volume) + "%";
    // Only the shown value is forced; the stored setting keeps what the player chose.
    const bool forced = classicForced && line.toggle == &Settings::classic;
    return forced || settings.*line.toggle ? "ON" : "OFF";
}

// A volume steps within 0..100 and, as the volume keys do, turns mute off; a switch flips.
bool Change(const Line& line, int direction, bool repeated, Settings& settings) {
    if (line.volume) {
        int& volume = settings.*line.volume;
        const int next = std::clamp(volume + direction * Settings::VolumeStep, 0, 100);
        // At either end nothing changes, mute included: a step up from 100 leaves a muted game
        // muted.
        if (next == volume) return false;
        volume = next;
        settings.muted = false;
        return true;
    }
    // A held key goes on stepping a volume, but would flip a switch back and forth.
    if (repeated) return false;
    settings.*line.toggle = !(settings.*line.toggle);
    return true;
}

// The bars are two pixels thick and lie inside the given edges, so the frame stays within the
// panel.
void Outline(int left, int top, int right, int bottom, D3DCOLOR colour) {
    g_App.DrawFilledRect(left, top, right - left, 2, colour, 0, 0, 0);
    g_App.DrawFilledRect(left, bottom - 2, right - left, 2, colour, 0, 0, 0);
    g_App.DrawFilledRect(left, top, 2, bottom - top, colour, 0, 0, 0);
    g_App.DrawFilledRect(right - 2, top, 2, bottom - top, colour, 0, 0, 0);
}

}  // namespace

void CSettingsScreen::Show() {
    shown = true;
    chosen = 0;
}

// True only when a setting changed; moving the choice or closing the screen gives false.
bool CSettingsScreen::OnKeyDown(WPARAM key, bool repeated, Settings& settings) {
    switch (key) {
    case VK_UP: chosen = (chosen + LineCount - 1) % LineCount; return false;
    case VK_DOWN: chosen = (chosen + 1) % LineCount; return false;
    case VK_LEFT: return Change(Lines[chosen], -1, repeated, settings);
    case VK_RIGHT:
    case VK_RETURN:
    case VK_SPACE: return Change(Lines[chosen], +1, repeated, settings);
    // A fresh press closes the screen; the repeats of a key still held leave it as it is.
    case 'O': shown = shown && repeated; return false;
    default: return false;
    }
}

// Esc closes on its character, which comes after the key: closed on the key, the screen would let
// the character through to the title, which would quit.
void CSettingsScreen::OnChar(WPARAM character, bool repeated) {
    if (character == EscapeCharacter && !repeated) shown = false;
}

void CSettingsScreen::Draw(const Settings& settings, bool classic, bool classicForced) const {
    // Drawn from back to front: the panel first, then for each line its bar before its text, or
    // the bar would cover the words.
    g_App.DrawFilledRect(PanelLeft, PanelTop, PanelRight - PanelLeft, PanelBottom - PanelTop, Panel, 0, 0, 0);
    Outline(PanelLeft, PanelTop, PanelRight, PanelBottom, Frame);
    g_App.PrintTextCentered(FieldWidth / 2, PanelTop + 16, "SETTINGS", White, false);
    for (int i = 0; i < LineCount; ++i) {
        const Line& line = Lines[i];
        const int y = FirstLineY + i * LineStep;
        // CLASSIC itself greys only when it is forced, since otherwise it is the switch that leads
        // out of classic play.
        const bool grey = (classic && line.classicOverrides) || (classicForced && line.toggle == &Settings::classic);
        if (i == chosen)
            g_App.DrawFilledRect(PanelLeft + 12, y - 1, PanelRight - PanelLeft - 24, 34, ChosenBar, 0, 0, 0);
        // Grey wins over the chosen colour, so on a grey line the bar alone shows the choice.
        const D3DCOLOR colour = grey ? Grey : i == chosen ? Chosen : White;
        g_App.PrintText(LabelX, y, line.label, colour);
        g_App.PrintTextRight(ValueX, y, ValueText(line, settings, classicForced).c_str(), colour);
    }
    // With ten lines this is 650. The key help keeps its place one step lower whether or not the
    // classic note is drawn.
    const int below = FirstLineY + LineCount * LineStep + 8;
    if (classic) g_App.PrintTextCentered(FieldWidth / 2, below, "GREY LINES STAY OFF IN CLASSIC PLAY", Grey, false);
    g_App.PrintTextCentered(FieldWidth / 2, below + LineStep, "UP DOWN CHOOSE  LEFT RIGHT CHANGE  ESC BACK", White,
                            false);
}
