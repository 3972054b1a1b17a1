// Placeholder until the thread layer lands with the music streamer.
#include <chrono>
#include <thread>

#include "platform/win32.h"

// Blocks the calling thread for at least the given milliseconds; zero asks for no wait.
void Sleep(DWORD ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
void InitializeCriticalSection(CRITICAL_SECTION*) {}
void DeleteCriticalSection(CRITICAL_SECTION*) {}
void EnterCriticalSection(CRITICAL_SECTION*) {}
void LeaveCriticalSection(CRITICAL_SECTION*) {}
// No thread starts and the start routine is not run; a caller sees this only by testing for null.
HANDLE CreateThread(void*, size_t, LPTHREAD_START_ROUTINE, LPVOID, DWORD, DWORD*) { return nullptr; }
HANDLE CreateEventA(void*, BOOL, BOOL, LPCSTR) { return nullptr; }
BOOL SetEvent(HANDLE) { return FALSE; }
BOOL ResetEvent(HANDLE) { return FALSE; }
// Returns at once whatever the timeout, so a loop around it is not slowed down.
DWORD WaitForSingleObject(HANDLE, DWORD) { return WAIT_FAILED; }
BOOL CloseHandle(HANDLE) { return FALSE; }
