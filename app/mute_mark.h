// While the sound is muted a small crossed-out speaker stays in the bottom right corner, long after
// the "MUTED" readout has gone.
#pragma once

void DrawMuteMark();
