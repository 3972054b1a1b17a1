#include "levelcheck/level_reader.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The game's scan of the field and its value as the game takes it, with what it passes over kept
// for the report.
Number Read(const std::string& field, bool decimal) {
    const NumberSpan span = ScanNumber(field, decimal);
    Number n;
    n.hasDigits = span.hasDigits;
    // Each kept in its own type's value: a float would round the largest ints up past int's range.
    n.value = decimal ? static_cast<double>(ReadLevelFloat(field)) : static_cast<double>(ReadLevelInt(field));
    size_t last = field.size();
    while (last > span.end && IsBlank(field[last - 1])) --last;
    n.rest = field.substr(span.end, last - span.end);
    return n;
}

}  // namespace

Number ReadInteger(const std::string& field) { return Read(field, false); }
Number ReadDecimal(const std::string& field) { return Read(field, true); }
