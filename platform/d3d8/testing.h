// Hooks into the software device for tests and the headless harness. Never used by the game.
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/d3d8/d3d8.h"

// Makes CreateDevice and Reset refuse (or accept again) one back-buffer format.
void D3D8_RefuseBackBufferFormat(D3DFORMAT format, bool refuse);
// Accepts every back-buffer format refused so far.
void D3D8_AcceptEveryBackBufferFormat();
// From now on TestCooperativeLevel reports D3DERR_DEVICELOST once, then D3DERR_DEVICENOTRESET until Reset.
void D3D8_ForceDeviceLost(IDirect3DDevice8* device);
// Makes the next `count` Reset calls fail (the device stays not-reset).
void D3D8_FailNextResets(IDirect3DDevice8* device, int count);
// A device drawing into memory only, with no window (Present does nothing).
IDirect3DDevice8* D3D8_CreateHeadlessDevice(UINT width, UINT height);
// The back buffer as 0xAARRGGBB pixels, row by row; valid until the next Reset.
const uint32_t* D3D8_BackBufferPixels(IDirect3DDevice8* device, UINT* width, UINT* height);
// Writes the back buffer as a PNG file; false on failure, a write that failed part-way included.
bool D3D8_SaveBackBufferPng(IDirect3DDevice8* device, const char* path);
// The same into an open file, flushed; false when the picture could not be made or a write failed
// (errno then tells why).
bool D3D8_WriteBackBufferPng(IDirect3DDevice8* device, FILE* file);
