// The two INI texts. Unknown keys, repeated keys, stray bytes or numbers out of range make the
// whole file unreadable, so a damaged file never half-applies.
#include "app/settings.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>
#include <sstream>

#include "app/window_size.h"
#include "states/level_limit.h"

namespace {

// The whole text must be one number: from_chars skips no blanks and takes no plus sign, and an
// empty text or a tail as in "12x" fails. A number out of range has already been stored in `value`
// when this returns false, so a caller must drop the result then.
bool ParseInt(const std::string& text, int low, int high, int& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && value >= low && value <= high;
}

// Takes just the 0 and 1 that a stream writes for a bool; "true" or "yes" fails.
bool ParseBool(const std::string& text, bool& value) {
    int number;
    if (!ParseInt(text, 0, 1, number)) return false;
    value = number == 1;
    return true;
}

// Per cent, in the steps the game changes it by.
bool ParseVolume(const std::string& text, int& percent) {
    // 70 passes; 75 leaves 5 over a step of 10 and fails, although it is within 0..100.
    return ParseInt(text, 0, 100, percent) && percent % Settings::VolumeStep == 0;
}

bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    // The default size lies below the minimum sides, so it has to be let through before the range
    // check.
    if (text == "0x0") return width = height = 0, true;
    // Earlier versions allowed windows of up to 16384 pixels a side: such a size reads as the largest now.
    constexpr int EarlierMaxClientSide = 16384;
    // The split is at the first 'x', so "800x600x2" leaves "600x2" for the height, which ParseInt
    // refuses.
    if (!ParseInt(text.substr(0, x), MinClientWidth, EarlierMaxClientSide, width) ||
        !ParseInt(text.substr(x + 1), MinClientHeight, EarlierMaxClientSide, height))
        return false;
    width = std::min(width, MaxClientSide);
    height = std::min(height, MaxClientSide);
    return true;
}

using Setter = std::function<bool(const std::string&)>;

// Calls `line` with each line of the text until it returns false. A text edited on another system
// may start with a byte-order mark and end its lines with CR LF; neither is part of a line.
bool EachLine(const std::string& text, const std::function<bool(const std::string&)>& line) {
    // Comparing just the mark's length from position 0 also works on a text shorter than the mark,
    // even an empty one.
    static const std::string byteOrderMark = "\xEF\xBB\xBF";
    std::istringstream lines(
        text.compare(0, byteOrderMark.size(), byteOrderMark) == 0 ? text.substr(byteOrderMark.size()) : text);
    // A last line without its newline is still handed on, and a newline at the very end adds no
    // empty line after it.
    for (std::string next; std::getline(lines, next);) {
        if (!next.empty() && next.back() == '\r') next.pop_back();
        if (!line(next)) return false;
    }
    return true;
}

bool IsComment(const std::string& line) { return line.empty() || line[0] == '#'; }

// Every key must appear at most once and every line must be a known key; missing keys keep defaults.
bool ParseLines(const std::string& text, const std::map<std::string, Setter>& keys) {
    std::map<std::string, bool> seen;
    return EachLine(text, [&](const std::string& line) {
        if (IsComment(line)) return true;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) return false;
        // Nothing is trimmed: "volume = 50" gives the key "volume " with its blank, which is
        // unknown and fails the text.
        const std::string key = line.substr(0, equals);
        const auto found = keys.find(key);
        // Looking a key up in `seen` enters it as false, so its first line passes and a second one
        // fails before its setter runs.
        if (found == keys.end() || seen[key] || !found->second(line.substr(equals + 1))) return false;
        seen[key] = true;
        return true;
    });
}

// Unlike ParseLines this refuses nothing: lines without '=' are passed over and a repeated key
// keeps its last value. It serves texts that were formatted here or have already been parsed.
std::map<std::string, std::string> Values(const std::string& text) {
    std::map<std::string, std::string> values;
    EachLine(text, [&](const std::string& line) {
        const size_t equals = line.find('=');
        if (!IsComment(line) && equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
        return true;
    });
    return values;
}

}  // namespace

// Each key written here needs its setter in ParseSettings, since an unknown key makes the whole
// file unreadable. The switches come out as 0 or 1, as ParseBool wants them.
std::string FormatSettings(const Settings& s) {
    std::ostringstream out;
    out << "# TETHERLINK settings, written by the game\n"
        << "fullscreen=" << s.fullscreen << "\nwindow=" << s.windowWidth << 'x' << s.windowHeight
        << "\nvolume=" << s.volume << "\nmusic=" << s.music << "\neffects=" << s.effects << "\nmuted=" << s.muted
        << "\nautopause=" << s.autopause << "\nhud=" << s.hud << "\nmarks=" << s.marks << "\nghost=" << s.ghost
        << "\nclassic=" << s.classic << '\n';
    return out.str();
}

std::optional<Settings> ParseSettings(const std::string& text) {
    Settings s;
    // The setters write straight into `s` through references, so the map must not outlive this
    // function.
    const std::map<std::string, Setter> keys = {
        {"fullscreen", [&](const std::string& v) { return ParseBool(v, s.fullscreen); }},
        {"window", [&](const std::string& v) { return ParseWindowSize(v, s.windowWidth, s.windowHeight); }},
        {"volume", [&](const std::string& v) { return ParseVolume(v, s.volume); }},
        {"music", [&](const std::string& v) { return ParseVolume(v, s.music); }},
        {"effects", [&](const std::string& v) { return ParseVolume(v, s.effects); }},
        {"muted", [&](const std::string& v) { return ParseBool(v, s.muted); }},
        {"autopause", [&](const std::string& v) { return ParseBool(v, s.autopause); }},
        {"hud", [&](const std::string& v) { return ParseBool(v, s.hud); }},
        {"marks", [&](const std::string& v) { return ParseBool(v, s.marks); }},
        {"ghost", [&](const std::string& v) { return ParseBool(v, s.ghost); }},
        {"classic", [&](const std::string& v) { return ParseBool(v, s.classic); }},
    };
    // Lines before the bad one have already changed `s`; returning nothing drops them with it.
    if (!ParseLines(text, keys)) return std::nullopt;
    return s;
}

std::string FormatProgress(const Progress& p) {
    return "# TETHERLINK progress, written by the game\nlevel=" + std::to_string(p.level) +
           "\nreached=" + std::to_string(p.reached) + "\n";
}

std::optional<Progress> ParseProgress(const std::string& text) {
    Progress p;
    // Each key is checked by itself against 0..LastLevel, and one that is absent stays 0, as
    // `reached` does in files that lack it.
    const std::map<std::string, Setter> keys = {
        {"level", [&](const std::string& v) { return ParseInt(v, 0, LastLevel, p.level); }},
        {"reached", [&](const std::string& v) { return ParseInt(v, 0, LastLevel, p.reached); }},
    };
    if (!ParseLines(text, keys)) return std::nullopt;
    return p;
}

// A three-way merge by key. With volume=100 and muted=0 before, muted=1 in ours and volume=50 on
// disk, the result is volume=50 and muted=1. A key changed on both sides takes our value.
std::string MergeChangedKeys(const std::string& onDisk, const std::string& before, const std::string& ours) {
    const auto disk = Values(onDisk);
    const auto old = Values(before);
    std::string merged;
    // Walking `ours` fixes the order and the comments of the result; a key found only on disk is
    // not carried over.
    EachLine(ours, [&](const std::string& line) {
        const size_t equals = line.find('=');
        // A comment gets the empty key, which an accepted text never holds, so the line is copied
        // as it is.
        const std::string key = IsComment(line) || equals == std::string::npos ? "" : line.substr(0, equals);
        const auto theirs = disk.find(key);
        const auto was = old.find(key);
        const bool unchanged = was != old.end() && was->second == line.substr(equals + 1);
        merged += unchanged && theirs != disk.end() ? key + "=" + theirs->second : line;
        merged += '\n';
        return true;
    });
    return merged;
}
