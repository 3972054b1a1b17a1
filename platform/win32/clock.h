// The counter behind QueryPerformanceCounter. Internal to the window layer.
#pragma once

// With a fixed frame time set by the harness, moves the counter on by one frame.
void AdvanceFixedClockOneFrame();
