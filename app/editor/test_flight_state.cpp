/*
 * Flies the session's level in a World of its own, which Start loads afresh from the level's text.
 * Winning or Esc moves the session on to a new editor, and `leaving` then keeps later updates and
 * keys from using it.
 */
#include "app/editor/test_flight_state.h"

#include "app/application.h"
#include "app/editor/editor_state.h"
#include "states/play_state.h"

CGSTestFlight::CGSTestFlight(std::unique_ptr<EditorSession> given) : session(std::move(given)) { Start(); }

void CGSTestFlight::Start() {
    world.LoadLevelText(session->Level().Text());
    // LevelClock sees a new count as a fresh level and starts again from zero.
    ++starts;
}

void CGSTestFlight::Display(IDirect3DDevice8* device) { DisplayPlay(device, world); }

void CGSTestFlight::Update(float elapsed) {
    if (leaving) return;
    world.Update(elapsed);
    if (world.IsLevelComplete()) BackToEditor();
}

void CGSTestFlight::OnPause(bool paused) { PauseEngine(paused); }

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
