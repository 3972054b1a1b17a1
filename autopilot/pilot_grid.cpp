/*
 * Keeps one blocked flag per cell and finds ways between the free ones. The Block and Free calls
 * share one marking routine in which a later call overwrites an earlier one, so discs to be freed
 * must come after the blocks they cut into. Route then runs A* from cell to cell, follows the
 * parents back from the goal and drops the points that a straight clear leg can skip.
 */
#include "autopilot/pilot_grid.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace pilot {

namespace {

// Clamped, so a point off the field lands in an edge cell: -5 gives cell 0, while 20 gives cell 2.
int CellOf(double v, int limit) {
    const int c = static_cast<int>(std::floor(v / Grid::Cell));
    return std::clamp(c, 0, limit - 1);
}

}  // namespace

Grid::Grid() : blocked(Width * Height, false) {}

V Grid::CellCentre(int index) const { return {(index % Width + 0.5) * Cell, (index / Width + 0.5) * Cell}; }

// Visits the cells from low to high but writes only where `inside` accepts the cell's centre, so
// the box may be generous. It must not be too small, since cells beyond it are never tested.
template <typename Inside>
void Grid::Mark(V low, V high, bool value, Inside inside) {
    const int x0 = CellOf(low.x, Width), x1 = CellOf(high.x, Width);
    const int y0 = CellOf(low.y, Height), y1 = CellOf(high.y, Height);
    for (int cy = y0; cy <= y1; ++cy) {
        for (int cx = x0; cx <= x1; ++cx) {
            const int i = CellIndex(cx, cy);
            if (inside(CellCentre(i))) blocked[i] = value;
        }
    }
}

void Grid::BlockOutside(V low, V high) {
    Mark({0, 0}, {FieldWidth, FieldHeight}, true,
         [&](V c) { return c.x < low.x || c.x > high.x || c.y < low.y || c.y > high.y; });
}

void Grid::BlockDisc(V centre, double radius) {
    const V r{radius, radius};
    Mark(centre - r, centre + r, true, [&](V c) { return Distance(c, centre) < radius; });
}

void Grid::FreeDisc(V centre, double radius) {
    const V r{radius, radius};
    Mark(centre - r, centre + r, false, [&](V c) { return Distance(c, centre) < radius; });
}

void Grid::BlockNearSegment(V a, V b, double margin) {
    const V low{std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin};
    const V high{std::max(a.x, b.x) + margin, std::max(a.y, b.y) + margin};
    Mark(low, high, true, [&](V c) { return DistanceToSegment(c, a, b) < margin; });
}

void Grid::BlockNearBox(V centre, V half, double degrees, double margin) {
    // The half diagonal covers the box at any angle: half extents of 30 by 40 with a margin of 10
    // reach 60.
    const double reach = Length(half) + margin;
    const V r{reach, reach};
    Mark(centre - r, centre + r, true, [&](V c) { return DistanceToBox(c, centre, half, degrees) < margin; });
}

bool Grid::Blocked(V p) const {
    // Tested before CellOf, whose clamping would otherwise answer for an edge cell.
    if (p.x < 0 || p.y < 0 || p.x >= FieldWidth || p.y >= FieldHeight) return true;
    return blocked[CellIndex(CellOf(p.x, Width), CellOf(p.y, Height))];
}

bool Grid::Clear(V a, V b) const {
    // The added 1 keeps the divisor above zero when a equals b; a length of 5 gives 3 steps of
    // about 1.67 px.
    const int samples = static_cast<int>(Distance(a, b) / 2) + 1;
    for (int i = 0; i <= samples; ++i)
        if (Blocked(a + (b - a) * (static_cast<double>(i) / samples))) return false;
    return true;
}

// A flood fill from the start through blocked cells that touch side by side. A free start needs no
// escape and gets an empty set.
std::vector<bool> Grid::EscapeCells(int start, V from) const {
    std::vector<bool> escape(blocked.size(), false);
    if (!blocked[start]) return escape;
    std::vector<int> stack{start};
    escape[start] = true;
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int n = Neighbour(i, dx, dy);
            if (n < 0 || escape[n] || !blocked[n] || Distance(CellCentre(n), from) > Escape) continue;
            escape[n] = true;
            stack.push_back(n);
        }
    }
    return escape;
}

int Grid::Neighbour(int index, int dx, int dy) const {
    const int nx = index % Width + dx, ny = index / Width + dy;
    if (nx < 0 || ny < 0 || nx >= Width || ny >= Height) return -1;
    return CellIndex(nx, ny);
}

// Calls visit(cell, length) for each cell one step from `index` that a way may enter.
template <typename Visit>
void Grid::ForEachStep(int index, const std::vector<bool>& escape, Visit visit) const {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const int n = (dx || dy) ? Neighbour(index, dx, dy) : -1;
            if (n >= 0 && (!blocked[n] || escape[n])) visit(n, (dx && dy) ? std::sqrt(2.0) : 1.0);
        }
    }
}

// A* over the 8-connected cells; the parent of each cell reached, or nothing when `goal` is not.
std::optional<std::vector<int>> Grid::Search(int start, int goal, const std::vector<bool>& escape) const {
    std::vector<double> cost(blocked.size(), 1e18);
    std::vector<int> parent(blocked.size(), -1);
    // The length of the way over an empty grid, in cells: 5 across and 2 down cost 5 + 0.414 * 2,
    // about 5.83. It never exceeds the real cost, so the goal's cost is final when it is first
    // taken from the queue.
    auto heuristic = [&](int i) {
        const double dx = std::fabs(static_cast<double>(i % Width - goal % Width));
        const double dy = std::fabs(static_cast<double>(i / Width - goal / Width));
        return std::max(dx, dy) + (std::sqrt(2.0) - 1) * std::min(dx, dy);
    };
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    cost[start] = 0;
    open.push({heuristic(start), start});
    while (!open.empty()) {
        // Named copies, not a structured binding: clang 14 (the fuzz build) cannot capture one.
        const double f = open.top().first;
        const int i = open.top().second;
        open.pop();
        if (i == goal) return parent;
        // A cheaper way to a cell pushes a second entry instead of changing the first, so outdated
        // entries are dropped here. The small tolerance keeps rounding from discarding a current
        // one.
        if (f - heuristic(i) > cost[i] + 1e-9) continue;
        ForEachStep(i, escape, [&](int n, double step) {
            if (cost[i] + step >= cost[n]) return;
            cost[n] = cost[i] + step;
            parent[n] = i;
            open.push({cost[n] + heuristic(n), n});
        });
    }
    return std::nullopt;
}

// From each kept point jump to the farthest point still in clear sight.
std::vector<V> Grid::Straightened(const std::vector<V>& cells) const {
    std::vector<V> path{cells.front()};
    size_t at = 0;
    while (at + 1 < cells.size()) {
        // The next cell is the fallback and is taken without a Clear test. That guarantees
        // progress and lets the way cross escape cells, where Clear fails because they are still
        // blocked.
        size_t next = at + 1;
        for (size_t j = cells.size() - 1; j > at + 1 && next == at + 1; --j)
            if (Clear(cells[at], cells[j])) next = j;
        path.push_back(cells[next]);
        at = next;
    }
    return path;
}

std::optional<std::vector<V>> Grid::Route(V from, V to) const {
    const int start = CellIndex(CellOf(from.x, Width), CellOf(from.y, Height));
    const int goal = CellIndex(CellOf(to.x, Width), CellOf(to.y, Height));
    // Only the start may be blocked; a goal has to be freed beforehand.
    if (blocked[goal]) return std::nullopt;
    const auto parent = Search(start, goal, EscapeCells(start, from));
    if (!parent) return std::nullopt;
    std::vector<V> cells;
    // The start keeps the parent -1, since no step can beat its cost of 0, and so ends the chain.
    for (int i = goal; i != -1; i = (*parent)[i]) cells.push_back(CellCentre(i));
    std::reverse(cells.begin(), cells.end());
    // The exact end points replace their cells' centres before straightening, so the sight tests
    // start from the real position.
    cells.front() = from;
    cells.back() = to;
    return Straightened(cells);
}

double PathLength(const std::vector<V>& path) {
    double length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    return length;
}

// Uses up s leg by leg: with legs of 10 and 20, s = 15 leaves 5 for the second leg. Legs of no
// length are passed over to avoid dividing by zero, and an empty path gives the origin.
V PointAlong(const std::vector<V>& path, double s) {
    if (path.empty()) return {};
    for (size_t i = 1; i < path.size(); ++i) {
        const double l = Distance(path[i - 1], path[i]);
        if (s <= l && l > 0) return path[i - 1] + (path[i] - path[i - 1]) * (std::max(s, 0.0) / l);
        s -= l;
    }
    return path.back();
}

}  // namespace pilot
