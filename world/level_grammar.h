// The grammar of level files, in one place for the game's loader and the level checker.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// A level is a few kB; a file larger than this is refused whole, so that a device such as /dev/zero
// in place of a level cannot take all memory.
constexpr size_t LevelSizeLimit = 1 << 20;
enum class LevelRead { Read, Unreadable, TooLarge };
// Reads all of `file` into `text`, taking at most LevelSizeLimit + 1 bytes.
LevelRead ReadLevelText(FILE* file, std::string& text);

// A level's name is shown over the field for a moment and reported each frame: longer names are cut
// to this many bytes (at a whole UTF-8 character), since they could neither be seen nor read.
constexpr size_t MaxLevelNameBytes = 200;
// The name as a level shows it.
std::string LevelName(const std::string& value);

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

// The game's numbers. A whole number: an optional sign and the longest run of digits after leading
// blanks; anything after is ignored, no number reads as 0, and runs too long for an int stop at its
// limits.
int ReadLevelInt(const std::string& field);
// A decimal number with optional sign, fraction and exponent; one without digits, or too large for a
// float, reads as 0.
float ReadLevelFloat(const std::string& field);
// A whole number brought back to within 10000 of 0.
int ReadLevelCoordinate(const std::string& field);
