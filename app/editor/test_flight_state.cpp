#include "app/editor/test_flight_state.h"

#include "app/application.h"
#include "app/editor/editor_state.h"
#include "states/backdrop.h"
#include "units/player.h"

CGSTestFlight::CGSTestFlight(std::unique_ptr<EditorSession> given) : session(std::move(given)) { Start(); }

void CGSTestFlight::Start() {
    world.LoadLevelText(session->Level().Text());
    ++starts;
}

// Drawn as play draws a level.
void CGSTestFlight::Display(IDirect3DDevice8* device) {
    SetScreenRenderStates(device);
    world.Display(device);
    if (static_cast<int>(world.connectedPlanets.size()) == world.planetCount)
        g_App.PrintTextCentered(512, 384, "COMPLETED!", 0xFFFFFFFF, false);
    else if (world.nameTime > 0)
        g_App.PrintTextCentered(512, 384, world.name.c_str(), 0xFFFFFFFF, false);
}

void CGSTestFlight::Update(float elapsed) {
    if (leaving) return;
    world.Update(elapsed);
    if (world.IsLevelComplete()) BackToEditor();
}

void CGSTestFlight::OnPause(bool paused) {
    if (paused)
        Player::PauseEngine();
    else
        Player::ResumeEngine();
}

void CGSTestFlight::OnChar(int character) {
    if (leaving) return;
    if (character == 'r') Start();
    if (character == EscapeCharacter) BackToEditor();
}

// The session goes with the editor; this state has no level left after it.
void CGSTestFlight::BackToEditor() {
    leaving = true;
    g_App.StopEffect(SoundShipLoop);
    g_App.SetNextState(new CGSEditor(std::move(session)));
}
