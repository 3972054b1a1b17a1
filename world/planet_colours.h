// The eight planet colours (0xAARRGGBB), by colour number; planet sprite k + 1 shows colour k.
#pragma once

#include <cstdint>

constexpr int PlanetColourCount = 8;
extern const uint32_t PlanetColours[PlanetColourCount];
