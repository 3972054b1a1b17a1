// One SDL_ttf face sized to a GDI cell height, rendering single lines into textures.
#pragma once

#include <memory>
#include <string>

#include "platform/d3d8/d3d8.h"

struct _TTF_Font;

class TtfFace {
public:
    // Opens the file at the largest size whose line height does not exceed `cellHeight` pixels;
    // null when the library, the file or the height is unusable.
    static std::unique_ptr<TtfFace> Open(const char* path, int cellHeight);
    ~TtfFace();
    TtfFace(const TtfFace&) = delete;
    TtfFace& operator=(const TtfFace&) = delete;

    // The line antialiased in white (inside a thin black ring when `ringed`), its coverage in alpha,
    // as an A8R8G8B8 texture of exactly the line's size; null for an empty line or on failure. The
    // caller owns the reference.
    IDirect3DTexture8* RenderLine(IDirect3DDevice8* device, const std::string& line, bool ringed, int* width,
                                  int* height) const;

private:
    explicit TtfFace(_TTF_Font* font) : font(font) {}
    _TTF_Font* font;
};
