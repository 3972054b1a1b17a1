// The level on the editor's desk: a name and the units in the order they were placed, written out in
// the level file grammar line for line, so that a checker's finding on a line names its unit.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct EditorUnit {
    enum class Kind { Planet, Bar, Ship };
    Kind kind = Kind::Planet;
    // The unit's centre on the field (a planet's and bar's centre, the ship's position).
    int x = 0;
    int y = 0;
    int colour = 0;  // planets: 0..7
    int angle = 0;   // bars: clockwise degrees
    bool operator==(const EditorUnit&) const = default;
};

struct EditorLevel {
    // Reach of a unit for the mouse, from its centre.
    static constexpr int PlanetReach = 32, ShipReach = 20;

    std::string name;
    std::vector<EditorUnit> units;

    bool operator==(const EditorLevel&) const = default;

    // The level file: "Name=" on line 1, then unit i on line i + 2.
    std::string Text() const;
    // The unit written on `line` of Text(), or -1 for the name line.
    static int UnitOnLine(int line) { return line - 2; }
    // The level of a level file's text; lines the editor cannot hold (Random) are left out.
    static EditorLevel FromText(const std::string& text);
    // The level in a level file, read as play reads it; a new level when it cannot be.
    static EditorLevel FromFile(const std::string& path);

    // The topmost unit (the last placed) within reach of (x, y), or -1.
    int UnitAt(int x, int y) const;
    // Places `unit`; a second ship moves the first instead, as a level has one.
    void Place(const EditorUnit& unit);
};
