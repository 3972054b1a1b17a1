// The game's entry point: everything happens in WinMain.
#include "platform/win32.h"
#include "platform/win32_exit.h"

int main() { return PlatformExitCode(WinMain(nullptr, nullptr, nullptr, 0)); }
