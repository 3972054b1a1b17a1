/*
 * Keeps best times under level hashes and turns them to and from text. Offer and ParseSeconds both
 * round to whole milliseconds, so a time still compares equal after going through FormatRecords
 * and ParseRecords. MergeRecords parses two texts and offers the times of one to the other.
 */
#include "app/records.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// A day: longer runs are not ours.
constexpr double LongestTime = 86400;

long long Milliseconds(double seconds) { return std::llround(seconds * 1000); }

bool IsHash(const std::string& text) {
    if (text.size() != 16) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool ParseSeconds(const std::string& text, double& seconds) {
    if (text.empty() || text.size() > 12) return false;
    // Digits and dots only, which keeps out the signs, exponents, "inf" and "nan" that strtod
    // would take.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.')) return false;
    char* end = nullptr;
    // Kept to the millisecond, as an offered time is, so the file is written back as it was read.
    seconds = static_cast<double>(Milliseconds(std::strtod(text.c_str(), &end))) / 1000;
    // The end test refuses a second dot, as in "1.2.3"; a time that rounds to zero, such as
    // "0.0004", is refused too.
    return *end == '\0' && seconds > 0 && seconds <= LongestTime;
}

}  // namespace

std::optional<double> Records::Best(const std::string& hash) const {
    const auto found = best.find(hash);
    if (found == best.end()) return std::nullopt;
    return found->second;
}

bool Records::Offer(const std::string& hash, double seconds) {
    const double kept = static_cast<double>(Milliseconds(seconds)) / 1000;
    const auto old = Best(hash);
    // Compared as whole milliseconds, so a tie is no record: against 12.345, an offer of 12.3449
    // rounds to 12345 and is refused, while 12.3444 rounds to 12344 and is kept.
    if ((old && Milliseconds(kept) >= Milliseconds(*old)) || kept <= 0 || kept > LongestTime) return false;
    best[hash] = kept;
    return true;
}

std::string FormatRecords(const Records& records) {
    std::string text = "# TETHERLINK best times by level file hash, written by the game\n";
    // The map runs in hash order, so equal records give the same text.
    for (const auto& [hash, seconds] : records.best) {
        char line[64];
        std::snprintf(line, sizeof line, "%s=%.3f\n", hash.c_str(), seconds);
        text += line;
    }
    return text;
}

std::optional<Records> ParseRecords(const std::string& text) {
    Records records;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) return std::nullopt;
        const std::string hash = line.substr(0, equals);
        double seconds;
        if (!IsHash(hash) || records.best.count(hash) || !ParseSeconds(line.substr(equals + 1), seconds))
            return std::nullopt;
        records.best[hash] = seconds;
    }
    return records;
}

std::string MergeRecords(const std::string& onDisk, const std::string& ours) {
    // A text that does not parse counts as having no records, and the other's times still come
    // through.
    auto merged = ParseRecords(onDisk).value_or(Records());
    for (const auto& [hash, seconds] : ParseRecords(ours).value_or(Records()).best) merged.Offer(hash, seconds);
    return FormatRecords(merged);
}
