// A number for each distinct set of a device's states, so that a frame's record names the states
// of its draws in 8 bytes rather than copying their 2 KB at every change.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/d3d8/d3d8.h"

namespace d3d8 {

// The render and texture-stage states and the vertex format: what a draw reads besides its textures.
struct StateBlock {
    static constexpr int RenderCount = 256;
    static constexpr int StageCount = 8;
    static constexpr int StageStateCount = 32;

    DWORD render[RenderCount];
    DWORD stages[StageCount][StageStateCount];
    DWORD vertexFormat;
};

class StateIds {
public:
    // The same number for equal blocks seen lately; a block never seen, or forgotten, gets a number
    // no block had before, so equal numbers always mean equal states.
    uint64_t IdOf(const StateBlock& block);

private:
    struct Known {
        StateBlock block;
        uint64_t id;
    };
    // The game uses a handful of sets; beyond this many the oldest is forgotten.
    static constexpr size_t Limit = 32;
    std::vector<Known> known;  // newest last
    uint64_t last = 0;
};

}  // namespace d3d8
