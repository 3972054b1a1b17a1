// Test access to the music player's insides: drive FillHalf without the thread, and swap in a device.
#pragma once

#include "audio/direct_sound_ogg.h"

struct OggStreamProbe {
    static bool FillHalf(CDirectSoundOgg& player, bool firstHalf) { return player.FillHalf(firstHalf); }
    static void SetLoop(CDirectSoundOgg& player, bool loop) { player.loop = loop; }
    static bool EndOfStream(const CDirectSoundOgg& player) { return player.endOfStream; }
    static IDirectSoundBuffer* Buffer(const CDirectSoundOgg& player) { return player.streamBuffer; }
    // The destructor leaves the device to the caller, as the game's player keeps it until exit.
    static IDirectSound* Device(const CDirectSoundOgg& player) { return player.soundDevice; }
    // The player does not own `device`; call with null before the device goes away.
    static void UseDevice(CDirectSoundOgg& player, IDirectSound* device) { player.soundDevice = device; }
};
