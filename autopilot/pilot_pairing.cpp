#include "autopilot/pilot_pairing.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace pilot {

namespace {

// Rounds of partner exchanges; each makes the sum strictly shorter, and a few settle any field.
constexpr int ExchangeRounds = 100;

// The planets to pair, with one stand-in when their count is odd: pairing a planet with the stand-in
// costs its way to its nearest allowed partner.
class Nodes {
public:
    Nodes(const std::vector<V>& points, const std::vector<int>& open, const std::function<bool(int, int)>& allowed)
        : points(points), open(open), allowed(allowed) {
        if (open.size() % 2 == 1) {
            for (const int i : open) nearest.push_back(Nearest(i));
        }
    }

    size_t Count() const { return open.size() + (nearest.empty() ? 0 : 1); }
    bool IsStandIn(size_t node) const { return node == open.size(); }
    // The cost of pairing two nodes; a planet without an allowed partner cannot go to the stand-in.
    double Cost(size_t a, size_t b) const {
        if (IsStandIn(a)) std::swap(a, b);
        if (IsStandIn(b)) return nearest[a] ? Distance(points[open[a]], points[*nearest[a]]) : 1e18;
        return Distance(points[open[a]], points[open[b]]);
    }
    // The planets a pair of nodes joins: the stand-in's partner joins its nearest planet.
    std::optional<std::pair<int, int>> Planets(size_t a, size_t b) const {
        if (IsStandIn(a)) std::swap(a, b);
        if (!IsStandIn(b)) return std::pair{open[a], open[b]};
        if (!nearest[a]) return std::nullopt;
        return std::pair{open[a], *nearest[a]};
    }

private:
    std::optional<int> Nearest(int i) const {
        std::optional<int> best;
        for (int j = 0; j < static_cast<int>(points.size()); ++j) {
            if (j == i || !allowed(i, j)) continue;
            if (!best || Distance(points[i], points[j]) < Distance(points[i], points[*best])) best = j;
        }
        return best;
    }

    const std::vector<V>& points;
    const std::vector<int>& open;
    const std::function<bool(int, int)>& allowed;
    std::vector<std::optional<int>> nearest;  // per open planet, when there is a stand-in
};

using NodePairs = std::vector<std::pair<size_t, size_t>>;

// Shortest first, each node taken once.
NodePairs NearestFirst(const Nodes& nodes) {
    std::vector<std::pair<double, std::pair<size_t, size_t>>> edges;
    for (size_t a = 0; a < nodes.Count(); ++a)
        for (size_t b = a + 1; b < nodes.Count(); ++b) edges.push_back({nodes.Cost(a, b), {a, b}});
    std::stable_sort(edges.begin(), edges.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<bool> taken(nodes.Count(), false);
    NodePairs pairs;
    for (const auto& [cost, edge] : edges) {
        if (taken[edge.first] || taken[edge.second]) continue;
        taken[edge.first] = taken[edge.second] = true;
        pairs.push_back(edge);
    }
    return pairs;
}

// Two pairs (a, b) and (c, d) swap partners when (a, c), (b, d) or (a, d), (b, c) is shorter.
bool Exchange(const Nodes& nodes, std::pair<size_t, size_t>& p, std::pair<size_t, size_t>& q) {
    const auto [a, b] = p;
    const auto [c, d] = q;
    const double now = nodes.Cost(a, b) + nodes.Cost(c, d);
    const double crossed = nodes.Cost(a, c) + nodes.Cost(b, d);
    const double swapped = nodes.Cost(a, d) + nodes.Cost(b, c);
    if (std::min(crossed, swapped) >= now - 1e-9) return false;
    if (crossed <= swapped) {
        p = {a, c};
        q = {b, d};
    } else {
        p = {a, d};
        q = {b, c};
    }
    return true;
}

void ImproveByExchanges(const Nodes& nodes, NodePairs& pairs) {
    for (int round = 0; round < ExchangeRounds; ++round) {
        bool improved = false;
        for (size_t i = 0; i < pairs.size(); ++i)
            for (size_t j = i + 1; j < pairs.size(); ++j) improved = Exchange(nodes, pairs[i], pairs[j]) || improved;
        if (!improved) return;
    }
}

}  // namespace

std::vector<std::pair<int, int>> PairPlanets(const std::vector<V>& points, const std::vector<bool>& open,
                                             const std::function<bool(int, int)>& allowed) {
    std::vector<int> openPlanets;
    for (size_t i = 0; i < points.size(); ++i)
        if (open[i]) openPlanets.push_back(static_cast<int>(i));
    const Nodes nodes(points, openPlanets, allowed);
    NodePairs nodePairs = NearestFirst(nodes);
    ImproveByExchanges(nodes, nodePairs);
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [a, b] : nodePairs) {
        if (const auto planets = nodes.Planets(a, b))
            pairs.push_back({std::min(planets->first, planets->second), std::max(planets->first, planets->second)});
    }
    return pairs;
}

}  // namespace pilot
