// The game's entry point: the command line and where the saved files live, then everything happens in WinMain.
#include "app/application.h"
#include "app/command_line.h"
#include "platform/win32/exit.h"
#include "platform/win32/win32.h"

int main(int argc, char** argv) {
    const int early = ParseCommandLine(argc, argv, g_App.commandLine);
    if (early >= 0) return early;
    // The player's game remembers; the harness does not unless asked.
    g_App.shell.files.UseDesktopFolders();
    return PlatformExitCode(WinMain(nullptr, nullptr, nullptr, 0));
}
