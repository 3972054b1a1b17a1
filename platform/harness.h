// Hooks for the headless harness and tests: a scripted clock, input between frames, system settings.
// The game itself never calls these.
#pragma once

#include <functional>

#include "platform/win32.h"

// Called by PeekMessageA whenever the message queue runs dry, once per gap between frame passes,
// with the number of frame passes run so far. The hook may post messages (or push SDL events);
// they are delivered before the next frame pass.
void HarnessSetBetweenFramesHook(std::function<void(int framesDone)> hook);
// From now on the performance counter advances by exactly `seconds` per frame pass instead of
// following real time (a negative value returns to real time).
void HarnessSetFixedFrameTime(double seconds);
// Called by MessageBoxA with its caption and text once its line for the player is on standard
// error; a test may look at what the program holds when it gives up.
void HarnessSetMessageBoxHook(std::function<void(const char* caption, const char* text)> hook);
// The wheel-scroll line count that SystemParametersInfoA reports (3 by default).
void HarnessSetWheelScrollLines(UINT lines);
