// The level select, from the title: every level reached so far with its best time, and the levels
// still locked. Arrows choose; Enter or P plays the chosen level from its start, W (or a pad's X)
// watches its best run, E edits a copy of it in the editor; Esc returns.
#pragma once

#include <string>
#include <vector>

#include "app/game_state.h"
#include "world/world.h"

class CLevelSelect : public CGameState {
public:
    struct Row {
        std::string name;  // the level's own name; empty when locked or without one
        std::string best;  // "m:ss.t", or empty without a record
        bool locked;
    };

    // `reached` is the furthest level played so far (at least 1).
    explicit CLevelSelect(int reached);
    void Display(IDirect3DDevice8* device) override;
    void Update(float) override {}
    void OnKeyDown(int virtualKey) override;
    void OnChar(int character) override;

    int Chosen() const { return chosen; }
    const std::vector<Row>& Rows() const { return rows; }

private:
    World backdrop;
    std::vector<Row> rows;  // level 1 first
    int chosen;
};
