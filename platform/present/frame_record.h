// The calls that made the current frame, from its full clear on: a frame made by exactly the
// calls of the one shown last, from the same states and textures, is that picture again (the
// device draws the same pixels from the same input), so nothing of it needs comparing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace d3d8 {

class FrameRecord {
public:
    // The whole picture and depth were cleared: what follows depends on nothing before.
    void Begin() {
        calls.clear();
        began = true;
    }
    // True from Begin to the end of the frame.
    bool Recording() const { return began; }
    // What a draw or clear did, with everything it read. Ignored until the next Begin.
    void Add(const void* bytes, size_t size);
    // Something not recorded may have changed the picture.
    void Break() {
        began = false;
        shownValid = false;
    }
    // True when this frame repeats the one last shown, call for call.
    bool RepeatsShown() const { return began && shownValid && calls == shown; }
    // Present ends the frame; `shownNow` when its picture is the one shown from now on.
    void EndFrame(bool shownNow);

private:
    std::vector<unsigned char> calls, shown;
    bool began = false;
    bool shownValid = false;
};

}  // namespace d3d8
