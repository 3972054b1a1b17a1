// Which planets the autopilot joins, in which order, and the ways it flies: the cable's way from a
// lead-in point behind the source planet through its centre to the target, and the way there.
#pragma once

#include <optional>
#include <vector>

#include "autopilot/pilot_field.h"

namespace pilot {

// One cable to lay: the ship flies `path` from its first point (the lead-in, behind the source),
// through the source's centre (picking the cable up on the way), to the target's centre.
struct Task {
    int source = -1;
    int target = -1;
    std::vector<V> path;
};

// A polyline a new cable must keep away from.
using Wall = std::vector<V>;

// The cable's way from source to target that keeps clear of obstacles, other planets, the field's
// border and the walls; none when there is no such way.
std::optional<Task> RouteCable(const Field& field, int source, int target, const std::vector<Wall>& walls);

// The cables still to lay so that every planet gets connected, shortest first and in an order in which
// each can be routed around the ones before it. The first task is routed against the cables lying in
// the field; the later ones also against the planned ways of the tasks before them.
std::vector<Task> PlanCables(const Field& field);

// The rest of a cable already picked up at `source`, from the ship at `from` to the target.
std::optional<Task> RouteCableFrom(const Field& field, V from, int source, int target, const std::vector<Wall>& walls);

// The way from `from` to `to` that touches no planet (flying over one picks a cable up) and, where it
// can, no obstacle. `exempt` is a planet the way may touch (the one the ship is leaving, or the one
// it is meant to reach), or -1.
std::optional<std::vector<V>> RouteTransit(const Field& field, V from, V to, int exempt);

// The cables lying in the field as walls, without the last pieces of the cable being dragged.
std::vector<Wall> LaidWalls(const Field& field);

}  // namespace pilot
