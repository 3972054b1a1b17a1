// JSON lines of the harness report.
#include <cstdio>
#include <string>

#include "tools/replay/json_string.h"
#include "tools/replay/replay_report.h"

namespace {

// Rounds to thousandths, so 12.34567 becomes 12.346; a missing time becomes null, which differs
// from 0.000.
std::string Seconds(const std::optional<double>& seconds) {
    if (!seconds) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", *seconds);
    return text;
}

// Gives an array such as [3,-7], or null when there is no point.
std::string JsonPoint(const std::optional<std::pair<int, int>>& point) {
    if (!point) return "null";
    std::string text = "[";
    text += std::to_string(point->first);
    text += ',';
    text += std::to_string(point->second);
    text += ']';
    return text;
}

}  // namespace

// The keys up to "time" are on every line; the later ones appear only when they apply, so a reader
// has to take a missing "record" or "watching" as false. The text has no newline at its end: the
// caller adds it.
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
    json += JsonPoint(r.ship);
    json += ",\"cable\":";
    json += r.cable ? "true" : "false";
    json += ",\"paused\":";
    json += r.paused ? "true" : "false";
    json += ",\"volume\":";
    json += std::to_string(r.volume);
    json += ",\"muted\":";
    json += r.muted ? "true" : "false";
    json += ",\"time\":";
    json += Seconds(r.time);
    // The key is left out in classic play, but is null when records are kept and there is no best
    // time to show.
    if (r.keepsRecords) {
        json += ",\"best\":";
        json += Seconds(r.best);
    }
    if (r.record) json += ",\"record\":true";
    if (r.ghost) {
        json += ",\"ghost\":";
        json += JsonPoint(r.ghost);
    }
    if (r.watching) json += ",\"watching\":true";
    if (!r.lost.empty()) {
        json += ",\"lost\":";
        json += JsonString(r.lost);
    }
    if (r.editor) {
        json += ",\"editor\":{\"units\":" + std::to_string(r.editor->units) +
                ",\"findings\":" + std::to_string(r.editor->findings) + ",\"proof\":";
        // Three outcomes: null while `winnable` holds no value, then "winnable" for true and
        // "failed" for false. The first test asks whether there is a value, not what it is.
        json += !r.editor->winnable ? "null" : *r.editor->winnable ? "\"winnable\"" : "\"failed\"";
        json += '}';
    }
    if (r.interrupted) json += ",\"interrupted\":true";
    if (quit) json += ",\"quit\":true";
    json += '}';
    return json;
}
