// A small LRU of line textures: the same few lines are drawn every frame, so rendering them once is enough.
#include "platform/text/text_cache.h"

TextCache::~TextCache() {
    for (Entry& entry : recent) entry.second.texture->Release();
}

const RenderedLine* TextCache::Find(const std::string& line) {
    const auto found = index.find(line);
    if (found == index.end()) return nullptr;
    recent.splice(recent.begin(), recent, found->second);
    return &found->second->second;
}

const RenderedLine* TextCache::Add(const std::string& line, RenderedLine rendered) {
    if (!recent.empty() && recent.size() >= capacity) {
        recent.back().second.texture->Release();
        index.erase(recent.back().first);
        recent.pop_back();
    }
    recent.emplace_front(line, rendered);
    index[line] = recent.begin();
    return &recent.front().second;
}
