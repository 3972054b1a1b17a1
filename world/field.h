// The playing field, which fills the screen: the window's client area and the back buffer are this size.
#pragma once

constexpr int kFieldWidth = 1024;
constexpr int kFieldHeight = 768;
