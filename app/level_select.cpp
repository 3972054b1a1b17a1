#include "app/level_select.h"

#include <algorithm>
#include <cstdio>

#include "app/application.h"
#include "app/editor/editor_state.h"
#include "app/field_size.h"
#include "app/hud.h"
#include "app/level_hash.h"
#include "app/shadowed_text.h"
#include "platform/host/files.h"
#include "states/backdrop.h"
#include "states/level_limit.h"
#include "states/menu_state.h"
#include "states/play_state.h"

namespace {

constexpr D3DCOLOR White = 0xFFFFFFFF;
constexpr D3DCOLOR ChosenColour = 0xFFFFD040;
constexpr D3DCOLOR Locked = 0xFF707070;
// The list stands on a panel, clear of the backdrop's planets.
constexpr D3DCOLOR Panel = 0xFF0C0C18;
constexpr int PanelLeft = 160, PanelTop = 90, PanelWidth = FieldWidth - 2 * PanelLeft, PanelHeight = 600;
constexpr int TitleTop = 110;
constexpr int FirstRowTop = 190;
constexpr int RowHeight = 46;
constexpr int NumberLeft = 200, NameLeft = 330, TimeRight = 824;

// The "Name=" line of the level's file, without reading the rest as a level.
std::string LevelName(int level) {
    FILE* file = OpenDataFile(("data/level" + std::to_string(level) + ".txt").c_str(), "rb");
    if (!file) return "";
    char line[256];
    std::string name;
    while (name.empty() && std::fgets(line, sizeof line, file)) {
        std::string text = line;
        if (text.compare(0, 5, "Name=") != 0) continue;
        name = text.substr(5);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    }
    std::fclose(file);
    return name;
}

}  // namespace

CLevelSelect::CLevelSelect(int reached) : chosen(std::clamp(reached, 1, LastLevel)) {
    BuildBackdrop(backdrop);
    for (int level = 1; level <= LastLevel; ++level) {
        Row row{"", "", level > chosen};
        if (!row.locked) {
            row.name = LevelName(level);
            if (const auto best = g_App.shell.files.records.Best(LevelFileHash(level)))
                row.best = FormatLevelTime(*best);
        }
        rows.push_back(row);
    }
}

void CLevelSelect::Display(IDirect3DDevice8* device) {
    SetScreenRenderStates(device);
    backdrop.Display(device);
    g_App.DrawFilledRect(PanelLeft, PanelTop, PanelWidth, PanelHeight, Panel, 0, 0, 0);
    PrintShadowed(FieldWidth / 2, TitleTop, "CHOOSE A LEVEL", White);
    for (int level = 1; level <= LastLevel; ++level) {
        const Row& row = rows[static_cast<size_t>(level - 1)];
        const int top = FirstRowTop + (level - 1) * RowHeight;
        const D3DCOLOR colour = row.locked ? Locked : level == chosen ? ChosenColour : White;
        g_App.PrintText(NumberLeft, top, ("LEVEL " + std::to_string(level)).c_str(), colour);
        g_App.PrintText(NameLeft, top, row.locked ? "LOCKED" : row.name.c_str(), colour);
        if (!row.best.empty()) g_App.PrintTextRight(TimeRight, top, row.best.c_str(), colour);
    }
    const int hintTop = FirstRowTop + LastLevel * RowHeight + 20;
    g_App.PrintTextCentered(FieldWidth / 2, hintTop, "ENTER PLAY   W WATCH THE BEST RUN", White, false);
    g_App.PrintTextCentered(FieldWidth / 2, hintTop + 30, "E EDIT A COPY   ESC BACK", White, false);
}

void CLevelSelect::OnKeyDown(int key) {
    const int reached =
        static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const Row& r) { return !r.locked; }));
    if (key == VK_UP) chosen = chosen > 1 ? chosen - 1 : reached;
    if (key == VK_DOWN) chosen = chosen < reached ? chosen + 1 : 1;
}

void CLevelSelect::OnChar(int character) {
    // A pad's X types "r".
    if (character == 'w' || character == 'r')
        g_App.shell.WatchBest(chosen);
    else if (character == 13 || character == 'p')
        g_App.SetNextState(new CGSGame(chosen));
    else if (character == 'e')
        g_App.SetNextState(EditCopyOfLevel(chosen));
    else if (character == EscapeCharacter)
        g_App.SetNextState(new CGSMenu());
}
