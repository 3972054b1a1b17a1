// Rendered lines of text kept as textures, least recently drawn evicted first.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/d3d8/d3d8.h"

struct RenderedLine {
    IDirect3DTexture8* texture;
    int width;
    int height;
};

class TextCache {
public:
    explicit TextCache(size_t capacity) : capacity(capacity) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The line drawn before, now marked most recent; null when it is not cached.
    const RenderedLine* Find(const std::string& line);
    // Takes over the texture's reference; releases the least recent line when full.
    const RenderedLine* Add(const std::string& line, RenderedLine rendered);

private:
    using Entry = std::pair<std::string, RenderedLine>;
    size_t capacity;
    std::list<Entry> recent;  // most recent first
    std::unordered_map<std::string, std::list<Entry>::iterator> index;
};
