// The level editor: the field at its real size with the stars, units placed, dragged and removed with
// the mouse, the checker's findings live, a test flight, a proof by the autopilot, and saving.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/editor/editor_session.h"
#include "app/game_state.h"
#include "autopilot/level_proof.h"
#include "levelcheck/level_checks.h"
#include "world/world.h"

// The editor on the level in `file`, or on a new level when it is empty or cannot be read.
CGameState* OpenEditor(const std::string& file);
// The editor on a copy of level `number` of the set in play, as the level select offers it: the copy
// is saved as a new level of the player's own set, and the level it came from stays as it was.
CGameState* EditCopyOfLevel(int number);

class CGSEditor : public CGameState {
public:
    // Snap grid, in pixels, and the step a bar turns by.
    static constexpr int GridSize = 16, TurnStep = 15;

    explicit CGSEditor(std::unique_ptr<EditorSession> session = std::make_unique<EditorSession>());
    void Display(IDirect3DDevice8* device) override;
    void Update(float elapsed) override;
    void OnChar(int character) override;
    void OnKeyDown(int virtualKey) override;
    void OnMouse(int x, int y, int buttons) override;
    void OnWheelNotch(int step) override;
    std::optional<EditorReport> EditorInUse() const override;
    bool TakesText() const override { return naming; }

private:
    enum class Tool { Planet, Bar, Ship };
    void Changed(const EditorLevel& level);
    // The field and the findings follow the level after every change, undo and redo.
    void Refresh();
    void Save();
    void DrawMarks() const;
    void DrawLines() const;
    int Snapped(int value) const;

    std::unique_ptr<EditorSession> session;
    World stars;
    World field;
    std::vector<Finding> findings;
    std::unique_ptr<LevelProof> proof;
    Tool tool = Tool::Planet;
    int colour = 0;
    int angle = 0;
    bool snap = false;
    bool naming = false;
    int dragged = -1;
    bool dragMoved = false;
    int buttonsHeld = 0;
    bool leaveAsked = false;  // Esc was pressed once with changes not saved
    std::string notice;
};
