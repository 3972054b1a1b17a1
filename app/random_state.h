// The state of the C library's random numbers, taken and put back whole: a level's run records the
// state its level was built from, and re-playing it builds the same level while the numbers drawn
// before stay exactly as they were.
#pragma once

#include <string>

// The state as 256 hex digits; the numbers to come are not changed.
std::string SaveRandomState();
// Puts back a state SaveRandomState gave; false, changing nothing, for any other text.
bool RestoreRandomState(const std::string& hex);
