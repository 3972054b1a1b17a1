// The five sound effects of the game, as float samples at EffectRate.
#pragma once

#include <vector>

constexpr int EffectRate = 22050;

std::vector<float> PickupCable();   // a short rising blip
std::vector<float> CableConnect();  // a bright two-note chime
std::vector<float> CableLost();     // a snap and a falling buzz
std::vector<float> LevelDone();     // a short rising arpeggio
std::vector<float> ShipLoop();      // an engine hum that repeats seamlessly
