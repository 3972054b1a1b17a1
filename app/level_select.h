// The level select, from the title: every level of the shipped set reached so far with its best time,
// and the levels still locked; Left and Right turn to the player's own sets, whose levels are all
// open. Up and Down choose; Enter or P plays the chosen level from its start, W (or a pad's X)
// watches its best run, E edits a copy of it in the editor; Esc returns.
#pragma once

#include <string>
#include <vector>

#include "app/game_state.h"
#include "app/level_set.h"
#include "world/world.h"

class CLevelSelect : public CGameState {
public:
    struct Row {
        std::string name;  // the level's own name; empty when locked or without one
        std::string best;  // "m:ss.t", or empty without a record
        bool locked;
    };

    // `reached` is the furthest level of the shipped set played so far (at least 1).
    explicit CLevelSelect(int reached);
    void Display(IDirect3DDevice8* device) override;
    void Update(float) override {}
    void OnKeyDown(int virtualKey) override;
    void OnChar(int character) override;

    int Chosen() const { return chosen; }
    const std::vector<Row>& Rows() const { return rows; }

private:
    // The rows of set `index`, which is then the set in play until the title comes back.
    void ShowSet(size_t index);

    World backdrop;
    std::vector<LevelSet> sets;  // the shipped set first
    size_t shown = 0;
    int reached;
    std::vector<Row> rows;  // level 1 first
    int chosen;
};
