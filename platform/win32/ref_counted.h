// Reference counting as the interfaces promise it: an object starts with one reference and deletes
// itself when Release drops the last. Atomic, because sound buffers are shared with the mixer thread.
#pragma once

#include <atomic>

#include "platform/win32/win32.h"

template <typename Interface>
class RefCounted : public Interface {
public:
    ULONG AddRef() override { return ++references; }
    ULONG Release() override {
        const ULONG left = --references;
        if (left == 0) delete this;
        return left;
    }

protected:
    ~RefCounted() override = default;

private:
    std::atomic<ULONG> references = 1;
};
