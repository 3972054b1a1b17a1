// JSON lines of the harness report.
#include <cstdio>
#include <string>

#include "tools/replay/replay_report.h"

namespace {

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            // Level names are bytes, not UTF-8: anything outside printable ASCII is escaped.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

}  // namespace

std::string FrameReportJson(const FrameReport& r, bool quit) {
    // Built piece by piece: GCC 12 warns wrongly about long chains of string temporaries.
    std::string json = "{\"frame\":";
    json += std::to_string(r.frame);
    json += ",\"state\":";
    json += JsonString(r.state);
    json += ",\"level\":";
    json += std::to_string(r.level);
    json += ",\"name\":";
    json += JsonString(r.name);
    json += ",\"planets\":";
    json += std::to_string(r.planets);
    json += ",\"connected\":";
    json += std::to_string(r.connected);
    json += ",\"ropes\":";
    json += std::to_string(r.ropes);
    json += ",\"ship\":";
    if (r.ship) {
        json += '[';
        json += std::to_string(r.ship->first);
        json += ',';
        json += std::to_string(r.ship->second);
        json += ']';
    } else {
        json += "null";
    }
    json += ",\"cable\":";
    json += r.cable ? "true" : "false";
    json += ",\"paused\":";
    json += r.paused ? "true" : "false";
    json += ",\"volume\":";
    json += std::to_string(r.volume);
    json += ",\"muted\":";
    json += r.muted ? "true" : "false";
    if (r.interrupted) json += ",\"interrupted\":true";
    if (quit) json += ",\"quit\":true";
    json += '}';
    return json;
}
