// The sprite atlas: where each sprite id sits on its sheet.
#include "render/atlas.h"

// Planets 1 to 4 take the first row's tiles in the order 64, 192, 128, 0; the second row runs
// left to right.
const AtlasEntry AtlasTable[SpriteCount] = {
    {Sheet::Units, 1, 1, 46, 46},       // 0 ship
    {Sheet::Planets, 64, 0, 64, 64},    // 1 planet colour 0
    {Sheet::Planets, 192, 0, 64, 64},   // 2 planet colour 1
    {Sheet::Planets, 128, 0, 64, 64},   // 3 planet colour 2
    {Sheet::Planets, 0, 0, 64, 64},     // 4 planet colour 3
    {Sheet::Planets, 0, 64, 64, 64},    // 5 planet colour 4
    {Sheet::Planets, 64, 64, 64, 64},   // 6 planet colour 5
    {Sheet::Planets, 128, 64, 64, 64},  // 7 planet colour 6
    {Sheet::Planets, 192, 64, 64, 64},  // 8 planet colour 7
    {Sheet::Units, 48, 0, 3, 48},       // 9 rope piece
    {Sheet::Units, 0, 48, 48, 48},      // 10 unused
    {Sheet::Units, 1, 97, 17, 17},      // 11 fire particle
    {Sheet::Units, 52, 1, 45, 46},      // 12 unused
    {Sheet::Units, 99, 1, 61, 10},      // 13 obstacle
    {Sheet::Units, 1, 116, 5, 5},       // 14 small star
    {Sheet::Units, 8, 116, 11, 11},     // 15 large star
};
