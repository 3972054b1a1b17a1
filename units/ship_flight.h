// How the ship flies, for the ship and for whatever predicts its flight (the harness's autopilot).
// Per step of the World the velocity keeps ShipDamping of itself, then gains ShipThrust along the
// nose while a thrust key is held. The ship works in float and takes them as 0.95f and 20.0f.
#pragma once

constexpr double ShipThrust = 20;
constexpr double ShipDamping = 0.95;
