// The player's volumes for the music and the effects are linear gains in per cent, like the master
// volume; a buffer takes them as DirectSound volumes, in hundredths of a decibel.
#pragma once

#include <cmath>

#include "platform/dsound/dsound.h"

inline LONG PlayerVolume(int percent) {
    if (percent <= 0) return DSBVOLUME_MIN;
    return static_cast<LONG>(std::lround(2000.0 * std::log10(percent / 100.0)));
}
