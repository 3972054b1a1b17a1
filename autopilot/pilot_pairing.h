// Which planets of one colour the autopilot joins: the fewest cables that give every unconnected
// planet a connection, short in sum, found in polynomial time.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "autopilot/pilot_geometry.h"

namespace pilot {

// `points` are the planets of one colour, `open[i]` whether planet i still lacks a connection, and
// `allowed(i, j)` whether a new cable may join i and j (not when they are joined already). Every open
// planet lies in one of the pairs (positions in `points`); there are ceil(open / 2) of them, the
// fewest possible, as each cable serves at most two. Open planets are paired nearest first and the
// pairing improved by exchanging partners; an odd one out joins its nearest allowed partner.
std::vector<std::pair<int, int>> PairPlanets(const std::vector<V>& points, const std::vector<bool>& open,
                                             const std::function<bool(int, int)>& allowed);

}  // namespace pilot
