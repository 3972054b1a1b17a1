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
#include "world/planet_colours.h"
#include "world/world.h"

namespace {

// Coordinates beyond this reach are brought back to it: the field is 1024 x 768, and distances between
// units must stay well inside int when squared.
constexpr int kCoordinateReach = 10000;
const Point kSpriteCentre(32, 32);

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Leading blanks, an optional sign and the longest run of digits; anything after is ignored and no
// number reads as 0. Runs too long for an int stop at its limits.
int ReadInt(const std::string& field) {
    size_t i = 0;
    while (i < field.size() && IsBlank(field[i])) ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    long long value = 0;
    constexpr long long kLimit = 2147483648LL;
    for (; i < field.size() && IsDigit(field[i]); ++i) {
        value = value * 10 + (field[i] - '0');
        if (value > kLimit) value = kLimit;
    }
    if (negative) value = -value;
    return value > 2147483647LL ? 2147483647 : static_cast<int>(value);
}

size_t SkipDigits(const std::string& s, size_t i) {
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i;
}

// A decimal number with optional sign, fraction and exponent after leading blanks; the rest is ignored.
// A field without one, or whose number is too large for a float, reads as 0.
float ReadFloat(const std::string& field) {
    size_t start = 0;
    while (start < field.size() && IsBlank(field[start])) ++start;
    size_t i = start;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
    const size_t integerEnd = SkipDigits(field, i);
    bool digits = integerEnd > i;
    i = integerEnd;
    if (i < field.size() && field[i] == '.') {
        const size_t fractionEnd = SkipDigits(field, i + 1);
        digits = digits || fractionEnd > i + 1;
        i = fractionEnd;
    }
    if (!digits) return 0;
    if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) {
        size_t e = i + 1;
        if (e < field.size() && (field[e] == '+' || field[e] == '-')) ++e;
        const size_t exponentEnd = SkipDigits(field, e);
        if (exponentEnd > e) i = exponentEnd;
    }
    const float value = std::strtof(field.substr(start, i - start).c_str(), nullptr);
    return std::isfinite(value) ? value : 0;
}

int ReadCoordinate(const std::string& field) {
    const int value = ReadInt(field);
    if (value > kCoordinateReach) return kCoordinateReach;
    return value < -kCoordinateReach ? -kCoordinateReach : value;
}

// Every comma ends a field and the text after the last one is one more; an empty value has none.
std::vector<std::string> SplitFields(const std::string& value) {
    std::vector<std::string> fields;
    if (value.empty()) return fields;
    size_t start = 0;
    for (size_t comma; (comma = value.find(',', start)) != std::string::npos; start = comma + 1) {
        fields.push_back(value.substr(start, comma - start));
    }
    fields.push_back(value.substr(start));
    return fields;
}

class LevelReader {
public:
    explicit LevelReader(World& world) : world(world) {}

    void HandleLine(const std::string& line) {
        if (line.empty() || line[0] == '#') return;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) return;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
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
        planet->sprite = colour + 1;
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
    LevelReader reader(*this);
    std::string line;
    for (int c; (c = std::getc(file)) != EOF;) {
        if (c == '\n') {
            reader.HandleLine(line);
            line.clear();
        } else if (c != '\r') {
            line.push_back(static_cast<char>(c));
        }
    }
    reader.HandleLine(line);
    std::fclose(file);
}
