// The game's image sheets, each drawn into a fresh 256×256 pixel array (0xAARRGGBB).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int SheetSize = 256;
constexpr uint32_t MagentaKey = 0xFFFF00FF;
constexpr uint32_t BlackKey = 0xFF000000;

std::vector<uint32_t> DrawUnitsSheet();
std::vector<uint32_t> DrawPlanetsSheet();

// The font sheet rendered from the TrueType file at fontPath; empty on failure (with a message).
std::vector<uint32_t> DrawFontSheet(const std::string& fontPath);

// The application icon at size × size with real alpha.
std::vector<uint32_t> DrawIcon(int size);
// The same icon as SVG, for any size, written to path; false on failure.
bool SaveIconSvg(const std::string& path);
