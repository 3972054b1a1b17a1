// The playing field, which fills the screen: the window's client area and the back buffer are this
// size, text is clipped to it and the World's positions lie on it.
#pragma once

constexpr int kFieldWidth = 1024;
constexpr int kFieldHeight = 768;
