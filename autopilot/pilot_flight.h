// Flying the ship along a polyline with nothing but the four cursor keys: the nose is turned toward
// the thrust the path asks for, and thrust is given whenever it brings the velocity nearer the wish.
#pragma once

#include <vector>

#include "autopilot/pilot_field.h"

namespace pilot {

struct Keys {
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool operator==(const Keys&) const = default;
};

class Follower {
public:
    // `speeds[i]` caps the speed on the leg from path[i] to path[i + 1].
    void SetPath(std::vector<V> path, std::vector<double> speeds);
    bool HasPath() const { return path.size() >= 2; }
    Keys Steer(const ShipView& ship);
    // How far along the path the ship has come, in pixels.
    double Progress() const { return progress; }
    const std::vector<V>& Path() const { return path; }

private:
    double WishedSpeed(double at) const;

    std::vector<V> path;
    std::vector<double> speeds;
    std::vector<double> arc;  // arc length at each point
    double progress = 0;
    bool reversing = false;
};

}  // namespace pilot
