/*
 * Turns level text into a list of editor units and back, and finds or places units on the field.
 * Text writes one line for each unit in list order, which is what lets UnitOnLine map a line
 * number to an index. FromText keeps only the lines it understands, so loading a level and saving
 * it again drops the rest.
 */
#include "app/editor/editor_level.h"

#include <cmath>

#include "platform/host/files.h"
#include "world/level_grammar.h"

namespace {

// A bar's line names the corner 32 px up and left of its centre, as the loader reads it.
constexpr int BarOffset = 32;
constexpr double BarHalfWidth = 61, BarHalfHeight = 10;

bool BarReaches(const EditorUnit& bar, int x, int y) {
    // Turns the offset from the centre into the bar's own axes, u along it and v across it. For a
    // bar at 90 degrees, a point 50 below the centre gives u = 50 and v = 0, a hit; at 0 degrees
    // it gives v = 50, beyond the 14 allowed.
    const double a = bar.angle * 3.14159265358979 / 180, dx = x - bar.x, dy = y - bar.y;
    const double u = dx * std::cos(a) + dy * std::sin(a), v = -dx * std::sin(a) + dy * std::cos(a);
    return std::fabs(u) <= BarHalfWidth && std::fabs(v) <= BarHalfHeight + 4;
}

}  // namespace

std::string EditorLevel::Text() const {
    std::string text = "Name=" + name + "\n";
    for (const EditorUnit& u : units) {
        const std::string at = std::to_string(u.x) + "," + std::to_string(u.y);
        switch (u.kind) {
        case EditorUnit::Kind::Planet: text += "Planet=" + at + "," + std::to_string(u.colour) + "\n"; break;
        case EditorUnit::Kind::Bar:
            // A bar held at 100,80 with angle 30 is written as 132,112,30; FromText takes the 32
            // off again, so a round trip keeps its place.
            text += "Obstacle=" + std::to_string(u.x + BarOffset) + "," + std::to_string(u.y + BarOffset) + "," +
                    std::to_string(u.angle) + "\n";
            break;
        case EditorUnit::Kind::Ship: text += "Player=" + at + "\n"; break;
        }
    }
    return text;
}

EditorLevel EditorLevel::FromText(const std::string& text) {
    EditorLevel level;
    for (const Entry& e : ReadEntries(text)) {
        const std::vector<std::string> f = SplitFields(e.value);
        EditorUnit u;
        if (e.key == "Name") {
            level.name = LevelName(e.value);
            continue;
        }
        if (e.key == "Planet" && f.size() == 3) {
            u = {EditorUnit::Kind::Planet, ReadLevelCoordinate(f[0]), ReadLevelCoordinate(f[1]), ReadLevelInt(f[2]), 0};
        } else if (e.key == "Obstacle" && f.size() == 3) {
            u = {EditorUnit::Kind::Bar, ReadLevelCoordinate(f[0]) - BarOffset, ReadLevelCoordinate(f[1]) - BarOffset, 0,
                 static_cast<int>(std::lround(ReadLevelFloat(f[2])))};
        } else if (e.key == "Player" && f.size() == 2) {
            u = {EditorUnit::Kind::Ship, ReadLevelCoordinate(f[0]), ReadLevelCoordinate(f[1]), 0, 0};
        } else {
            continue;
        }
        level.units.push_back(u);
    }
    return level;
}

int EditorLevel::UnitAt(int x, int y) const {
    for (int i = static_cast<int>(units.size()) - 1; i >= 0; --i) {
        const EditorUnit& u = units[i];
        // A point 30 across and 10 down from the centre is about 31.6 away: within a planet's
        // reach of 32, outside a ship's 20.
        const double d = std::hypot(x - u.x, y - u.y);
        const bool reached = u.kind == EditorUnit::Kind::Bar    ? BarReaches(u, x, y)
                             : u.kind == EditorUnit::Kind::Ship ? d <= ShipReach
                                                                : d <= PlanetReach;
        if (reached) return i;
    }
    return -1;
}

void EditorLevel::Place(const EditorUnit& unit) {
    if (unit.kind == EditorUnit::Kind::Ship) {
        for (EditorUnit& u : units) {
            // The ship already there keeps its index, so the line numbers of the other units do
            // not shift.
            if (u.kind == EditorUnit::Kind::Ship) {
                u.x = unit.x;
                u.y = unit.y;
                return;
            }
        }
    }
    units.push_back(unit);
}

EditorLevel EditorLevel::FromFile(const std::string& path) {
    std::string text;
    if (FILE* in = path.empty() ? nullptr : OpenRegularFile(path, "r")) {
        // Text from a read that did not fully succeed is thrown away, so a partial level is never
        // opened.
        if (ReadLevelText(in, text) != LevelRead::Read) text.clear();
        std::fclose(in);
    }
    return FromText(text);
}
