// How many levels there are: play starts at level 1 and is complete when the level reaches
// LevelLimit. Nothing in the level files says so.
#pragma once

constexpr int LevelLimit = 10;
// The last level played, after which the completion screen follows.
constexpr int LastLevel = LevelLimit - 1;
