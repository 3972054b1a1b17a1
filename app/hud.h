// The heads-up line over play: the level of nine and its name, the links made of those needed,
// and the time the level has run.
#pragma once

#include <string>

class World;

// "m:ss.t" of the time rounded to whole milliseconds, the tenths cut, not rounded.
std::string FormatLevelTime(double seconds);

struct LinkCount {
    int made;
    int needed;  // made, and the fewest that would connect every planet still alone
    bool operator==(const LinkCount&) const = default;
};
LinkCount CountLinks(const World& world);

// Along the bottom of the field, over the picture; level 0 is the editor's test flight, of no set.
void DrawHud(int level, const World& world, double seconds);
