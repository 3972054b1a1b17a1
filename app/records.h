// The best time of every level played, by the hash of its file, as the text of records.ini.
#pragma once

#include <map>
#include <optional>
#include <string>

struct Records {
    // Seconds of the best completion, kept to the millisecond, by level hash.
    std::map<std::string, double> best;
    bool operator==(const Records&) const = default;

    std::optional<double> Best(const std::string& hash) const;
    // Keeps `seconds` when it beats the level's record to the millisecond; true when it did.
    bool Offer(const std::string& hash, double seconds);
};

std::string FormatRecords(const Records& records);
// Nothing unless every line is "HASH=SECONDS" with sixteen hex digits and a time in range, once each.
std::optional<Records> ParseRecords(const std::string& text);
// Every level of both, each with the better time: two games finishing at once both keep theirs.
std::string MergeRecords(const std::string& onDisk, const std::string& ours);
