// One straight segment of a cable, from pos to end. Pieces never expire; a lost cable's pieces
// are marked dead by World::CutCable.
#pragma once

#include <cstdint>

#include "units/unit.h"

class RopePiece : public Unit {
public:
    explicit RopePiece(const Point& end) : end(end) { kind = KindRopePiece; }
    // A 3-pixel strip from pos to end.
    void Display(IDirect3DDevice8* device) override;
    void Update(World& world, float elapsed) override;

    Point end;
    int cableId = 0;
    int index = 0;
    uint32_t colour = 0xFFFF00FF;
    // The first piece (out of the source planet) and the closing piece (into the target planet)
    // take no part in crossing tests.
    bool endPiece = false;
};
