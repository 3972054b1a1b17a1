// The seam between the mixer and the sound card: open the one output device, close it.
// Everything else about sound is portable C++ (platform/dsound/mixer.h).
#pragma once

#include <cstdint>

using AudioMixFunction = void (*)(void* context, int16_t* stereo, int frames);

// Opens 44 100 Hz stereo 16-bit output with a 1 024-frame period whose callback calls `mix`.
// Without a sound card a silent clock of our own calls `mix` in real time instead, so time still
// passes at the real rate. True once output runs, on the card or on that clock.
bool OpenAudioDevice(AudioMixFunction mix, void* context);
// Stops the callback (waiting for a running one to return) and closes the device.
void CloseAudioDevice();
