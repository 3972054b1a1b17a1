// Level files: one entry a line, "Key=value", handled in file order.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/host/files.h"
#include "units/obstacle.h"
#include "units/planet.h"
#include "units/player.h"
#include "world/level_grammar.h"
#include "world/planet_colours.h"
#include "world/world.h"

namespace {

// Taken off the coordinates of planets and obstacles but not of the player: a planet read at (400,
// 300) is stored at (368, 268).
const Point SpriteCentre(32, 32);

// Turns entries into changes to one World. A fresh reader for each load restarts the planet
// numbering at 0. Unknown keys and unit lines with the wrong number of fields are skipped
// silently, and reading goes on with the next entry.
class LevelReader {
public:
    explicit LevelReader(World& world) : world(world) {}

    void Handle(const Entry& entry) {
        const std::string& key = entry.key;
        const std::string& value = entry.value;
        if (key == "Name") {
            world.name = LevelName(value);
        } else if (key == "Random") {
            world.GenerateLevel(ReadLevelInt(value));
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
        const int colour = ReadLevelInt(fields[2]);
        // Checked before the allocation and before planets++, because colour indexes
        // PlanetColours: 7 is the last value accepted, and a rejected line leaves no gap in the
        // numbering.
        if (colour < 0 || colour >= PlanetColourCount) return;
        Planet* planet = new Planet();
        planet->colour = PlanetColours[colour];
        planet->sprite = SpritePlanet + colour;
        planet->index = planets++;
        const Point at = Point(ReadLevelCoordinate(fields[0]), ReadLevelCoordinate(fields[1])) - SpriteCentre;
        world.AddUnit(planet, at.x, at.y);
        // AllPlanetsConnected compares this count with the size of connectedPlanets, so a planet
        // added without raising it would let the level finish one planet early.
        ++world.planetCount;
    }

    void AddObstacle(const std::vector<std::string>& fields) {
        if (fields.size() != 3) return;
        Obstacle* obstacle = new Obstacle();
        obstacle->size = Point(122, 20);
        obstacle->angle = ReadLevelFloat(fields[2]);
        const Point at = Point(ReadLevelCoordinate(fields[0]), ReadLevelCoordinate(fields[1])) - SpriteCentre;
        world.AddUnit(obstacle, at.x, at.y);
    }

    void AddPlayer(const std::vector<std::string>& fields) {
        if (fields.size() != 2) return;
        Player* ship = new Player();
        const Point at(ReadLevelCoordinate(fields[0]), ReadLevelCoordinate(fields[1]));
        ship->anchor = at;
        world.AddUnit(ship, at.x, at.y);
    }

    World& world;
    int planets = 0;
};

}  // namespace

void World::LoadLevel(int number) {
    // A 32-bit int prints as at most 11 characters, so the longest name takes 26 bytes with its
    // terminator.
    char fileName[32];
    std::snprintf(fileName, sizeof fileName, "data/level%d.txt", number);
    FILE* file = OpenDataFile(fileName, "r");
    std::string text;
    // A file too large for a level, or one that fails part-way, leaves the level empty, as a missing one.
    const bool read = file && ReadLevelText(file, text) == LevelRead::Read;
    if (file) std::fclose(file);
    LoadLevelText(read ? text : std::string());
}

void World::LoadLevelText(const std::string& text) {
    // This leaves the name, counters and sets alone, so the lines below reset them; that must
    // happen before the entries are handled, which fill some of them again.
    DeleteAllUnits();
    planetCount = 0;
    name.clear();
    nameTime = 3.0f;
    connectedPlanets.clear();
    connections.clear();
    completeTime = 0;
    AddStars();
    LevelReader reader(*this);
    for (const Entry& entry : ReadEntries(text)) reader.Handle(entry);
}
