// The five sound effects, by the index of their buffer in CApplication::effects.
#pragma once

enum SoundId {
    SoundPickupCable = 0,
    SoundCableConnect = 1,
    SoundCableLost = 2,
    SoundLevelDone = 3,
    SoundShipLoop = 4,
    SoundCount = 5,
};
