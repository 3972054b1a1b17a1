// The five sound effects of the game, as float samples at EffectRate.
#pragma once

#include <vector>

// The mixer's own rate: played unconverted, the effects carry no images of their tones up near 20 kHz.
constexpr int EffectRate = 44100;
// The game plays effects at full volume and the music at -10 dB (peak about 0.28). With the hum's
// peak below 0.06, the music, the hum and two of these at their peaks stay under 0.9 of full scale.
constexpr float EffectPeak = 0.28f;
// The hum sits about 9 dB under the music's RMS in the mix (-27 dBFS), heard but not in the way.
constexpr float HumRms = 0.016f;

std::vector<float> PickupCable();   // a short soft blip rising an octave
std::vector<float> CableConnect();  // a bright two-note chime
std::vector<float> CableLost();     // a snap and a falling buzz
std::vector<float> LevelDone();     // a short rising arpeggio
std::vector<float> ShipLoop();      // a soft, low engine hum that repeats seamlessly
