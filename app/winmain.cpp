// The Win32 entry point: the whole program is g_App.Run().
#include "app/application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int) {
    g_App.Run();
    return 0;
}
