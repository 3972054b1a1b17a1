#include "world/cell_nodes.h"

#include <algorithm>

namespace {

// A cell holds a handful of planets or hundreds of rope pieces: blocks start small and double.
constexpr std::size_t LargestBlockNodes = 256;

}  // namespace

void* NodePool::Allocate(std::size_t size, std::size_t alignment) {
    if (nodeSize == 0) {
        alignment = std::max(alignment, alignof(FreeNode));
        nodeSize = (std::max(size, sizeof(FreeNode)) + alignment - 1) / alignment * alignment;
    }
    if (released) {
        FreeNode* node = released;
        released = node->next;
        return node;
    }
    if (next == end) {
        // Left uninitialised; the new-expression because not every C++ library has make_unique_for_overwrite.
        blocks.push_back(std::unique_ptr<std::byte[]>(new std::byte[nodeSize * blockNodes]));
        next = blocks.back().get();
        end = next + nodeSize * blockNodes;
        blockNodes = std::min(blockNodes * 2, LargestBlockNodes);
    }
    void* node = next;
    next += nodeSize;
    return node;
}

void NodePool::Release(void* node) {
    auto* freed = static_cast<FreeNode*>(node);
    freed->next = released;
    released = freed;
}
