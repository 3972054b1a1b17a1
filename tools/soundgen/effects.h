// The five sound effects of the game, as float samples at EffectRate.
#pragma once

#include <vector>

// The mixer's own rate: played unconverted, the effects carry no images of their tones up near 20 kHz.
constexpr int EffectRate = 44100;
// The game plays effects at full volume and the music at -10 dB (peak about 0.27). With the hum's
// peak near 0.07, the music, the hum and two of these at their peaks stay under 0.9 of full scale.
constexpr float EffectPeak = 0.28f;
// The hum sits about 3 dB under the music's RMS in the mix (-27 dBFS): thrust lifts the whole mix by
// over a decibel and a half, so the engine is heard, and the music still leads.
constexpr float HumRms = 0.03f;

std::vector<float> PickupCable();   // a short soft blip rising an octave
std::vector<float> CableConnect();  // a bright two-note chime
std::vector<float> CableLost();     // a snap and a falling buzz
std::vector<float> LevelDone();     // a short rising arpeggio
std::vector<float> ShipLoop();      // a soft, low engine hum that repeats seamlessly
