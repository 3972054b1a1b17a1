// Equal numbers for a device's states must mean equal states, or a frame drawn with other states
// would pass for a repeat of the one shown.
#include "platform/d3d8/state_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

d3d8::StateBlock Block(DWORD cull) {
    d3d8::StateBlock block = {};
    block.render[D3DRS_CULLMODE] = cull;
    return block;
}

TEST(StateIds, EqualBlocksShareANumberAndNoOtherBlockGetsIt) {
    d3d8::StateIds ids;
    const uint64_t first = ids.IdOf(Block(1));
    const uint64_t second = ids.IdOf(Block(2));
    EXPECT_NE(first, second);
    EXPECT_EQ(ids.IdOf(Block(1)), first);
    d3d8::StateBlock stage = Block(1);
    stage.stages[7][31] = 1;
    EXPECT_NE(ids.IdOf(stage), first);
    d3d8::StateBlock format = Block(1);
    format.vertexFormat = 0x144;
    EXPECT_NE(ids.IdOf(format), first);
}

TEST(StateIds, AForgottenBlockComesBackUnderANewNumber) {
    d3d8::StateIds ids;
    const uint64_t first = ids.IdOf(Block(0));
    std::vector<uint64_t> seen = {first};
    for (DWORD cull = 1; cull <= 100; ++cull) seen.push_back(ids.IdOf(Block(cull)));
    const uint64_t again = ids.IdOf(Block(0));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), again), 0);
}

}  // namespace
