#include "autopilot/pilot_plan.h"

#include <algorithm>
#include <functional>
#include <map>

#include "app/field_size.h"
#include "autopilot/pilot_grid.h"
#include "autopilot/pilot_pairing.h"

namespace pilot {

namespace {

// The ship's centre keeps this far from the field's edge: a bounce would throw the cable about.
const V Low{44, 44};
const V High{FieldWidth - 44, FieldHeight - 44};
// While dragging: contact with a planet is at 40 px; the rest is the ship's tail swinging and the
// pilot's error. The triangle reaches 33 px from the centre.
constexpr double CablePlanetClearance = 75;
constexpr double CableObstacleClearance = 52;
constexpr double CableWallClearance = 22;
constexpr double OwnPlanetFree = 40;
// Without a cable only planets matter; obstacles are merely avoided.
constexpr double TransitPlanetClearance = 58;
constexpr double TransitObstacleClearance = 36;
// The ship enters the source planet along the cable's first leg, from this far behind its centre.
constexpr double LeadIn = 90;
// The cable starts where the ship's tail is at pick-up: 40 px in the circle plus the 24 px tail.
constexpr double CableStart = 66;
// How far along the cable's way its direction out of the source is judged.
constexpr double DepartureReach = 60;

Grid CableGrid(const Field& field, int source, int target, const std::vector<Wall>& walls) {
    Grid grid;
    grid.BlockOutside(Low, High);
    for (const ObstacleView& o : field.obstacles) grid.BlockNearBox(o.centre, o.half, o.angle, CableObstacleClearance);
    for (const PlanetView& p : field.planets)
        if (p.index != source && p.index != target) grid.BlockDisc(p.centre, CablePlanetClearance);
    for (const Wall& wall : walls)
        for (size_t i = 1; i < wall.size(); ++i) grid.BlockNearSegment(wall[i - 1], wall[i], CableWallClearance);
    return grid;
}

// The back stretch of a cable entering its source along `d`: from the lead-in point up to the circle.
bool LeadInClear(const Grid& grid, V centre, V d) {
    return grid.Clear(centre - d * LeadIn, centre - d * (OwnPlanetFree + 4));
}

struct Candidate {
    int a;
    int b;
    bool eitherWay;  // both ends are still unconnected, so either may be the source
};

using Group = std::vector<const PlanetView*>;

// The fewest new pairs of one colour that give each of its unconnected planets a connection.
std::vector<std::pair<int, int>> PairGroup(const Field& field, const Group& group) {
    std::vector<V> points;
    std::vector<bool> open;
    for (const PlanetView* p : group) {
        points.push_back(p->centre);
        open.push_back(!field.connectedPlanets.count(p->index));
    }
    return PairPlanets(points, open, [&](int i, int j) {
        return !field.connections.count(PairKey(group[i]->index, group[j]->index));
    });
}

// The pairs make stars: their leaves are the sources and the centre takes every cable, so no planet
// is left by two cables. A lone pair may go either way when both ends are open.
void AddStars(const Field& field, const Group& group, const std::vector<std::pair<int, int>>& pairs,
              std::vector<Candidate>& chosen) {
    std::map<int, int> degree;
    for (const auto& [i, j] : pairs) {
        ++degree[i];
        ++degree[j];
    }
    for (const auto& [i, j] : pairs) {
        const bool iOpen = !field.connectedPlanets.count(group[i]->index);
        const bool jOpen = !field.connectedPlanets.count(group[j]->index);
        const bool iSource = iOpen && (degree[i] == 1 || !jOpen) && !(degree[j] == 1 && degree[i] > 1 && jOpen);
        const int source = iSource ? i : j, target = iSource ? j : i;
        chosen.push_back(
            {group[source]->index, group[target]->index, iOpen && jOpen && degree[i] == 1 && degree[j] == 1});
    }
}

// Per colour, the fewest new pairs that give every unconnected planet a connection, short in sum.
std::vector<Candidate> ChoosePairs(const Field& field) {
    std::map<uint32_t, Group> byColour;
    for (const PlanetView& p : field.planets) byColour[p.colour].push_back(&p);
    std::vector<Candidate> chosen;
    for (const auto& [colour, group] : byColour) AddStars(field, group, PairGroup(field, group), chosen);
    return chosen;
}

// The planned way of a task as a wall, its back stretch included.
Wall PlannedWall(const Task& task) {
    Wall wall = task.path;
    const V d = Normalized(wall[1] - wall[0]);
    wall.front() = wall[1] - d * CableStart;
    return wall;
}

}  // namespace

std::optional<Task> RouteCable(const Field& field, int source, int target, const std::vector<Wall>& walls) {
    const PlanetView* from = field.Planet(source);
    const PlanetView* to = field.Planet(target);
    if (!from || !to) return std::nullopt;
    Grid entry = CableGrid(field, source, target, walls);
    Grid grid = entry;
    grid.FreeDisc(from->centre, OwnPlanetFree + 4);
    grid.FreeDisc(to->centre, OwnPlanetFree);
    auto way = grid.Route(from->centre, to->centre);
    if (!way) return std::nullopt;
    const V out = Normalized(PointAlong(*way, DepartureReach) - from->centre);
    // Straight through the planet if the space behind it allows, else bent a little at its centre.
    for (double bend : {0.0, 20.0, -20.0, 40.0, -40.0, 60.0, -60.0}) {
        const V d = Turned(out, bend);
        if (!LeadInClear(entry, from->centre, d)) continue;
        Task task{source, target, {from->centre - d * LeadIn}};
        task.path.insert(task.path.end(), way->begin(), way->end());
        return task;
    }
    return std::nullopt;
}

std::optional<Task> RouteCableFrom(const Field& field, V from, int source, int target, const std::vector<Wall>& walls) {
    const PlanetView* to = field.Planet(target);
    if (!to) return std::nullopt;
    Grid grid = CableGrid(field, source, target, walls);
    grid.FreeDisc(to->centre, OwnPlanetFree);
    auto way = grid.Route(from, to->centre);
    if (!way) return std::nullopt;
    return Task{source, target, *way};
}

std::vector<Wall> LaidWalls(const Field& field) {
    std::map<int, std::vector<const PieceView*>> cables;
    for (const PieceView& piece : field.pieces) cables[piece.cableId].push_back(&piece);
    std::vector<Wall> walls;
    for (auto& [id, pieces] : cables) {
        const bool dragged = field.ship && field.ship->dragging && field.ship->cableCount == id;
        for (const PieceView* piece : pieces) {
            // The dragged cable's newest pieces are the ones a new piece joins up with.
            if (dragged && piece->index >= field.ship->pieceIndex - 3) continue;
            walls.push_back({piece->a, piece->b});
        }
    }
    return walls;
}

std::vector<Task> PlanCables(const Field& field) {
    const std::vector<Candidate> candidates = ChoosePairs(field);
    const std::vector<Wall> laid = LaidWalls(field);
    std::vector<Task> best;
    int budget = 400;  // routes tried before the best order found so far is taken
    std::vector<bool> used(candidates.size(), false);
    std::vector<Task> order;
    std::function<bool(std::vector<Wall>&)> search = [&](std::vector<Wall>& walls) {
        if (order.size() > best.size()) best = order;
        if (order.size() == candidates.size()) return true;
        std::vector<std::pair<double, std::pair<size_t, Task>>> options;
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (used[i]) continue;
            const Candidate& c = candidates[i];
            for (int flip = 0; flip < (c.eitherWay ? 2 : 1); ++flip) {
                if (--budget < 0) return false;
                auto task = RouteCable(field, flip ? c.b : c.a, flip ? c.a : c.b, walls);
                if (!task) continue;
                // Short cables first, and among them those the earlier ones bend least.
                const double length = PathLength(task->path);
                options.push_back({length + 2 * (length - Distance(task->path[1], task->path.back())), {i, *task}});
            }
        }
        std::stable_sort(options.begin(), options.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        for (auto& [score, option] : options) {
            used[option.first] = true;
            order.push_back(option.second);
            walls.push_back(PlannedWall(option.second));
            const bool done = search(walls);
            walls.pop_back();
            if (done) return true;
            order.pop_back();
            used[option.first] = false;
            if (budget < 0) return false;
        }
        return false;
    };
    std::vector<Wall> walls = laid;
    if (search(walls)) return order;
    return best;
}

std::optional<std::vector<V>> RouteTransit(const Field& field, V from, V to, int exempt) {
    for (bool avoidObstacles : {true, false}) {
        Grid grid;
        grid.BlockOutside(Low, High);
        if (avoidObstacles)
            for (const ObstacleView& o : field.obstacles)
                grid.BlockNearBox(o.centre, o.half, o.angle, TransitObstacleClearance);
        for (const PlanetView& p : field.planets)
            if (p.index != exempt) grid.BlockDisc(p.centre, TransitPlanetClearance);
        if (auto way = grid.Route(from, to)) return way;
    }
    return std::nullopt;
}

}  // namespace pilot
