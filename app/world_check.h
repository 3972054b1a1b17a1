// A short fingerprint of what the World's rules act on, so a re-played run can tell the first frame
// on which it went another way than the recorded one.
#pragma once

#include <cstdint>

class World;

// Every live unit's kind, position, remainder and velocity, the ship's heading, in the World's order,
// and the planets connected. Decorations are left out: they are only drawn.
std::uint32_t WorldCheck(const World& world);
