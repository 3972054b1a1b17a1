// The sixteen sprites of the atlas (render/atlas.cpp), by their index in CApplication::sprites.
#pragma once

enum SpriteId {
    SpriteShip = 0,
    SpritePlanet = 1,  // planet colour k is sprite SpritePlanet + k, for the eight colours
    SpriteRopePiece = 9,
    SpriteFireParticle = 11,
    SpriteObstacle = 13,
    SpriteSmallStar = 14,
    SpriteLargeStar = 15,
    SpriteCount = 16,
};
