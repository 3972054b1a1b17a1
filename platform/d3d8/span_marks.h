// Which pixels of one span a draw wrote, for the lazy depth buffer (see DepthBuffer). A span
// function fills the marks run by run as it shades; whoever called it hands them over once the
// span is done, so no pixel loop knows the depth buffer's bits.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/d3d8/pipeline.h"

namespace d3d8 {

// The longest span there is: the width of the widest back buffer the device makes.
constexpr int MaxSpan = 8192;

class SpanMarks {
public:
    static constexpr int Run = 32;

    // Calls shade(from, to) for the pixels [from, to) of a `count`-pixel span, at most Run at a
    // time and in order; shade returns which of them it wrote, a bit each, pixel `from` lowest.
    template <typename Shade>
    void Fill(int count, Shade shade) {
        length = count;
        for (int from = 0; from < count; from += Run) runs[from / Run] = shade(from, std::min(count, from + Run));
    }

    // Sets the lazy depth buffer's bit of every written pixel of the span that starts at `depth`;
    // a draw that writes depth as values has no bits to set.
    void Hand(const PixelPipeline& p, const Depth* depth) const {
        if (!p.written) return;
        const size_t start = static_cast<size_t>(depth - p.depthBase);
        for (int from = 0; from < length; from += Run) {
            const size_t index = start + static_cast<size_t>(from);
            const unsigned shift = index % 64;
            const uint64_t bits = runs[from / Run];
            uint64_t* word = p.written + index / 64;
            word[0] |= bits << shift;
            // A run that starts past the middle of a word ends in the next one.
            if (shift + static_cast<unsigned>(std::min(Run, length - from)) > 64) word[1] |= bits >> (64 - shift);
        }
    }

private:
    int length = 0;
    uint32_t runs[MaxSpan / Run];  // only the first of them that Fill wrote are read
};

}  // namespace d3d8
