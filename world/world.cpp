#include "world/world.h"

#include "units/unit.h"

namespace {

// A stall (a long frame) leaves at most this much time on the step clock, so the frames after it
// catch up for a few steps' worth and no more. Frames shorter than the step never come near it.
constexpr float StepClockLimit = 5 * World::StepLength;

bool IsFixture(const Unit& unit) { return unit.kind == KindPlanet || unit.kind == KindObstacle; }

}  // namespace

World::~World() { DeleteAllUnits(); }

void World::Display(IDirect3DDevice8* device) {
    for (Unit* unit : decorations) unit->Display(device);
    // The ship keeps its spawn cell all level, so drawn in cell order it would pass under planets and
    // cables of later cells; it is drawn last, over everything.
    for (int pass = 0; pass < 2; ++pass) {
        const bool ships = pass == 1;
        for (auto& [key, list] : cells) {
            for (Unit* unit : list) {
                if ((unit->kind == KindPlayer) == ships) unit->Display(device);
            }
        }
    }
}

template <typename Visit>
void World::Pass(Visit visit) {
    // std::map and std::list keep their iterators valid when entries are added, so cells created
    // and units appended during the walk are reached by it when they come later.
    for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
        auto& list = cell->second;
        for (auto it = list.begin(); it != list.end();) {
            Unit* unit = *it;
            if (unit->dead) {
                it = list.erase(it);
                Forget(unit);
                delete unit;
                continue;
            }
            visit(unit);
            ++it;
        }
    }
}

void World::Update(float elapsed) {
    if (AllPlanetsConnected()) completeTime += elapsed;
    if (nameTime > 0) {
        nameTime -= elapsed;
        if (nameTime < 0) nameTime = 0;
    }

    const auto updatePass = [this](float t) { Pass([this, t](Unit* unit) { unit->Update(*this, t); }); };
    stepClock += elapsed;
    float remaining = elapsed;
    while (remaining > 0) {
        if (stepClock >= StepLength) {
            const float d = stepClock - StepLength;
            updatePass(d);
            Pass([this](Unit* unit) { unit->Step(*this); });
            remaining -= d;
            stepClock -= StepLength;
        } else {
            updatePass(remaining);
            remaining = 0;
        }
    }
    // Also catches a clock made NaN or infinite by a broken elapsed time.
    if (!(stepClock <= StepClockLimit)) stepClock = StepClockLimit;

    for (auto it = decorations.begin(); it != decorations.end();) {
        Unit* unit = *it;
        if (unit->dead) {
            it = decorations.erase(it);
            delete unit;
            continue;
        }
        unit->Update(*this, elapsed);
        ++it;
    }
}

void World::AddUnit(Unit* unit, int x, int y) {
    unit->pos = Point(x, y);
    const Point cell = CellOf(unit->pos);
    cells[cell].push_back(unit);
    if (IsFixture(*unit)) fixtures[cell].push_back(unit);
}

void World::RemoveUnit(Unit* unit) {
    cells[CellOf(unit->pos)].remove(unit);
    Forget(unit);
    delete unit;
}

void World::Forget(const Unit* unit) {
    if (!IsFixture(*unit)) return;
    for (auto& [cell, units] : fixtures) std::erase(units, unit);
}

void World::AddDecoration(Unit* unit, const Point& point) {
    unit->pos = point;
    decorations.push_back(unit);
}

void World::DeleteAllUnits() {
    for (auto& [key, list] : cells) {
        for (Unit* unit : list) delete unit;
    }
    cells.clear();
    fixtures.clear();
    for (Unit* unit : decorations) delete unit;
    decorations.clear();
}

bool World::AllPlanetsConnected() const { return connectedPlanets.size() == static_cast<size_t>(planetCount); }

bool World::IsLevelComplete() const { return AllPlanetsConnected() && completeTime >= 3.0f; }
