// Reading the game's state for the report: which screen, and the World of the level in play.
#include "tools/replay/replay_report.h"

#include "app/application.h"
#include "app/level_select.h"
#include "states/done_state.h"
#include "states/menu_state.h"
#include "states/play_state.h"
#include "units/player.h"
#include "units/unit.h"

namespace {

// Adds to the rope count and fills the ship only while it is empty, so it needs a fresh report and
// may run once for each. Dead units still in the cells are passed over.
void DescribeWorld(const World& world, FrameReport& report) {
    report.name = world.name;
    report.planets = world.planetCount;
    report.connected = static_cast<int>(world.connectedPlanets.size());
    for (const auto& [cell, units] : world.cells) {
        for (const Unit* unit : units) {
            if (unit->dead) continue;
            if (unit->kind == 2) ++report.ropes;
            // The first living unit of kind 0 is taken as the ship, and its cable state with it.
            // The cast is not checked at run time: it relies on kind 0 belonging to Player alone.
            if (unit->kind == 0 && !report.ship) {
                const auto* ship = static_cast<const Player*>(unit);
                report.ship = {ship->pos.x, ship->pos.y};
                report.cable = ship->dragging;
            }
        }
    }
}

// One fixed word per reason; the man page lists them.
const char* LossWord(CableLossReason reason) {
    // With no default case, compilers can warn when a new reason has no word here.
    switch (reason) {
    case CableLossReason::CrossedCable: return "cable";
    case CableLossReason::CrossedItself: return "itself";
    case CableLossReason::WrongColour: return "colour";
    case CableLossReason::AlreadyLinked: return "linked";
    case CableLossReason::HitBar: return "bar";
    }
    return "";
}

}  // namespace

// Takes the shell's values first, then the screen's. Fields the current screen does not fill keep
// their defaults, such as level 0 outside a game.
FrameReport TakeFrameReport(long frame) {
    FrameReport report;
    report.frame = frame;
    report.paused = g_App.shell.Paused();
    report.volume = g_App.shell.Volume();
    report.muted = g_App.shell.Muted();
    report.time = g_App.shell.LevelTime();
    if (const auto reason = g_App.shell.LostThisFrame()) report.lost = LossWord(*reason);
    report.keepsRecords = !g_App.shell.Classic();
    report.best = g_App.shell.BestTime();
    if (const auto completed = g_App.shell.CompletedThisFrame()) report.record = completed->newBest;
    if (const auto ghost = g_App.shell.GhostPose()) report.ghost = std::pair{ghost->x, ghost->y};
    report.watching = g_App.shell.Watching();
    CGameState* state = g_App.currentState;
    // A null state fails each dynamic_cast and the guarded tests after them, and so ends up as
    // "none".
    if (auto* game = dynamic_cast<CGSGame*>(state)) {
        report.state = "game";
        report.level = game->level;
        DescribeWorld(game->world, report);
    } else if (auto* menu = dynamic_cast<CGSMenu*>(state)) {
        report.state = "menu";
        DescribeWorld(menu->world, report);
    } else if (auto* done = dynamic_cast<CGSDone*>(state)) {
        report.state = "complete";
        DescribeWorld(done->world, report);
    } else if (dynamic_cast<CLevelSelect*>(state)) {
        report.state = "select";
    } else if (state && state->EditorInUse()) {
        report.state = "editor";
        report.editor = state->EditorInUse();
    } else if (state && state->WorldInPlay()) {
        // The editor's test flight.
        report.state = "flight";
        DescribeWorld(*state->WorldInPlay(), report);
    } else {
        report.state = "none";
    }
    // Only the word changes: level, planets and ship of the screen beneath stay in the report.
    // Settings are tested last and so win over the keys.
    if (g_App.shell.KeysShown()) report.state = "keys";
    // The settings screen is the shell's, drawn over the title.
    if (g_App.shell.SettingsShown()) report.state = "settings";
    return report;
}
