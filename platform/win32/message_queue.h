// The message queue as the rest of the window layer sees it. Internal to the window layer.
#pragma once

// A new window starts a new run: the queue forgets what was left.
void ResetMessageQueue();
// Moves the SDL events waiting into the queue, in order; true when a message is waiting now.
bool PumpMessageQueue();
