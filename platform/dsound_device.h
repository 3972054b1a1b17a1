// The seam between the mixer and the sound card: open the one output device, close it.
// Everything else about sound is portable C++ (platform/dsound_mixer.h).
#pragma once

#include <cstdint>

using AudioMixFunction = void (*)(void* context, int16_t* stereo, int frames);

// Opens 44 100 Hz stereo 16-bit output with a 1 024-frame period whose callback calls `mix`, on a
// thread of its own: the call returns at once and the callback starts once the device is open.
// Falls back to SDL's silent "dummy" driver when the default one cannot open, so time still
// passes at the real rate; when not even that opens, nothing calls `mix`.
bool OpenAudioDevice(AudioMixFunction mix, void* context);
// Waits for the opening to finish, stops the callback (waiting for a running one to return) and
// closes the device.
void CloseAudioDevice();
