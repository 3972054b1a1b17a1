// Reads level text with the game's loader rules, keeping what the loader silently passes over
// so that the checker can tell the level's author about it.
#pragma once

#include <string>
#include <vector>

#include "world/level_grammar.h"

// A field read leniently as the game does: leading blanks skipped, an optional sign, the
// longest run of digits (for decimals also a fraction and an exponent); what follows is
// ignored, and a field without a number reads as 0. The value is the game's own reading: whole
// numbers stop at the limits of an int, decimals too large for a float read as 0.
struct Number {
    double value = 0;
    bool hasDigits = false;
    std::string rest;  // what the game ignores after the number, trailing blanks left out
};

Number ReadInteger(const std::string& field);
Number ReadDecimal(const std::string& field);
