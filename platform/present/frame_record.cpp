/*
 * Gathers a frame's call bytes, and keeps those of the shown frame to compare with.
 */
#include "platform/present/frame_record.h"

namespace d3d8 {

void FrameRecord::Add(const void* bytes, size_t size) {
    if (!began) return;
    const auto* from = static_cast<const unsigned char*>(bytes);
    calls.insert(calls.end(), from, from + size);
}

void FrameRecord::EndFrame(bool shownNow) {
    if (shownNow) {
        shown.swap(calls);
        // Without Begin the record is incomplete, so it must match nothing.
        shownValid = began;
    }
    calls.clear();
    began = false;
}

}  // namespace d3d8
