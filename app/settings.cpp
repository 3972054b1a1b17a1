// The two INI texts. Unknown keys, repeated keys, stray bytes or numbers out of range make the
// whole file unreadable, so a damaged file never half-applies.
#include "app/settings.h"

#include <charconv>
#include <functional>
#include <map>
#include <sstream>

#include "app/window_size.h"
#include "states/level_limit.h"

namespace {

bool ParseInt(const std::string& text, int low, int high, int& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && value >= low && value <= high;
}

bool ParseBool(const std::string& text, bool& value) {
    int number;
    if (!ParseInt(text, 0, 1, number)) return false;
    value = number == 1;
    return true;
}

bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    if (text == "0x0") return width = height = 0, true;
    return ParseInt(text.substr(0, x), MinClientWidth, MaxClientSide, width) &&
           ParseInt(text.substr(x + 1), MinClientHeight, MaxClientSide, height);
}

using Setter = std::function<bool(const std::string&)>;

// Every key must appear at most once and every line must be a known key; missing keys keep defaults.
bool ParseLines(const std::string& text, const std::map<std::string, Setter>& keys) {
    std::istringstream lines(text);
    std::map<std::string, bool> seen;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) return false;
        const std::string key = line.substr(0, equals);
        const auto found = keys.find(key);
        if (found == keys.end() || seen[key] || !found->second(line.substr(equals + 1))) return false;
        seen[key] = true;
    }
    return true;
}

}  // namespace

std::string FormatSettings(const Settings& s) {
    std::ostringstream out;
    out << "# TETHERLINK settings, written by the game\n"
        << "fullscreen=" << s.fullscreen << "\nwindow=" << s.windowWidth << 'x' << s.windowHeight
        << "\nvolume=" << s.volume << "\nmuted=" << s.muted << "\nautopause=" << s.autopause << '\n';
    return out.str();
}

std::optional<Settings> ParseSettings(const std::string& text) {
    Settings s;
    const std::map<std::string, Setter> keys = {
        {"fullscreen", [&](const std::string& v) { return ParseBool(v, s.fullscreen); }},
        {"window", [&](const std::string& v) { return ParseWindowSize(v, s.windowWidth, s.windowHeight); }},
        {"volume",
         [&](const std::string& v) { return ParseInt(v, 0, 100, s.volume) && s.volume % Settings::VolumeStep == 0; }},
        {"muted", [&](const std::string& v) { return ParseBool(v, s.muted); }},
        {"autopause", [&](const std::string& v) { return ParseBool(v, s.autopause); }},
    };
    if (!ParseLines(text, keys)) return std::nullopt;
    return s;
}

std::string FormatProgress(const Progress& p) {
    return "# TETHERLINK progress, written by the game\nlevel=" + std::to_string(p.level) + "\n";
}

std::optional<Progress> ParseProgress(const std::string& text) {
    Progress p;
    const std::map<std::string, Setter> keys = {
        {"level", [&](const std::string& v) { return ParseInt(v, 0, LastLevel, p.level); }},
    };
    if (!ParseLines(text, keys)) return std::nullopt;
    return p;
}
