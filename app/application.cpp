// The application object's life: construction, start-up, the main loop and shutdown.
#include "app/application.h"

#include <cstdlib>
#include <ctime>

#include "app/editor/editor_state.h"
#include "app/field_size.h"
#include "app/frame_clock.h"
#include "app/window_size.h"
#include "render/stage_states.h"

CApplication g_App;

namespace {

constexpr int IconResource = 103;
constexpr DWORD WindowStyle = WS_POPUP | WindowedStyle;

// The client area the window starts with: what the desktop leaves free, less the frame.
ClientSize StartSize(const Settings& settings) {
    RECT work = {0, 0, FieldWidth, FieldHeight};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    RECT frame = {0, 0, 0, 0};
    // Growing an empty rectangle gives the frame's own thickness. With a frame 6 wide and 28 high
    // and a work area of 1920 by 1040, usable becomes 1914 by 1012.
    AdjustWindowRect(&frame, WindowStyle, FALSE);
    const ClientSize usable{work.right - work.left - (frame.right - frame.left),
                            work.bottom - work.top - (frame.bottom - frame.top)};
    return StartClientSize({settings.windowWidth, settings.windowHeight}, usable);
}

}  // namespace

// g_App lives in zeroed static storage, so every member not set here starts null, false or 0.
CApplication::CApplication() {
    icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IconResource));
    srand(static_cast<unsigned>(time(nullptr)));
}

CApplication::~CApplication() {
    if (icon) DestroyIcon(icon);
    icon = nullptr;
}

// Takes ownership of a state made with new and only parks it. RunFramePass installs it after
// Update has returned, so a state can ask for its own replacement without being deleted mid-call.
// Null is ignored and does not cancel a waiting request.
void CApplication::SetNextState(CGameState* state) {
    if (!state) return;
    // A request that has not taken effect yet is replaced; the replaced state is never installed.
    delete nextState;
    nextState = state;
}

bool CApplication::CreateDeviceWithFallback() {
    const D3DFORMAT formats[] = {D3DFMT_R5G6B5, D3DFMT_X8R8G8B8, D3DFMT_R8G8B8};
    // A windowed Direct3D 8 device may refuse a back buffer that differs from the desktop's colour
    // format, so each is tried in turn. The one that worked stays in presentParams, where the
    // later Reset finds it.
    for (D3DFORMAT format : formats) {
        presentParams.BackBufferFormat = format;
        if (SUCCEEDED(direct3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window,
                                             D3DCREATE_SOFTWARE_VERTEXPROCESSING, &presentParams, &device)))
            return true;
    }
    return false;
}

void CApplication::Run() {
    if (Startup()) RunMessageLoop();
    // Also after a failed start-up: whatever was made is released, in the same order.
    Shutdown();
}

bool CApplication::Startup() {
    // Comes first because the window size, the fullscreen choice and the first state below are all
    // asked of the shell.
    shell.Start(commandLine);
    if (FAILED(DirectSoundCreate(nullptr, &directSound, nullptr))) {
        // Shutdown releases whatever is not null, so a step that failed must leave its pointer
        // null.
        directSound = nullptr;
        MessageBoxA(nullptr, "Couldn't create DirectSound object", "Error", MB_OK);
        return false;
    }
    direct3D = Direct3DCreate8(D3D_SDK_VERSION);
    if (!direct3D) {
        MessageBoxA(nullptr, "Couldn't create Direct3D8", "Error", MB_OK);
        return false;
    }
    isFullscreen = false;
    CreateGameWindow();
    directSound->SetCooperativeLevel(window, DSSCL_EXCLUSIVE);

    FillPresentParams();
    if (!CreateDeviceWithFallback()) {
        MessageBoxA(window, "Cannot create D3D Device, tried R5G6B5, R8G8B8 and X8R8G8B8.", "Oh the noes!", MB_OK);
        return false;
    }

    LoadEffects();
    shell.ApplyVolumes();
    LoadGraphics();
    StartMusic();
    SetStageFilters(device, D3DTEXF_LINEAR);
    if (shell.StartsFullscreen()) ToggleFullscreen();

    FrameClock(ClockReadDelta);
    // The test is whether edit holds a value, not what it says, so an empty string still opens the
    // editor; classic play overrules it. The state is set directly, as there is no earlier one to
    // retire.
    currentState = commandLine.edit && !shell.Classic() ? OpenEditor(*commandLine.edit) : shell.FirstState();
    PlayEffect(SoundPickupCable);
    return true;
}

void CApplication::CreateGameWindow() {
    const DWORD style = WindowStyle;
    // Classic play opens the window at its first size, whatever size was remembered.
    const ClientSize size = StartSize(shell.Classic() ? Settings() : shell.files.settings);
    RECT rect = {0, 0, size.width, size.height};
    AdjustWindowRect(&rect, style, FALSE);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    window = CreateWindowExA(0, "STATIC", "QF#7 - Orbweave", style, left, top, width, height, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    // STATIC is a ready-made system class, so none is registered here. Messages sent during
    // creation went to that class's own procedure; WindowProc takes over from this line on.
    SetWindowLongA(window, GWL_WNDPROC, reinterpret_cast<intptr_t>(&WindowProc));
    SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

void CApplication::FillPresentParams() {
    presentParams = {};
    // The back buffer keeps the field's size whatever the window's; Present with null rectangles
    // stretches it over the client area.
    presentParams.BackBufferWidth = FieldWidth;
    presentParams.BackBufferHeight = FieldHeight;
    presentParams.BackBufferFormat = D3DFMT_R5G6B5;
    presentParams.BackBufferCount = 1;
    presentParams.MultiSampleType = D3DMULTISAMPLE_NONE;
    presentParams.SwapEffect = D3DSWAPEFFECT_FLIP;
    presentParams.hDeviceWindow = window;
    presentParams.Windowed = TRUE;
    presentParams.EnableAutoDepthStencil = TRUE;
    presentParams.AutoDepthStencilFormat = D3DFMT_D16;
    presentParams.Flags = 0;
    presentParams.FullScreen_RefreshRateInHz = 0;
    presentParams.FullScreen_PresentationInterval = D3DPRESENT_INTERVAL_DEFAULT;
}

void CApplication::StartMusic() {
    music.Initialize(window);
    music.SetVolume(50);
    music.Open("sounds/gameloop.ogg");
    music.Play(true);
}

void CApplication::RunMessageLoop() {
    MSG msg;
    for (;;) {
        // The message stays in the queue so that GetMessage can take it without waiting.
        // GetMessage returns 0 for WM_QUIT, which ends the loop; a frame pass runs only when the
        // queue is empty.
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!GetMessageA(&msg, nullptr, 0, 0)) break;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        } else {
            RunFramePass();
        }
    }
}

// Draws first and updates afterwards, so the picture shows the state as earlier passes left it.
// While the device is lost and cannot be reset yet, nothing is drawn, but the update part still
// runs.
void CApplication::RunFramePass() {
    const HRESULT hr = device->TestCooperativeLevel();
    if (SUCCEEDED(hr)) {
        if (SUCCEEDED(device->BeginScene())) {
            RenderFrame();
            shell.DrawOverlay();
            device->EndScene();
            device->Present(nullptr, nullptr, nullptr, nullptr);
        }
    } else if (hr == D3DERR_DEVICENOTRESET) {
        // Reset fails while default-pool resources are still held, so the graphics go first and
        // are loaded again only once it succeeds. After a failure the next pass that finds the
        // device ready for a reset tries again.
        ReleaseGraphics();
        if (SUCCEEDED(device->Reset(&presentParams))) LoadGraphics();
    }

    const float elapsed = shell.FrameBegins(FrameClock(ClockReadDelta));
    waveAngle += elapsed * 250;
    // A paused game's World gets no time, nor does a watched run's before its next frame is due.
    if (currentState && !shell.Paused() && !shell.HoldsFrame()) {
        shell.levelClock.BeforeUpdate(*currentState);
        currentState->Update(elapsed);
        shell.levelClock.AfterUpdate(*currentState, elapsed);
    }
    if (nextState) SwitchState();
    shell.AfterFrame(elapsed);
}

void CApplication::SwitchState() {
    shell.OnStateChange(currentState);
    delete currentState;
    currentState = nextState;
    nextState = nullptr;
}

void CApplication::Shutdown() {
    // The state is null here when start-up failed before making one. SaveChanges follows this
    // call, so that anything the call records in the files is saved too.
    shell.OnStateChange(currentState);
    shell.files.SaveChanges();
    delete currentState;
    currentState = nullptr;
    // A state still waiting to be installed is dropped with the program.
    delete nextState;
    nextState = nullptr;
    // Released against the order of dependence: resources before the devices that made them, the
    // device before direct3D, and the window last because the device presents to it.
    ReleaseResources();
    if (directSound) directSound->Release();
    directSound = nullptr;
    if (device) device->Release();
    device = nullptr;
    if (direct3D) direct3D->Release();
    direct3D = nullptr;
    if (window) DestroyWindow(window);
}
