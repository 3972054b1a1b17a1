// Which pixels of one span a draw wrote, for the lazy depth buffer (see DepthBuffer). A span
// function fills the marks run by run as it shades; whoever called it hands them over once the
// span is done, so no pixel loop knows the depth buffer's bits.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/d3d8/pipeline.h"

namespace d3d8 {

// The longest span there is: the width of the widest back buffer the device makes.
constexpr int MaxSpan = 8192;

class SpanMarks {
public:
    static constexpr int Run = 64;

    // Calls shade(from, to) for the pixels [from, to) of a span of `count` (at least one) pixels,
    // at most Run at a time and in order; shade returns which of them it wrote, a bit each, pixel
    // `from` lowest.
    template <typename Shade>
    void Fill(int count, Shade shade) {
        int from = 0;
        for (; count - from > Run; from += Run) runs[from / Run] = shade(from, from + Run);
        runs[from / Run] = shade(from, count);
        filled = from / Run + 1;
    }

    // Sets the lazy depth buffer's bit of every written pixel of the span that starts at `depth`;
    // a draw that writes depth as values has no bits to set.
    void Hand(const PixelPipeline& p, const Depth* depth) const {
        if (!p.written) return;
        const size_t index = static_cast<size_t>(depth - p.depthBase);
        for (int k = 0; k < filled; ++k) Mark(p.written, index + static_cast<size_t>(k) * Run, runs[k]);
    }

    // Sets the bits of `run` in the lazy depth buffer's `words` (see PixelPipeline::written) from
    // pixel `index` on, for a caller that hands many runs of one target with the buffer at hand.
    // What is pushed out of the word goes to the next one, which is there even after the last
    // pixel's word; nothing is when the shift is 0.
    static void Mark(uint64_t* words, size_t index, uint64_t run) {
        const unsigned shift = index % 64;
        uint64_t* word = words + index / 64;
        word[0] |= run << shift;
        word[1] |= run >> 1 >> (63 - shift);
    }

    // The same for a run of at most 32 pixels, by one 64-bit access at a multiple of 32 bits: on a
    // little-endian machine the words' bits lie in memory in pixel order.
    static void MarkShort(uint64_t* words, size_t index, uint32_t run) {
        static_assert(std::endian::native == std::endian::little);
        unsigned char* at = reinterpret_cast<unsigned char*>(words) + index / 32 * 4;
        uint64_t word;
        std::memcpy(&word, at, sizeof word);
        word |= uint64_t{run} << (index % 32);
        std::memcpy(at, &word, sizeof word);
    }

private:
    uint64_t runs[MaxSpan / Run];  // the first `filled` of them
    int filled = 0;
};

}  // namespace d3d8
