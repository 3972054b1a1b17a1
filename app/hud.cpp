#include "app/hud.h"

#include <cstdio>
#include <map>

#include "app/application.h"
#include "app/field_size.h"
#include "app/level_set.h"
#include "units/planet.h"
#include "world/world.h"

namespace {

constexpr D3DCOLOR White = 0xFFFFFFFF;
constexpr D3DCOLOR Shadow = 0xFF000000;
constexpr int Margin = 20;
constexpr int LineTop = FieldHeight - 36;
// Past this many bytes a level's name is cut, so that it never runs into the count and time.
constexpr size_t NameShown = 30;

}  // namespace

std::string FormatLevelTime(double seconds) {
    const long long milliseconds = seconds > 0 ? static_cast<long long>(seconds * 1000 + 0.5) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld.%lld", milliseconds / 60000, milliseconds / 1000 % 60,
                  milliseconds / 100 % 10);
    return text;
}

// Planets pair up within their colour: two still alone take one cable, and so does one alone
// beside a connected planet of its colour.
LinkCount CountLinks(const World& world) {
    std::map<uint32_t, int> alone;
    world.FindFixture([&](const Unit* unit) {
        if (unit->kind != KindPlanet) return false;
        const auto* planet = static_cast<const Planet*>(unit);
        alone[planet->colour] += world.connectedPlanets.count(planet->index) == 0;
        return false;
    });
    LinkCount count{static_cast<int>(world.connections.size()), 0};
    count.needed = count.made;
    for (const auto& [colour, planets] : alone) count.needed += (planets + 1) / 2;
    return count;
}

void DrawHud(int level, const World& world, double seconds) {
    const std::string number =
        level > 0 ? "LEVEL " + std::to_string(level) + "/" + std::to_string(LevelSetInPlay().LastLevel())
                  : "TEST FLIGHT";
    const std::string where = number + "  " + world.name.substr(0, NameShown);
    const LinkCount links = CountLinks(world);
    const std::string progress =
        "LINKS " + std::to_string(links.made) + "/" + std::to_string(links.needed) + "  " + FormatLevelTime(seconds);
    g_App.PrintText(Margin + 1, LineTop + 1, where.c_str(), Shadow);
    g_App.PrintText(Margin, LineTop, where.c_str(), White);
    g_App.PrintTextRight(FieldWidth - Margin + 1, LineTop + 1, progress.c_str(), Shadow);
    g_App.PrintTextRight(FieldWidth - Margin, LineTop, progress.c_str(), White);
}
