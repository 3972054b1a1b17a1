// Threads, events, critical sections and waits on the C++ standard library.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/win32/win32.h"

// A waitable state shared by a handle and, for threads, by the running thread itself, so that a
// detached thread can still mark its end after the handle is gone.
struct Signal {
    std::mutex mutex;
    std::condition_variable changed;
    bool signalled = false;
    bool manualReset = true;

    void Set() {
        {
            std::lock_guard<std::mutex> hold(mutex);
            signalled = true;
        }
        changed.notify_all();
    }
};

struct KernelObject {
    std::shared_ptr<Signal> signal = std::make_shared<Signal>();
    std::thread thread;  // joinable only for thread handles
};

void InitializeCriticalSection(CRITICAL_SECTION* section) { section->impl = new std::recursive_mutex; }

void DeleteCriticalSection(CRITICAL_SECTION* section) {
    delete static_cast<std::recursive_mutex*>(section->impl);
    section->impl = nullptr;
}

void EnterCriticalSection(CRITICAL_SECTION* section) { static_cast<std::recursive_mutex*>(section->impl)->lock(); }

void LeaveCriticalSection(CRITICAL_SECTION* section) { static_cast<std::recursive_mutex*>(section->impl)->unlock(); }

HANDLE CreateThread(void*, size_t, LPTHREAD_START_ROUTINE routine, LPVOID param, DWORD, DWORD* threadId) {
    auto* object = new KernelObject;
    std::shared_ptr<Signal> ended = object->signal;
    object->thread = std::thread([routine, param, ended] {
        routine(param);
        ended->Set();
    });
    if (threadId) *threadId = 0;
    return object;
}

HANDLE CreateEventA(void*, BOOL manualReset, BOOL initialState, LPCSTR) {
    auto* object = new KernelObject;
    object->signal->manualReset = manualReset != FALSE;
    object->signal->signalled = initialState != FALSE;
    return object;
}

BOOL SetEvent(HANDLE event) {
    if (!event) return FALSE;
    event->signal->Set();
    return TRUE;
}

BOOL ResetEvent(HANDLE event) {
    if (!event) return FALSE;
    std::lock_guard<std::mutex> hold(event->signal->mutex);
    event->signal->signalled = false;
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    if (!handle) return WAIT_FAILED;
    Signal& signal = *handle->signal;
    std::unique_lock<std::mutex> hold(signal.mutex);
    const auto isSignalled = [&signal] { return signal.signalled; };
    if (milliseconds == INFINITE) {
        signal.changed.wait(hold, isSignalled);
    } else if (!signal.changed.wait_for(hold, std::chrono::milliseconds(milliseconds), isSignalled)) {
        return WAIT_TIMEOUT;
    }
    if (!signal.manualReset) signal.signalled = false;
    return WAIT_OBJECT_0;
}

BOOL CloseHandle(HANDLE handle) {
    if (!handle) return FALSE;
    if (handle->thread.joinable()) {
        bool ended;
        {
            std::lock_guard<std::mutex> hold(handle->signal->mutex);
            ended = handle->signal->signalled;
        }
        // A thread that has ended is joined; a running one carries on alone with its own signal.
        if (ended)
            handle->thread.join();
        else
            handle->thread.detach();
    }
    delete handle;
    return TRUE;
}

void Sleep(DWORD milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
