// The drawing calls take angles in degrees and turn them into radians with the game's own pi.
#pragma once

// Short of pi in the seventh decimal, as the game has always had it: the turned sprites, the rope
// pieces and the text wave are drawn with it (the wave at 180 degrees lifts 3 pixels, not 4).
constexpr double Pi = 3.1415925;
