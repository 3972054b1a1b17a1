// Level files: one entry a line, "Key=value", handled in file order.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/files.h"
#include "units/obstacle.h"
#include "units/planet.h"
#include "units/player.h"
#include "world/level_grammar.h"
#include "world/planet_colours.h"
#include "world/world.h"

namespace {

// Coordinates beyond this reach are brought back to it: far outside the field (world/field.h), and
// near enough that distances between units stay well inside int when squared.
constexpr int kCoordinateReach = 10000;
const Point kSpriteCentre(32, 32);

// An optional sign and the longest run of digits after leading blanks; anything after is ignored and
// no number reads as 0. Runs too long for an int stop at its limits.
int ReadInt(const std::string& field) {
    const NumberSpan span = ScanNumber(field, false);
    if (!span.hasDigits) return 0;
    size_t i = span.start;
    const bool negative = field[i] == '-';
    if (field[i] == '+' || field[i] == '-') ++i;
    long long value = 0;
    constexpr long long kLimit = 2147483648LL;
    for (; i < span.end; ++i) {
        value = value * 10 + (field[i] - '0');
        if (value > kLimit) value = kLimit;
    }
    if (negative) value = -value;
    return value > 2147483647LL ? 2147483647 : static_cast<int>(value);
}

// A decimal number with optional sign, fraction and exponent after leading blanks; the rest is ignored.
// A field without one, or whose number is too large for a float, reads as 0.
float ReadFloat(const std::string& field) {
    const NumberSpan span = ScanNumber(field, true);
    if (!span.hasDigits) return 0;
    const float value = std::strtof(field.substr(span.start, span.end - span.start).c_str(), nullptr);
    return std::isfinite(value) ? value : 0;
}

int ReadCoordinate(const std::string& field) {
    const int value = ReadInt(field);
    if (value > kCoordinateReach) return kCoordinateReach;
    return value < -kCoordinateReach ? -kCoordinateReach : value;
}

class LevelReader {
public:
    explicit LevelReader(World& world) : world(world) {}

    void Handle(const Entry& entry) {
        const std::string& key = entry.key;
        const std::string& value = entry.value;
        if (key == "Name") {
            world.name = value;
        } else if (key == "Random") {
            world.GenerateLevel(ReadInt(value));
        } else if (key == "Planet") {
            AddPlanet(SplitFields(value));
        } else if (key == "Obstacle") {
            AddObstacle(SplitFields(value));
        } else if (key == "Player") {
            AddPlayer(SplitFields(value));
        }
    }

private:
    void AddPlanet(const std::vector<std::string>& fields) {
        if (fields.size() != 3) return;
        // A colour outside the palette has neither a colour nor a sprite: the line is left out.
        const int colour = ReadInt(fields[2]);
        if (colour < 0 || colour >= kPlanetColourCount) return;
        Planet* planet = new Planet();
        planet->colour = PlanetColours[colour];
        planet->sprite = SpritePlanet + colour;
        planet->index = planets++;
        const Point at = Point(ReadCoordinate(fields[0]), ReadCoordinate(fields[1])) - kSpriteCentre;
        world.AddUnit(planet, at.x, at.y);
        ++world.planetCount;
    }

    void AddObstacle(const std::vector<std::string>& fields) {
        if (fields.size() != 3) return;
        Obstacle* obstacle = new Obstacle();
        obstacle->size = Point(122, 20);
        obstacle->angle = ReadFloat(fields[2]);
        const Point at = Point(ReadCoordinate(fields[0]), ReadCoordinate(fields[1])) - kSpriteCentre;
        world.AddUnit(obstacle, at.x, at.y);
    }

    void AddPlayer(const std::vector<std::string>& fields) {
        if (fields.size() != 2) return;
        Player* ship = new Player();
        const Point at(ReadCoordinate(fields[0]), ReadCoordinate(fields[1]));
        ship->anchor = at;
        world.AddUnit(ship, at.x, at.y);
    }

    World& world;
    int planets = 0;
};

}  // namespace

void World::LoadLevel(int number) {
    char fileName[32];
    std::snprintf(fileName, sizeof fileName, "data/level%d.txt", number);
    DeleteAllUnits();
    planetCount = 0;
    name.clear();
    nameTime = 3.0f;
    connectedPlanets.clear();
    connections.clear();
    completeTime = 0;
    AddStars();

    FILE* file = OpenDataFile(fileName, "r");
    if (!file) return;
    std::string text;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
    std::fclose(file);
    LevelReader reader(*this);
    for (const Entry& entry : ReadEntries(text)) reader.Handle(entry);
}
