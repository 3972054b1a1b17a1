// Frame pacing in the browser: the game's loop gives the page back its turn once per frame. The
// wait itself is the page's (web/pre.js): the next animation frame at 60 a second while the tab is
// seen, a timer while it is hidden. The loop is parked there by Asyncify and the browser draws,
// plays and delivers input meanwhile.
#include <emscripten.h>

#include "platform/present/frame_pacing.h"

namespace pacing {

namespace {

EM_ASYNC_JS(void, AwaitNextFrame, (), { await Module.tetherlink.nextFrame(); });
EM_JS(void, NoteFrameShown, (), { Module.tetherlink.frameShown(); });

bool waited = false;  // since the last frame pass

}  // namespace

// Nothing holds a frame back but the page: its timing is the same shown or not.
void FrameShown(bool) { NoteFrameShown(); }

// One wait before each frame pass; the events that came meanwhile are pumped before the pass.
bool WaitForNextFrame() {
    if (waited) {
        waited = false;
        return false;
    }
    AwaitNextFrame();
    waited = true;
    return true;
}

}  // namespace pacing
