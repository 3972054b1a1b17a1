#include "autopilot/pilot_flight.h"

#include <algorithm>
#include <cmath>

#include "autopilot/pilot_grid.h"
#include "units/ship_flight.h"

namespace pilot {

namespace {

// The ship's damping as a drag per second: about -ln(ShipDamping) / World::StepLength.
constexpr double DragPerSecond = 2.565;
// Pilot's choices.
constexpr double Braking = 350;       // px/s^2 the speed plan counts on when slowing for a corner
constexpr double CornerFloor = 70;    // speed for the sharpest corners
constexpr double ArrivalSpeed = 110;  // speed at the end of the path
constexpr double Gain = 5;            // per second, velocity error to thrust
constexpr double ThrustCone = 35;     // degrees off the wished thrust that still thrusts
constexpr double TurnDeadband = 1.5;  // degrees
constexpr double EnterReverse = 150;  // wished thrust this far off the nose: fly tail first
constexpr double LeaveReverse = 90;
constexpr double LookAhead = 36;
constexpr double LookAheadPerSpeed = 0.25;

V Nose(double angle) { return Turned({0, -1}, angle); }

}  // namespace

void Follower::SetPath(std::vector<V> newPath, std::vector<double> newSpeeds) {
    path = std::move(newPath);
    speeds = std::move(newSpeeds);
    arc.assign(path.size(), 0);
    for (size_t i = 1; i < path.size(); ++i) arc[i] = arc[i - 1] + Distance(path[i - 1], path[i]);
    progress = 0;
}

double Follower::WishedSpeed(double at) const {
    const double end = arc.back();
    double wish = 1e9;
    auto limit = [&](double speed, double where) {
        const double ahead = std::max(0.0, where - at);
        wish = std::min(wish, std::sqrt(speed * speed + 2 * Braking * ahead));
    };
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        if (arc[i + 1] < at) continue;
        limit(speeds[i], std::max(arc[i], at));
        if (i + 2 < path.size()) {
            const double turn = AngleBetween(path[i + 1] - path[i], path[i + 2] - path[i + 1]);
            const double cap = std::min(speeds[i], speeds[i + 1]);
            limit(turn < 10 ? cap : std::max(CornerFloor, cap * (1 - turn / 110)), arc[i + 1]);
        }
    }
    limit(ArrivalSpeed, end);
    return wish;
}

Keys Follower::Steer(const ShipView& ship) {
    Keys keys;
    if (!HasPath()) return keys;
    // Where on the path the ship is: the nearest point a little behind to well ahead of the last one.
    double best = 1e18, bestAt = progress;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        if (arc[i + 1] < progress - 30 || arc[i] > progress + 150) continue;
        const V d = path[i + 1] - path[i];
        const double l2 = Dot(d, d);
        double t = l2 > 0 ? Dot(ship.pos - path[i], d) / l2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        const double dist = Distance(ship.pos, path[i] + d * t);
        if (dist < best) {
            best = dist;
            bestAt = arc[i] + t * (arc[i + 1] - arc[i]);
        }
    }
    progress = std::max(progress, bestAt);

    const double speed = Length(ship.velocity);
    const V aim = PointAlong(path, progress + LookAhead + LookAheadPerSpeed * speed);
    const V wish = Normalized(aim - ship.pos) * std::min(WishedSpeed(progress), Distance(aim, ship.pos) * 4 + 30);
    const V force = (wish - ship.velocity) * Gain + wish * DragPerSecond;

    const V nose = Nose(ship.angle);
    const double off = AngleBetween(nose, force);
    // Flying tail first is fine when the wish lies behind; the mode changes with some hysteresis so the
    // ship does not keep turning round.
    if (!reversing && off > EnterReverse)
        reversing = true;
    else if (reversing && off < LeaveReverse)
        reversing = false;
    const V heading = reversing ? nose * -1 : nose;
    const double miss = AngleBetween(heading, force);
    if (miss > TurnDeadband) {
        // Turning the nose turns the tail the same way round.
        if (Cross(heading, force) > 0)
            keys.right = true;
        else
            keys.left = true;
    }
    // Thrust when it brings the next step's velocity nearer the wish than coasting would.
    const V coast = ship.velocity * ShipDamping;
    if (miss < ThrustCone && Distance(wish, coast + heading * ShipThrust) < Distance(wish, coast)) {
        if (reversing)
            keys.down = true;
        else
            keys.up = true;
    }
    return keys;
}

}  // namespace pilot
