#include "canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

Rgb operator*(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }
Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Rgb Mix(Rgb a, Rgb b, float t) { return a * (1 - t) + b * t; }

Rgb FromArgb(uint32_t argb) {
    return {((argb >> 16) & 255) / 255.0f, ((argb >> 8) & 255) / 255.0f, (argb & 255) / 255.0f};
}

Canvas::Canvas(int width, int height)
    : width(width), height(height), colour(width * height), coverage(width * height, 0.0f) {}

void Canvas::Draw(int x0, int y0, int w, int h, const Shape& shape, int n) {
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            Rgb sum;
            int hits = 0;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    Sample s = shape(px + (sx + 0.5f) / n, py + (sy + 0.5f) / n);
                    if (s.inside) {
                        sum = sum + s.colour;
                        ++hits;
                    }
                }
            }
            if (hits == 0) continue;
            float share = float(hits) / float(n * n);
            int i = (y0 + py) * width + (x0 + px);
            colour[i] = colour[i] * (1 - share) + sum * (1.0f / float(n * n));
            coverage[i] = coverage[i] * (1 - share) + share;
        }
    }
}

static uint8_t Channel(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

static uint32_t Pack(uint8_t a, Rgb c) {
    return uint32_t(a) << 24 | uint32_t(Channel(c.r)) << 16 | uint32_t(Channel(c.g)) << 8 | Channel(c.b);
}

std::vector<uint32_t> Canvas::KeyedPixels(uint32_t key, Rgb edge, float threshold) const {
    std::vector<uint32_t> out(colour.size(), key);
    for (size_t i = 0; i < out.size(); ++i) {
        if (coverage[i] < threshold) continue;
        uint32_t p = Pack(255, colour[i] + edge * (1 - coverage[i]));
        // A drawn pixel must never read as the key colour.
        out[i] = p == key ? p - 1 : p;
    }
    return out;
}

std::vector<uint32_t> Canvas::AlphaPixels() const {
    std::vector<uint32_t> out(colour.size(), 0);
    for (size_t i = 0; i < out.size(); ++i) {
        if (coverage[i] > 0) out[i] = Pack(Channel(coverage[i]), colour[i] * (1 / coverage[i]));
    }
    return out;
}

static bool Save(const std::string& path, int width, int height, const std::vector<uint32_t>& argb, bool png) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    for (int y = 0; y < height; ++y)
        std::copy_n(&argb[y * width], width,
                    reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch));
    SDL_Surface* out = SDL_ConvertSurfaceFormat(surface, png ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_BGR24, 0);
    SDL_FreeSurface(surface);
    if (!out) return false;
    bool ok = (png ? IMG_SavePNG(out, path.c_str()) : SDL_SaveBMP(out, path.c_str())) == 0;
    SDL_FreeSurface(out);
    return ok;
}

bool SavePng(const std::string& path, int width, int height, const std::vector<uint32_t>& argb) {
    return Save(path, width, height, argb, true);
}

bool SaveBmp24(const std::string& path, int width, int height, const std::vector<uint32_t>& argb) {
    return Save(path, width, height, argb, false);
}
