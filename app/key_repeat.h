// Telling a fresh key press from the keyboard's auto-repeat.
#pragma once

#include "platform/win32/win32.h"

// Bit 30 of a key or character message: the key was already down, so the message is a repeat.
inline bool IsKeyRepeat(LPARAM lParam) { return (static_cast<DWORD>(lParam) >> 30) & 1u; }
