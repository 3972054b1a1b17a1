/*
 * Reads a level file in stages: raw bytes, then key and value entries, then comma-separated
 * fields, then numbers. Only the first stage reports failure; the later ones skip lines that are
 * not entries and turn bad numbers into 0 or a limit. ScanNumber finds the extent of a number for
 * both the whole and the decimal reader, so they agree on blanks and signs.
 */
#include "world/level_grammar.h"

#include <cmath>
#include <cstdlib>

namespace {

// Plain comparisons do not depend on the locale and accept negative char values, which
// std::isspace does not.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipDigits(const std::string& s, size_t i) {
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i;
}

}  // namespace

LevelRead ReadLevelText(FILE* file, std::string& text) {
    text.clear();
    char chunk[4096];
    // At exactly the limit, 256 full chunks, the loop reads once more, so that a longer file shows
    // itself by going over.
    for (size_t n; text.size() <= LevelSizeLimit && (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        text.append(chunk, n);
    if (text.size() > LevelSizeLimit) return LevelRead::TooLarge;
    return std::ferror(file) ? LevelRead::Unreadable : LevelRead::Read;
}

std::vector<Entry> ReadEntries(const std::string& text) {
    std::vector<Entry> entries;
    std::string line;
    int number = 1;
    auto finish = [&] {
        const size_t equals = line.find('=');
        // Only a "#" in the very first column makes a comment. "A=b=c" gives key "A" and value
        // "b=c"; "=x" is kept with an empty key.
        if (!line.empty() && line[0] != '#' && equals != std::string::npos)
            entries.push_back({number, line.substr(0, equals), line.substr(equals + 1)});
        line.clear();
    };
    for (const char c : text) {
        if (c == '\n') {
            finish();
            // Skipped lines are counted too, so an entry's number matches its place in the file.
            ++number;
        } else if (c != '\r') {
            line += c;
        }
    }
    // Takes a last line without a line feed; after a final line feed the line is empty and adds
    // nothing.
    finish();
    return entries;
}

std::vector<std::string> SplitFields(const std::string& value) {
    std::vector<std::string> fields;
    if (value.empty()) return fields;
    size_t start = 0;
    for (size_t comma; (comma = value.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(value.substr(start, comma - start));
    fields.push_back(value.substr(start));
    return fields;
}

NumberSpan ScanNumber(const std::string& field, bool decimal) {
    NumberSpan span;
    while (span.start < field.size() && IsBlank(field[span.start])) ++span.start;
    size_t i = span.start;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
    size_t end = SkipDigits(field, i);
    span.hasDigits = end > i;
    if (decimal && end < field.size() && field[end] == '.') {
        const size_t fractionEnd = SkipDigits(field, end + 1);
        // Digits on either side of the point are enough: "5." and ".5" are numbers, "." is not.
        span.hasDigits = span.hasDigits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (decimal && span.hasDigits && end < field.size() && (field[end] == 'e' || field[end] == 'E')) {
        size_t e = end + 1;
        if (e < field.size() && (field[e] == '+' || field[e] == '-')) ++e;
        const size_t exponentEnd = SkipDigits(field, e);
        // An exponent without digits is left out: in "3e+" the number ends after the 3.
        if (exponentEnd > e) end = exponentEnd;
    }
    span.end = span.hasDigits ? end : span.start;
    return span;
}

int ReadLevelInt(const std::string& field) {
    const NumberSpan span = ScanNumber(field, false);
    if (!span.hasDigits) return 0;
    size_t i = span.start;
    const bool negative = field[i] == '-';
    if (field[i] == '+' || field[i] == '-') ++i;
    long long value = 0;
    constexpr long long Limit = 2147483648LL;
    for (; i < span.end; ++i) {
        value = value * 10 + (field[i] - '0');
        // Clamping at each digit keeps the next multiplication from overflowing. The limit is
        // 2^31, one above the largest int, so that -2147483648 can still be reached; the positive
        // side is cut at the return.
        if (value > Limit) value = Limit;
    }
    if (negative) value = -value;
    return value > 2147483647LL ? 2147483647 : static_cast<int>(value);
}

float ReadLevelFloat(const std::string& field) {
    const NumberSpan span = ScanNumber(field, true);
    if (!span.hasDigits) return 0;
    // Only the scanned span reaches strtof, so forms it would accept, such as "inf" or "0x10",
    // read as 0.
    const float value = std::strtof(field.substr(span.start, span.end - span.start).c_str(), nullptr);
    return std::isfinite(value) ? value : 0;
}

int ReadLevelCoordinate(const std::string& field) {
    // Far outside the field (app/field_size.h), and near enough that distances between units stay well
    // inside int when squared.
    constexpr int Reach = 10000;
    const int value = ReadLevelInt(field);
    if (value > Reach) return Reach;
    return value < -Reach ? -Reach : value;
}

std::string LevelName(const std::string& value) {
    if (value.size() <= MaxLevelNameBytes) return value;
    // value[end] is the first byte cut off. If a three-byte character fills bytes 199 to 201, byte
    // 200 is a continuation, end steps back to 199 and the whole character goes.
    size_t end = MaxLevelNameBytes;
    // Not in the middle of a character: continuation bytes are 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80) --end;
    return value.substr(0, end);
}
