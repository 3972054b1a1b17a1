// The editor's test flight: the level on the editor's desk played as play plays it; Esc, or winning
// it, goes back to the editor with the level and its history as they were.
#pragma once

#include <memory>
#include <utility>

#include "app/editor/editor_session.h"
#include "app/game_state.h"
#include "world/world.h"

class CGSTestFlight : public CGameState {
public:
    explicit CGSTestFlight(std::unique_ptr<EditorSession> session);
    void Display(IDirect3DDevice8* device) override;
    void Update(float elapsed) override;
    // "r" starts the flight again, Esc goes back to the editor.
    void OnChar(int character) override;

    bool MayPause() const override { return true; }
    void OnPause(bool paused) override;
    const World* WorldInPlay() const override { return &world; }
    std::vector<CableLoss> TakeCableLosses() override { return std::exchange(world.lostCables, {}); }
    int LevelStarts() const override { return starts; }
    Screen Shown() const override { return Screen::Play; }

private:
    void Start();
    void BackToEditor();

    std::unique_ptr<EditorSession> session;
    World world;
    int starts = 0;
    bool leaving = false;
};
