// Lazy depth: the bit mode and the way back to real values.
#include "platform/d3d8/depth_buffer.h"

#include <algorithm>

namespace d3d8 {

void DepthBuffer::Reset(int width, int height, Depth value) {
    values.assign(static_cast<size_t>(width) * height, value);
    // A word to spare past the last pixel's, for the marks of a span that end there.
    written.assign(values.size() / 64 + 2, 0);
    lazy = false;
    ClearAll(value);
}

void DepthBuffer::ClearAll(Depth value) {
    std::fill(written.begin(), written.end(), 0);
    cleared = value;
    lazy = true;
}

Depth* DepthBuffer::Values() {
    MakeReal();
    return values.data();
}

void DepthBuffer::MakeReal() {
    if (!lazy) return;
    for (size_t i = 0; i < values.size(); ++i) values[i] = (written[i / 64] >> (i % 64)) & 1 ? 0 : cleared;
    lazy = false;
}

Depth* DepthBuffer::Prepare(PixelPipeline& p, bool flatZero) {
    if (!p.depthTest) return values.data();  // the draw neither reads nor writes depth
    const uint32_t mask = CompareMask(p.depthFunc);
    if (lazy && flatZero && DepthPass(mask, 0, cleared) && DepthPass(mask, 0, 0)) {
        p.depthTest = false;
        if (p.depthWrite) {
            p.written = written.data();
            p.depthBase = values.data();
        }
        p.depthWrite = false;
        return values.data();
    }
    MakeReal();
    return values.data();
}

}  // namespace d3d8
