// Hooks for the headless harness and tests: a scripted clock, input between frames, system settings.
// The game itself never calls these.
#pragma once

#include <functional>

#include "platform/win32/win32.h"

// Called between frame passes (platform/win32/between_frames.h) once the message queue has run dry
// and the frame is due, once per gap, with the number of frame passes run so far. The hook may post
// messages (or push SDL events); they are delivered before the next frame pass.
void HarnessSetBetweenFramesHook(std::function<void(int framesDone)> hook);
// Moves the SDL events waiting into the message queue, in order, so that SDL's queue (about 65 000
// events) has room again. A hook pushing more events than that calls it whenever a push fails;
// everything stays before the next frame pass.
void HarnessPumpEvents();
// From now on the performance counter advances by exactly `seconds` per frame pass instead of
// following real time (a negative value returns to real time).
void HarnessSetFixedFrameTime(double seconds);
// With the counter scripted, changes its step from the next frame pass on (a recorded run's own
// time steps).
void HarnessSetFrameTimeStep(double seconds);
// Lets data files be named pipes too, opened as they come (blocking until a writer is there), for
// tests that feed a file slowly; the game reads only regular files.
void HarnessAllowPipesAsDataFiles(bool allowed);
// Called by MessageBoxA with its caption and text once its line for the player is on standard
// error; a test may look at what the program holds when it gives up.
void HarnessSetMessageBoxHook(std::function<void(const char* caption, const char* text)> hook);
// Forgets that an error box was shown, so that PlatformExitCode judges the next run alone.
void HarnessForgetErrorBox();
// The wheel-scroll line count that SystemParametersInfoA reports (3 by default).
void HarnessSetWheelScrollLines(UINT lines);
// Once no DirectSound object is left, puts the shared mixer back as it starts: nothing stopped
// still fading out (the device closed before it was heard), full master volume.
void HarnessResetSoundOutput();
