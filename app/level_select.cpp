/*
 * Fills a list of rows from one level set at a time and turns keys into a choice among them.
 * ShowSet does the reading: it first puts the set in play, then takes texts, names and records
 * through it, so the list and whatever follows agree on the files. Display draws from those rows
 * without reading files, OnKeyDown moves the choice or turns to another set, and OnChar acts on
 * the chosen level.
 */
#include "app/level_select.h"

#include <algorithm>

#include "app/application.h"
#include "app/editor/editor_state.h"
#include "app/field_size.h"
#include "app/hud.h"
#include "app/level_hash.h"
#include "app/shadowed_text.h"
#include "states/backdrop.h"
#include "states/level_limit.h"
#include "states/menu_state.h"
#include "states/play_state.h"
#include "world/level_grammar.h"

namespace {

constexpr D3DCOLOR White = 0xFFFFFFFF;
constexpr D3DCOLOR ChosenColour = 0xFFFFD040;
constexpr D3DCOLOR Locked = 0xFF707070;
// The list stands on a panel, clear of the backdrop's planets.
constexpr D3DCOLOR Panel = 0xFF0C0C18;
constexpr int PanelLeft = 160, PanelTop = 90, PanelWidth = FieldWidth - 2 * PanelLeft, PanelHeight = 600;
constexpr int TitleTop = 110, SetTop = 150;
constexpr int FirstRowTop = 190;
constexpr int RowHeight = 46;
constexpr int RowsShown = 9;
constexpr int NumberLeft = 200, NameLeft = 330, TimeRight = 824;

// The name play shows for a level of this text.
std::string NameOf(const std::string& text) {
    std::string name;
    // A later Name entry replaces an earlier one; without one the name stays empty.
    for (const Entry& entry : ReadEntries(text))
        if (entry.key == "Name") name = LevelName(entry.value);
    return name;
}

}  // namespace

// The body's ShowSet call needs the clamped member, not the parameter of the same name, hence
// this-> here; reached is declared before chosen, so it is set first.
CLevelSelect::CLevelSelect(int reached) : reached(std::clamp(reached, 1, LastLevel)), chosen(this->reached) {
    BuildBackdrop(backdrop);
    // A default LevelSet has no files and so is the shipped one. It must stand at index 0, which
    // the ShowSet call below opens.
    sets.push_back(LevelSet());
    if (const auto folder = g_App.shell.files.LevelSetsFolder(); !folder.empty())
        for (LevelSet& set : PlayerLevelSets(folder)) sets.push_back(std::move(set));
    ShowSet(0);
}

void CLevelSelect::ShowSet(size_t index) {
    shown = index;
    const LevelSet& set = sets[shown];
    // The level files below are read through the set in play, and what follows the select plays it;
    // the title, when it comes back, plays the set it played before.
    g_App.shell.PlaySetUntilTheTitle(set);
    rows.clear();
    for (int level = 1; level <= set.LastLevel(); ++level) {
        // Player sets lock nothing. A locked level's file is not read, so its name and time stay
        // empty.
        Row row{"", "", set.Shipped() && level > reached};
        if (!row.locked) {
            const std::string text = LevelFileText(level);
            row.name = NameOf(text);
            if (const auto best = g_App.shell.files.records.Best(ContentHash(text))) row.best = FormatLevelTime(*best);
        }
        rows.push_back(row);
    }
    chosen = set.Shipped() ? reached : 1;
}

void CLevelSelect::Display(IDirect3DDevice8* device) {
    SetScreenRenderStates(device);
    backdrop.Display(device);
    g_App.DrawFilledRect(PanelLeft, PanelTop, PanelWidth, PanelHeight, Panel, 0, 0, 0);
    PrintShadowed(FieldWidth / 2, TitleTop, "CHOOSE A LEVEL", White);
    if (sets.size() > 1) g_App.PrintTextCentered(FieldWidth / 2, SetTop, sets[shown].name.c_str(), ChosenColour, false);
    // A set longer than the panel scrolls with the chosen level.
    const int count = static_cast<int>(rows.size());
    // Keeps the chosen level on the fifth line where it can: of 20 levels with 12 chosen, first is
    // 7 and levels 8 to 16 show; with 20 chosen it stops at 11, showing 12 to 20. The max keeps
    // the upper bound from going below zero for a short set, which clamp does not allow.
    const int first = std::clamp(chosen - (RowsShown + 1) / 2, 0, std::max(0, count - RowsShown));
    for (int level = first + 1; level <= std::min(count, first + RowsShown); ++level) {
        const Row& row = rows[static_cast<size_t>(level - 1)];
        const int top = FirstRowTop + (level - 1 - first) * RowHeight;
        const D3DCOLOR colour = row.locked ? Locked : level == chosen ? ChosenColour : White;
        g_App.PrintText(NumberLeft, top, ("LEVEL " + std::to_string(level)).c_str(), colour);
        g_App.PrintText(NameLeft, top, row.locked ? "LOCKED" : row.name.c_str(), colour);
        if (!row.best.empty()) g_App.PrintTextRight(TimeRight, top, row.best.c_str(), colour);
    }
    const int hintTop = FirstRowTop + RowsShown * RowHeight + 20;
    g_App.PrintTextCentered(FieldWidth / 2, hintTop, "ENTER PLAY   W WATCH THE BEST RUN", White, false);
    g_App.PrintTextCentered(
        FieldWidth / 2, hintTop + 30,
        sets.size() > 1 ? "E EDIT A COPY   LEFT RIGHT OTHER SETS   ESC BACK" : "E EDIT A COPY   ESC BACK", White,
        false);
}

void CLevelSelect::OnKeyDown(int key) {
    // Locked rows come after all the open ones, so the count of open rows is also the number of
    // the last open level, where Up from level 1 lands.
    const int open = static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const Row& r) { return !r.locked; }));
    if (key == VK_UP) chosen = chosen > 1 ? chosen - 1 : open;
    if (key == VK_DOWN) chosen = chosen < open ? chosen + 1 : 1;
    // Left adds size - 1 because the index is unsigned and cannot go below zero: with three sets,
    // Left from 0 gives (0 + 2) % 3 = 2.
    if (sets.size() > 1 && (key == VK_LEFT || key == VK_RIGHT))
        ShowSet((shown + (key == VK_RIGHT ? 1 : sets.size() - 1)) % sets.size());
}

// No lock is checked here: ShowSet and OnKeyDown keep the choice between 1 and the last open
// level.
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
