#include "autopilot/autopilot.h"

#include <random>

#include "autopilot/pilot_grid.h"
#include "world/world.h"

using namespace pilot;

namespace {

constexpr double TransitSpeed = 240;
constexpr double CableSpeed = 170;
// A ship this near a planet's centre is over it (contact is at 40 px; a little more for safety).
constexpr double OverPlanet = 48;

int PlanetUnder(const Field& field, V pos) {
    for (const PlanetView& p : field.planets)
        if (Distance(p.centre, pos) < OverPlanet) return p.index;
    return -1;
}

}  // namespace

Autopilot::Autopilot(unsigned seed) {
    std::mt19937 random(seed);
    speedScale = std::uniform_real_distribution<double>(0.9, 1.1)(random);
}

Keys Autopilot::Fly(const World& world, int level) {
    const Field field = ReadField(world);
    if (PlanDue(field, level)) Replan(field);
    return Steer(field);
}

bool Autopilot::PlanDue(const Field& field, int level) {
    if (!field.ship || field.Complete()) {
        last.reset();
        task.reset();
        follower.SetPath({}, {});
        return false;
    }
    const ShipView& ship = *field.ship;
    const Signature now{level,
                        true,
                        ship.dragging,
                        ship.cableCount,
                        field.connections.size(),
                        field.connectedPlanets.size(),
                        field.planetCount};
    if (now == last) return false;
    // Picking up the planned cable changes nothing: the way already runs on to the target.
    const bool plannedPickUp = last && std::get<0>(*last) == level && !std::get<2>(*last) && ship.dragging && task &&
                               ship.sourceIndex == task->source;
    last = now;
    return !plannedPickUp;
}

Keys Autopilot::Steer(const Field& field) {
    if (!field.ship || field.Complete()) return {};
    return follower.Steer(*field.ship);
}

void Autopilot::Replan(const Field& field) {
    const ShipView& ship = *field.ship;
    task.reset();
    if (ship.dragging) {
        FollowCable(field, ship);
        return;
    }
    const std::vector<Task> tasks = PlanCables(field);
    if (tasks.empty()) {
        follower.SetPath({}, {});
        return;
    }
    task = tasks.front();
    const V leadIn = task->path.front();
    std::vector<V> path =
        RouteTransit(field, ship.pos, leadIn, PlanetUnder(field, ship.pos)).value_or(std::vector<V>{ship.pos, leadIn});
    std::vector<double> speeds(path.size() - 1, TransitSpeed * speedScale);
    path.insert(path.end(), task->path.begin() + 1, task->path.end());
    speeds.resize(path.size() - 1, CableSpeed * speedScale);
    follower.SetPath(std::move(path), std::move(speeds));
}

// A cable picked up unplanned (or still dragged after a re-plan): lay it to a partner if one can take
// it, else get rid of it.
void Autopilot::FollowCable(const Field& field, const ShipView& ship) {
    const PlanetView* source = field.Planet(ship.sourceIndex);
    const std::vector<Wall> walls = LaidWalls(field);
    std::optional<Task> best;
    for (const PlanetView& p : field.planets) {
        if (!source || p.index == source->index || p.colour != source->colour ||
            field.connections.count(PairKey(p.index, source->index)))
            continue;
        auto way = RouteCableFrom(field, ship.pos, source->index, p.index, walls);
        if (way && (!best || PathLength(way->path) < PathLength(best->path))) best = way;
    }
    if (best) {
        task = best;
        follower.SetPath(best->path, std::vector<double>(best->path.size() - 1, CableSpeed * speedScale));
        return;
    }
    LeaveCable(field, ship);
}

// Into the nearest planet of another colour: the cable is lost there, and the ship starts afresh.
void Autopilot::LeaveCable(const Field& field, const ShipView& ship) {
    const PlanetView* source = field.Planet(ship.sourceIndex);
    const PlanetView* dump = nullptr;
    for (const PlanetView& p : field.planets) {
        if (source && p.colour == source->colour) continue;
        if (!dump || Distance(p.centre, ship.pos) < Distance(dump->centre, ship.pos)) dump = &p;
    }
    if (!dump) {
        follower.SetPath({}, {});
        return;
    }
    std::vector<V> path =
        RouteTransit(field, ship.pos, dump->centre, dump->index).value_or(std::vector<V>{ship.pos, dump->centre});
    follower.SetPath(path, std::vector<double>(path.size() - 1, TransitSpeed * speedScale));
}
