// The playing field, which fills the screen: the window's client area and the back buffer are this
// size, text is clipped to it and the World's positions lie on it.
#pragma once

constexpr int FieldWidth = 1024;
constexpr int FieldHeight = 768;
