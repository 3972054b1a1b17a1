// A grid of 8-pixel cells over the field in which the autopilot marks where the ship may not go,
// finds a shortest way through it and straightens that way into a few long legs.
#pragma once

#include <optional>
#include <vector>

#include "app/field_size.h"
#include "autopilot/pilot_geometry.h"

namespace pilot {

class Grid {
public:
    static constexpr int Cell = 8;
    static constexpr int Width = FieldWidth / Cell;
    static constexpr int Height = FieldHeight / Cell;

    Grid();
    // Everything outside the rectangle the ship's centre may use.
    void BlockOutside(V low, V high);
    void BlockDisc(V centre, double radius);
    void BlockNearSegment(V a, V b, double margin);
    void BlockNearBox(V centre, V half, double degrees, double margin);
    // Cells inside the disc are free whatever was marked before (a route's own planets).
    void FreeDisc(V centre, double radius);

    bool Blocked(V p) const;
    // Every point of the segment, sampled every 2 px, lies in a free cell.
    bool Clear(V a, V b) const;
    // The shortest 8-connected way from `from` to `to` through free cells, straightened; `from`
    // itself may lie in a blocked cell (the way then leaves it by the nearest free cells).
    std::optional<std::vector<V>> Route(V from, V to) const;

private:
    template <typename Inside>
    void Mark(V low, V high, bool value, Inside inside);
    int CellIndex(int cx, int cy) const { return cy * Width + cx; }
    V CellCentre(int index) const;
    // The cell dx, dy away, or -1 off the grid.
    int Neighbour(int index, int dx, int dy) const;
    // A start in a blocked cell (the ship a little too near a planet or a bar) may leave through the
    // blocked cells around it, up to Escape pixels away: those cells.
    static constexpr double Escape = 80;
    std::vector<bool> EscapeCells(int start, V from) const;
    std::optional<std::vector<int>> Search(int start, int goal, const std::vector<bool>& escape) const;
    template <typename Visit>
    void ForEachStep(int index, const std::vector<bool>& escape, Visit visit) const;
    std::vector<V> Straightened(const std::vector<V>& cells) const;

    std::vector<bool> blocked;
};

// Length of a polyline.
double PathLength(const std::vector<V>& path);
// The point at arc length s along a polyline (clamped to its ends).
V PointAlong(const std::vector<V>& path, double s);

}  // namespace pilot
