// A float RGB canvas with a coverage channel, drawn by supersampled shape functions.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Rgb {
    float r = 0, g = 0, b = 0;
};

Rgb operator*(Rgb c, float k);
Rgb operator+(Rgb a, Rgb b);
Rgb Mix(Rgb a, Rgb b, float t);
Rgb FromArgb(uint32_t argb);

// What a shape says about one sample point: inside or not, and its colour there.
struct Sample {
    bool inside = false;
    Rgb colour;
};

// Shape in the coordinates of the area it is drawn into (pixel units, pixel centres at +0.5).
using Shape = std::function<Sample(float x, float y)>;

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    // Draws a shape into the rectangle (x, y, w, h) with n×n samples per pixel; the
    // shape's samples cover what is below them in proportion to their share.
    void Draw(int x, int y, int w, int h, const Shape& shape, int n = 4);

    // Sheet pixels for the game's colour-keyed, alpha-tested sprites: every pixel that a
    // shape covered at least by `threshold` is opaque, its colour mixed towards `edge`
    // by the uncovered share; all other pixels take the key colour.
    std::vector<uint32_t> KeyedPixels(uint32_t key, Rgb edge, float threshold) const;

    // Real alpha from coverage, colour unmixed: for icons.
    std::vector<uint32_t> AlphaPixels() const;

private:
    int width, height;
    std::vector<Rgb> colour;      // premultiplied by coverage
    std::vector<float> coverage;  // 0..1
};

// Writes 32-bit ARGB pixels as a PNG (RGBA) or as a 24-bit BMP (alpha dropped); false on failure.
bool SavePng(const std::string& path, int width, int height, const std::vector<uint32_t>& argb);
bool SaveBmp24(const std::string& path, int width, int height, const std::vector<uint32_t>& argb);
