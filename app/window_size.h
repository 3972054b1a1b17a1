// The window's sizes: at start-up, and the smallest the player may make it.
#pragma once

#include "platform/win32/win32.h"

// The framed window the player can move, resize and maximise; the game opens it as a popup of this style.
constexpr DWORD WindowedStyle = WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

constexpr int MinClientWidth = 512;
constexpr int MinClientHeight = 384;
// The largest the window may be: beyond it the picture's memory and time grow past what a game
// should take (an 8K screen still fits).
constexpr int MaxClientSide = 8192;

struct ClientSize {
    int width;
    int height;
    bool operator==(const ClientSize&) const = default;
};

// The remembered size (1024×768 when there is none) if it fits the usable area, else the largest
// 4:3 size that does; never below the minimum.
ClientSize StartClientSize(ClientSize remembered, ClientSize usable);
