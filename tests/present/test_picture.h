// A small picture that a few patches change from frame to frame, with the tiles the device would
// report written, and what a window holds of it when drawn from nothing: what any presentation
// that redraws and sends only what changed must end with.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace present_test {

constexpr int PictureWidth = 40, PictureHeight = 30;
constexpr uint32_t Junk = 0x12345678u;

class TestPicture {
public:
    // The picture's pixels lie at `pixels` (PictureWidth x PictureHeight), all black at first.
    explicit TestPicture(uint32_t* pixels);
    // Up to `patches` patches of random sizes, each changed or drawn again as it was, marked written
    // (only these since the last call).
    void Change(std::mt19937& random, int patches);
    const uint32_t* Pixels() const { return pixels; }
    const uint8_t* Written() const { return written.data(); }

private:
    uint32_t* pixels;
    std::vector<uint8_t> written;
};

// The picture drawn from nothing into an output of that size: bars, edge and all.
std::vector<uint32_t> FullDrawing(const uint32_t* picture, int outputWidth, int outputHeight, bool edged,
                                  bool swapped = false);

}  // namespace present_test
