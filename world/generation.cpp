// The random star backdrop and random planets in same-coloured pairs.
#include <cstdlib>
#include <map>
#include <vector>

#include "app/field_size.h"
#include "units/planet.h"
#include "world/planet_colours.h"
#include "world/world.h"

namespace {

constexpr int NoColour = -1;
// Pairs take colour numbers 0, 1, 2, ... so eight colours carry at most 17 planets (the odd one
// joins a pair); a single planet would have no partner.
constexpr int MostRandomPlanets = 2 * PlanetColourCount + 1;
constexpr int SpotTries = 100;
// A field too crowded for the planets asked for never fits them; after this many fresh starts the
// planets of the last attempt are kept.
constexpr int GenerationAttempts = 10;

void AddStarsOfSprite(World& world, int count, int sprite) {
    for (int n = 0; n < count; ++n) {
        Unit* star = new Unit();
        star->sprite = sprite;
        star->tint = PlanetColours[rand() % PlanetColourCount];
        const int y = rand() % FieldHeight;
        const int x = rand() % FieldWidth;
        world.AddDecoration(star, Point(x, y));
    }
}

int SupportedPlanetCount(int count) {
    if (count <= 0) return 0;
    if (count == 1) return 2;
    return count < MostRandomPlanets ? count : MostRandomPlanets;
}

// Colour numbers for count planets: pair p gets colour p; with an odd count one planet stays
// NoColour. Returns the colour of the last pair.
int PlanColours(std::vector<int>& plan, int count) {
    plan.assign(count, NoColour);
    int next = 0;
    int last = NoColour;
    for (int assigned = 0; assigned + 1 < count; assigned += 2, ++next) {
        int i;
        do i = rand() % count;
        while (plan[i] != NoColour);
        plan[i] = next;
        last = next;
        int j;
        do j = rand() % count;
        while (plan[j] != NoColour);
        plan[j] = next;
    }
    return last;
}

bool FindFreeSpot(World& world, Point& spot) {
    for (int tries = 0; tries < SpotTries; ++tries) {
        const int x = rand() % 824 + 68;
        const int y = rand() % 568 + 68;
        spot = Point(x, y);
        if (!world.IsTooCloseToPlanet(spot)) return true;
    }
    return false;
}

// A planet whose partners were never placed could never be connected; it goes, so that the
// planets kept after a failed generation still make a level that can be solved.
void RemoveUnpaired(World& world, std::vector<Planet*>& placed) {
    std::map<uint32_t, int> perColour;
    for (const Planet* planet : placed) ++perColour[planet->colour];
    std::erase_if(placed, [&](Planet* planet) {
        if (perColour[planet->colour] > 1) return false;
        world.RemoveUnit(planet);
        return true;
    });
}

}  // namespace

void World::AddStars() {
    AddStarsOfSprite(*this, rand() % 25 + 50, SpriteSmallStar);
    AddStarsOfSprite(*this, rand() % 5 + 20, SpriteLargeStar);
}

void World::GenerateLevel(int count) {
    connectedPlanets.clear();
    connections.clear();
    count = SupportedPlanetCount(count);
    std::vector<int> plan;
    std::vector<Planet*> placed;
    for (int attempt = 1;; ++attempt) {
        const int last = PlanColours(plan, count);
        bool complete = true;
        for (int i = 0; i < count && complete; ++i) {
            if (plan[i] == NoColour) plan[i] = rand() % (last + 1);
            Planet* planet = new Planet();
            planet->colour = PlanetColours[plan[i]];
            planet->sprite = SpritePlanet + plan[i];
            planet->index = i;
            Point spot;
            if (FindFreeSpot(*this, spot)) {
                AddUnit(planet, spot.x, spot.y);
                placed.push_back(planet);
            } else {
                delete planet;
                complete = false;
            }
        }
        if (complete) break;
        if (attempt == GenerationAttempts) {
            RemoveUnpaired(*this, placed);
            break;
        }
        for (Planet* planet : placed) RemoveUnit(planet);
        placed.clear();
    }
    planetCount = static_cast<int>(placed.size());
}

bool World::IsTooCloseToPlanet(const Point& p) {
    return FindNear(p, [&p](const Unit* unit) {
               return unit->kind == KindPlanet && (unit->pos - p).Length() < 130.0f;
           }) != nullptr;
}
