// The record behind an HFONT: the part of a GDI font description that D3DX reads back.
#pragma once

#include <string>

#include "platform/gdi/wingdi.h"

struct FontObject {
    int height;  // cell height in pixels (ascent plus descent)
    int weight;  // FW_* value; FW_DONTCARE leaves it to the font matcher
    bool italic;
    std::string face;
};
