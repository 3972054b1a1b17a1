// Frames at most 60 times a second when nothing else holds them back, and at most ten a second
// while the window cannot be seen. The frame timer and the World's fixed step take whatever time
// passed, so game time is the same; only the spinning stops. The harness (offscreen or dummy
// video) is never held back.
#pragma once

namespace pacing {

// Present showed a frame: paced by the display (vsync) or not.
void FrameShown(bool heldByDisplay);

// Between frame passes, with the message queue empty: waits until the next frame is due or an
// event arrives, whichever is first. True when woken early: pump the events and ask again.
bool WaitForNextFrame();

}  // namespace pacing
