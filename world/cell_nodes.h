// The allocator of the World's cell lists: each list takes its nodes from blocks of its own, so a
// walk over a cell reads neighbouring memory instead of jumping over the whole heap to wherever a
// node happened to be allocated between other units.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// The blocks of one list and the nodes given back to it. A list asks for one node at a time, all of
// one size; the blocks go when the list does.
class NodePool {
public:
    void* Allocate(std::size_t size, std::size_t alignment);
    void Release(void* node);

private:
    struct FreeNode {
        FreeNode* next;
    };

    std::vector<std::unique_ptr<std::byte[]>> blocks;
    FreeNode* released = nullptr;
    std::byte* next = nullptr;
    std::byte* end = nullptr;
    std::size_t nodeSize = 0;
    std::size_t blockNodes = 8;
};

// Every list made with a fresh allocator gets a pool of its own; the copies a list makes of its
// allocator share that pool.
template <typename T>
class CellNodeAllocator {
public:
    using value_type = T;

    CellNodeAllocator() : pool(std::make_shared<NodePool>()) {}
    template <typename U>
    CellNodeAllocator(const CellNodeAllocator<U>& other) : pool(other.pool) {}

    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= alignof(std::max_align_t), "blocks are aligned for any plain type only");
        return static_cast<T*>(pool->Allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* node, std::size_t) { pool->Release(node); }

    template <typename U>
    bool operator==(const CellNodeAllocator<U>& other) const {
        return pool == other.pool;
    }

    std::shared_ptr<NodePool> pool;
};
