// Why a cable was lost and where: the World notes each loss for whoever listens (the shell marks
// the place and names the reason). Nothing in the World's rules reads it.
#pragma once

#include "world/vectors.h"

enum class CableLossReason {
    CrossedCable,   // a new piece crossed a piece of another cable
    CrossedItself,  // a new piece crossed an earlier piece of its own cable
    WrongColour,    // the cable reached a planet of another colour
    AlreadyLinked,  // the two planets were joined before
    HitBar,         // the ship touched an obstacle while dragging
};

struct CableLoss {
    CableLossReason reason;
    Point place;
    bool operator==(const CableLoss&) const = default;
};
