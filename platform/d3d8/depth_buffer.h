// The 16-bit depth buffer, kept lazily in the case the game lives in: after a full clear, while
// every draw is at depth 0 with a test it cannot fail, the buffer holds only the cleared value
// and 0. Then one bit per pixel says where a draw wrote its 0, no depth is read or written, and
// the values are made (exactly as the draws would have left them) only when a draw needs them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/d3d8/pixel.h"

namespace d3d8 {

class DepthBuffer {
public:
    // Every value of a width x height buffer becomes `value`.
    void Reset(int width, int height, Depth value);
    void ClearAll(Depth value);
    // The values, made real first; for clears of part of the buffer.
    Depth* Values();
    // Sets up the pipeline's depth handling for a draw, `flatZero` when all of it lies at depth
    // 0: the bit mode when the test cannot fail there, the real values otherwise. Returns where
    // the rasterizer addresses depth.
    Depth* Prepare(PixelPipeline& p, bool flatZero);

private:
    void MakeReal();

    std::vector<Depth> values;
    std::vector<uint64_t> written;  // bit per pixel, in the lazy state
    bool lazy = false;
    Depth cleared = 0;
};

}  // namespace d3d8
