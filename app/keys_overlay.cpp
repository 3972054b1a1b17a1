/*
 * Keeps the table of keys and draws it as a panel whose line height follows from the number of
 * rows. The drawing starts a new heading wherever `where` differs from the line before, so the
 * lines of one screen have to stand together.
 */
#include "app/keys_overlay.h"

#include <algorithm>
#include <cstring>

#include "app/application.h"
#include "app/field_size.h"

namespace {

constexpr KeyLine Lines[] = {
    {"EVERYWHERE", "F1  ?", "", "THESE KEYS"},
    {"EVERYWHERE", "M", "", "SOUND OFF OR ON"},
    {"EVERYWHERE", "-  +", "", "VOLUME"},
    {"EVERYWHERE", "ALT+ENTER", "", "FULLSCREEN"},
    {"EVERYWHERE", "ALT+F4", "", "QUIT"},
    {"TITLE", "P", "A  START", "PLAY"},
    {"TITLE", "C", "", "CONTINUE THE SAVED LEVEL"},
    {"TITLE", "L", "RB", "CHOOSE A LEVEL"},
    {"TITLE", "E", "", "LEVEL EDITOR"},
    {"TITLE", "O", "LB", "SETTINGS"},
    {"TITLE", "ESC", "B  BACK", "QUIT"},
    {"PLAY", "LEFT  RIGHT  A  D", "D-PAD  STICK", "TURN"},
    {"PLAY", "UP  DOWN  W  S", "D-PAD  STICK", "THRUST  REVERSE"},
    {"PLAY", "R", "X", "RESTART THE LEVEL"},
    {"PLAY", "N", "Y", "SKIP THE LEVEL"},
    {"PLAY", "PAUSE  P", "START", "PAUSE  PLAY ON"},
    {"PLAY", "ESC", "B  BACK", "TITLE SCREEN"},
    {"COMPLETION", "ESC", "B  BACK", "TITLE SCREEN"},
};

constexpr D3DCOLOR White = 0xFFFFFFFF;
constexpr D3DCOLOR Heading = 0xFFFFD040;
constexpr D3DCOLOR Panel = 0xFF0C0C18;
constexpr D3DCOLOR Rim = 0xFF707080;
// Lines are at most this far apart, and closer when the list would not fit above the heads-up line.
constexpr int LongestLineHeight = 30, PanelBottom = 726;
constexpr int PanelLeft = 96, PanelWidth = FieldWidth - 2 * PanelLeft;
constexpr int KeysColumn = 136, PadColumn = 376, ActionColumn = 576;

}  // namespace

std::span<const KeyLine> KeyLines() { return Lines; }

const char* const KeysHint = "F1 OR ? ALL KEYS";
const char* const LeaveHint = "ESC TITLE SCREEN";

const char* PauseLine(bool gamepadConnected) { return gamepadConnected ? "START TO PLAY ON" : "PAUSE OR P TO PLAY ON"; }

void DrawKeysOverlay() {
    int headings = 0;
    // The || gives 0 or 1, so strcmp's other values cannot spoil the count, and i == 0 keeps the
    // first line from looking at one before it.
    for (size_t i = 0; i < std::size(Lines); ++i) headings += i == 0 || std::strcmp(Lines[i].where, Lines[i - 1].where);
    const int rows = 2 + static_cast<int>(std::size(Lines)) + headings;
    // With 18 lines and 4 headings there are 24 rows: 726 / 25 = 29 is under 30, so the panel is
    // 25 * 29 = 725 high.
    const int lineHeight = std::min(LongestLineHeight, PanelBottom / (rows + 1));
    const int height = (rows + 1) * lineHeight;
    // Centred unless that would reach below PanelBottom: for a height of 725 the centre gives 21,
    // but 726 - 725 = 1 is taken.
    const int top = std::min((FieldHeight - height) / 2, PanelBottom - height);
    // The rim is a rectangle two pixels larger on each side, so it has to be drawn before the
    // panel that covers its middle.
    g_App.DrawFilledRect(PanelLeft - 2, top - 2, PanelWidth + 4, height + 4, Rim, 0, 0, 0);
    g_App.DrawFilledRect(PanelLeft, top, PanelWidth, height, Panel, 0, 0, 0);
    int y = top + lineHeight / 2;
    g_App.PrintText(KeysColumn, y, "KEYS", Heading);
    g_App.PrintText(PadColumn, y, "PAD", Heading);
    g_App.PrintTextRight(PanelLeft + PanelWidth - 40, y, "F1  ?  ESC CLOSE", White);
    for (size_t i = 0; i < std::size(Lines); ++i) {
        const KeyLine& line = Lines[i];
        // The same test as in the count above; if they differed, the rows would no longer fit the
        // panel's height.
        if (i == 0 || std::strcmp(line.where, Lines[i - 1].where)) {
            y += lineHeight;
            g_App.PrintText(KeysColumn - 20, y, line.where, Heading);
        }
        y += lineHeight;
        g_App.PrintText(KeysColumn, y, line.keys, White);
        g_App.PrintText(PadColumn, y, line.pad, White);
        g_App.PrintText(ActionColumn, y, line.action, White);
    }
}
