#include "level_reader.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

std::vector<Entry> ReadEntries(const std::string& text)
{
    std::vector<Entry> entries;
    std::string line;
    int number = 1;
    auto finish = [&] {
        size_t eq = line.find('=');
        if (!line.empty() && line[0] != '#' && eq != std::string::npos)
            entries.push_back({number, line.substr(0, eq), line.substr(eq + 1)});
        line.clear();
    };
    for (char c : text) {
        if (c == '\n') {
            finish();
            ++number;
        } else if (c != '\r') {
            line += c;
        }
    }
    finish();
    return entries;
}

std::vector<std::string> SplitFields(const std::string& value)
{
    std::vector<std::string> fields;
    if (value.empty())
        return fields;
    size_t start = 0;
    for (size_t comma; (comma = value.find(',', start)) != std::string::npos; start = comma + 1)
        fields.push_back(value.substr(start, comma - start));
    fields.push_back(value.substr(start));
    return fields;
}

namespace {

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipDigits(const std::string& s, size_t at)
{
    while (at < s.size() && IsDigit(s[at]))
        ++at;
    return at;
}

// Scans [blanks][sign]digits[.digits][e[sign]digits] and fills in what was found.
Number Read(const std::string& field, bool decimal)
{
    Number n;
    size_t at = 0;
    while (at < field.size() && IsBlank(field[at]))
        ++at;
    const size_t start = at;
    if (at < field.size() && (field[at] == '+' || field[at] == '-'))
        ++at;
    size_t end = SkipDigits(field, at);
    n.hasDigits = end > at;
    if (decimal && end < field.size() && field[end] == '.') {
        size_t fraction = SkipDigits(field, end + 1);
        n.hasDigits = n.hasDigits || fraction > end + 1;
        end = fraction;
    }
    if (decimal && n.hasDigits && end < field.size() && (field[end] == 'e' || field[end] == 'E')) {
        size_t e = end + 1;
        if (e < field.size() && (field[e] == '+' || field[e] == '-'))
            ++e;
        size_t digits = SkipDigits(field, e);
        if (digits > e)
            end = digits;
    }
    if (!n.hasDigits) {
        end = start;
    } else {
        n.value = std::strtod(field.substr(start, end - start).c_str(), nullptr);
    }
    size_t last = field.size();
    while (last > end && IsBlank(field[last - 1]))
        --last;
    n.rest = field.substr(end, last - end);
    return n;
}

}  // namespace

Number ReadInteger(const std::string& field) { return Read(field, false); }
Number ReadDecimal(const std::string& field) { return Read(field, true); }
