// Reads level text with the game's loader rules, keeping what the loader silently passes over
// so that the checker can tell the level's author about it.
#pragma once

#include <string>
#include <vector>

// One "key=value" line; `line` counts from 1.
struct Entry {
    int line;
    std::string key, value;
};

// The entries of a level file: a line ends at a line feed, carriage returns are dropped
// wherever they are, empty lines, "#" comments and lines without "=" are skipped.
std::vector<Entry> ReadEntries(const std::string& text);

// Splits a value at every comma: "1,2," gives three fields, "," two empty ones, "" none.
std::vector<std::string> SplitFields(const std::string& value);

// A field read leniently as the game does: leading blanks skipped, an optional sign, the
// longest run of digits (for decimals also a fraction and an exponent); what follows is
// ignored, and a field without a number reads as 0.
struct Number {
    double value = 0;
    bool hasDigits = false;
    std::string rest;  // what the game ignores after the number, trailing blanks left out
};

Number ReadInteger(const std::string& field);
Number ReadDecimal(const std::string& field);
