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
    std::string json = "{\"frame\":" + std::to_string(r.frame) + ",\"state\":" + JsonString(r.state) +
                       ",\"level\":" + std::to_string(r.level) + ",\"name\":" + JsonString(r.name) +
                       ",\"planets\":" + std::to_string(r.planets) + ",\"connected\":" + std::to_string(r.connected) +
                       ",\"ropes\":" + std::to_string(r.ropes) + ",\"ship\":" +
                       (r.ship ? "[" + std::to_string(r.ship->first) + "," + std::to_string(r.ship->second) + "]"
                               : std::string("null")) +
                       ",\"cable\":" + (r.cable ? "true" : "false");
    if (quit) json += ",\"quit\":true";
    return json + "}";
}
