// The one source of time for the game logic.
#pragma once

enum ClockCommand {
    ClockZero = 0,
    ClockResume = 1,
    ClockFreeze = 2,
    ClockStepTenth = 3,
    ClockReadAbsolute = 4,
    ClockReadSinceZero = 5,
    ClockReadDelta = 6,
    ClockRecalibrate = 7,
};

// Mark commands return 0; ClockRecalibrate and unknown commands return -1.
float FrameClock(int command);
