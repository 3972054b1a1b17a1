// The grammar of level files, in one place for the game's loader and the level checker.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One "Key=value" line; `line` counts from 1.
struct Entry {
    int line;
    std::string key, value;
};

// The entries of a level file's text: a line ends at a line feed, carriage returns are dropped
// wherever they are, and empty lines, "#" comments and lines without "=" are skipped. The key is
// everything before the first "=", untrimmed; the value everything after it.
std::vector<Entry> ReadEntries(const std::string& text);

// Splits a value at every comma: "1,2," gives three fields, "," two empty ones, "" none.
std::vector<std::string> SplitFields(const std::string& value);

// Where a field's number lies, read leniently: leading blanks skipped, an optional sign and the
// longest run of digits (for decimals also a fraction and an exponent). `start` is after the
// blanks; `end` is past the number, or `start` when there are no digits.
struct NumberSpan {
    size_t start = 0, end = 0;
    bool hasDigits = false;
};
NumberSpan ScanNumber(const std::string& field, bool decimal);
