// The interface every screen of the game implements.
#pragma once

#include <optional>
#include <vector>

#include "platform/d3d8/d3d8.h"
#include "world/cable_loss.h"

class World;

// What the editor has on its desk, for the harness's report.
struct EditorReport {
    int units = 0;
    int findings = 0;
    // Whether the last proof won the level; none before a proof has ended.
    std::optional<bool> winnable;
};

class CGameState {
public:
    virtual ~CGameState() = default;
    virtual void Display(IDirect3DDevice8* device) = 0;
    virtual void Update(float elapsed) = 0;
    virtual void OnChar(int /*character*/) {}
    virtual void OnKeyDown(int /*virtualKey*/) {}
    virtual void OnMouse(int /*x*/, int /*y*/, int /*buttons*/) {}
    virtual void OnMouseWheel(int /*step*/) {}
    // Once a whole notch of the wheel, however many lines it scrolls.
    virtual void OnWheelNotch(int /*step*/) {}

    // What the shell around the screens asks; the answers here are the still screens'.
    // Whether the player may pause here.
    virtual bool MayPause() const { return false; }
    // The shell paused (true) or resumed the game: what runs beside the World's clock follows.
    virtual void OnPause(bool /*paused*/) {}
    // Whether the saved level is offered here, as a line on screen and the key "c".
    virtual bool OffersContinue() const { return false; }
    // Whether the keyboard types a line of text here: the shell's keys stay off it meanwhile.
    virtual bool TakesText() const { return false; }
    // Whether "o" opens the settings screen over this one.
    virtual bool OffersSettings() const { return false; }
    // The number of the level being played; 0 where none is.
    virtual int LevelInPlay() const { return 0; }
    // The World of the level being played, for the shell's line and marks over it; null where none is.
    virtual const World* WorldInPlay() const { return nullptr; }
    // The cables the World lost since this was last asked, in order; none where nothing is played.
    virtual std::vector<CableLoss> TakeCableLosses() { return {}; }
    // How many levels were begun here, restarts included: a new count is a fresh level.
    virtual int LevelStarts() const { return 0; }
    // Which screen this is, for the hints and the keys the shell shows over it.
    enum class Screen { Title, Play, Completion, Other };
    virtual Screen Shown() const { return Screen::Other; }
    // The editor's level; none outside the editor.
    virtual std::optional<EditorReport> EditorInUse() const { return std::nullopt; }
};
