#include "states/play_state.h"

#include "app/application.h"
#include "app/level_set.h"
#include "states/backdrop.h"
#include "states/done_state.h"
#include "states/level_limit.h"
#include "states/menu_state.h"
#include "units/player.h"

CGSGame::CGSGame(int firstLevel) : level(firstLevel) { StartLevel(); }

void CGSGame::StartLevel() {
    g_App.shell.BeforeLevelLoad(this, level);
    world.LoadLevel(level);
    ++starts;
}

void DisplayPlay(IDirect3DDevice8* device, World& world) {
    SetScreenRenderStates(device);
    world.Display(device);
    if (static_cast<int>(world.connectedPlanets.size()) == world.planetCount)
        g_App.PrintTextCentered(512, 384, "COMPLETED!", 0xFFFFFFFF, false);
    else if (world.nameTime > 0)
        g_App.PrintTextCentered(512, 384, world.name.c_str(), 0xFFFFFFFF, false);
}

void PauseEngine(bool paused) {
    if (paused)
        Player::PauseEngine();
    else
        Player::ResumeEngine();
}

void CGSGame::Display(IDirect3DDevice8* device) { DisplayPlay(device, world); }

void CGSGame::Update(float elapsed) {
    world.Update(elapsed);
    if (!world.IsLevelComplete()) return;
    AdvanceLevel();
}

// Finishing and skipping move on alike: the next level, or the completion screen after the last.
void CGSGame::AdvanceLevel() {
    // Past the last level the completion screen is already on its way: a second skip in the same
    // frame must not count on.
    if (level == LevelLimitInPlay()) return;
    level += 1;
    if (level != LevelLimitInPlay())
        StartLevel();
    else
        g_App.SetNextState(new CGSDone());
}

void CGSGame::OnPause(bool paused) { PauseEngine(paused); }

void CGSGame::OnChar(int character) {
    // Once the last level is done only Esc still counts: there is no level to restart or skip.
    if (level == LevelLimitInPlay() && character != EscapeCharacter) return;
    switch (character) {
    case 'r': StartLevel(); break;
    case 'n': AdvanceLevel(); break;
    case EscapeCharacter: g_App.SetNextState(new CGSMenu()); break;
    default: break;
    }
}
