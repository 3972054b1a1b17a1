// The window procedure: input state, forwarding to the current state, and the fullscreen toggle.
#include "app/application.h"
#include "app/key_repeat.h"
#include "app/window_size.h"

namespace {

// Page-wise wheel scrolling reports WHEEL_PAGESCROLL instead of a line count; one notch then
// scrolls a page of this many lines, so a single message never loops for ever.
constexpr UINT WheelPageLines = 25;

UINT WheelScrollLines() {
    UINT lines = 0;
    // When the setting can't be read, a notch scrolls no lines but still reaches OnWheelNotch.
    if (!SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) return 0;
    return lines == WHEEL_PAGESCROLL ? WheelPageLines : lines;
}

}  // namespace

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return g_App.HandleMessage(window, message, wParam, lParam);
}

LRESULT CApplication::HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A held key types its character again and again, but every order taken from a character
    // (Esc, p, r, n, c) wants a fresh press: the repeats reach neither the shell nor the state.
    if (message == WM_CHAR && IsKeyRepeat(lParam)) return 0;
    // The shell sees each remaining message first. One it takes goes no further: neither the key
    // and mouse fields, the current state nor DefWindowProcA learns of it.
    if (shell.OnMessage(message, wParam, lParam)) return 0;
    switch (message) {
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_GETMINMAXINFO: {
        RECT smallest = {0, 0, MinClientWidth, MinClientHeight};
        RECT largest = {0, 0, MaxClientSide, MaxClientSide};
        // The limits are kept as client sizes, but MINMAXINFO wants outer ones. AdjustWindowRect
        // adds the frame and moves left and top below zero, so the size must be taken as a
        // difference.
        AdjustWindowRect(&smallest, WindowedStyle, FALSE);
        AdjustWindowRect(&largest, WindowedStyle, FALSE);
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize = {smallest.right - smallest.left, smallest.bottom - smallest.top};
        limits->ptMaxTrackSize = {largest.right - largest.left, largest.bottom - largest.top};
        return 0;
    }
    case WM_KEYDOWN:
        // The mask keeps the index within 0 to 255. The key is recorded even with no current
        // state, for code that polls held keys, such as SteeringKeyHeld.
        keyDown[wParam & 0xFF] = true;
        if (currentState) currentState->OnKeyDown(static_cast<int>(wParam));
        break;
    case WM_KEYUP: keyDown[wParam & 0xFF] = false; break;
    case WM_CHAR:
        if (currentState) currentState->OnChar(static_cast<int>(wParam));
        break;
    // Enter arrives as a system key while Alt is down. Acting on the release gives one toggle per
    // press, however long the keys are held.
    case WM_SYSKEYUP:
        if (wParam == VK_RETURN) {
            ToggleFullscreen();
            return 0;
        }
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        // The GET_*_LPARAM macros keep the sign; LOWORD and HIWORD would turn a position left of
        // or above the client area into a huge positive one.
        mouseX = GET_X_LPARAM(lParam);
        mouseY = GET_Y_LPARAM(lParam);
        mouseButtons = static_cast<unsigned int>(wParam);
        if (currentState) currentState->OnMouse(mouseX, mouseY, static_cast<int>(wParam));
        break;
    case WM_MOUSEWHEEL:
        if (currentState) {
            int delta = GET_WHEEL_DELTA_WPARAM(wParam);
            const UINT lines = WheelScrollLines();
            // One message may carry several notches: a delta of 240 at 3 lines a notch makes two
            // OnWheelNotch(+1) calls and six OnMouseWheel(+1) calls.
            for (; delta >= WHEEL_DELTA; delta -= WHEEL_DELTA) {
                currentState->OnWheelNotch(+1);
                for (UINT i = 0; i < lines; ++i) currentState->OnMouseWheel(+1);
            }
            for (; delta <= -WHEEL_DELTA; delta += WHEEL_DELTA) {
                currentState->OnWheelNotch(-1);
                for (UINT i = 0; i < lines; ++i) currentState->OnMouseWheel(-1);
            }
        }
        break;
    default: break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

bool CApplication::SteeringKeyHeld(int arrowKey) const {
    if (keyDown[arrowKey]) return true;
    // Classic mode steers by the arrows alone; otherwise W, A, S and D stand in for them.
    if (shell.Classic()) return false;
    // A letter's virtual key is its capital.
    const auto letter = [this](unsigned char key) { return keyDown[key]; };
    switch (arrowKey) {
    case VK_LEFT: return letter('A');
    case VK_RIGHT: return letter('D');
    case VK_UP: return letter('W');
    case VK_DOWN: return letter('S');
    default: return false;
    }
}

void CApplication::ToggleFullscreen() {
    // Flipped first, so every test of isFullscreen below asks about the mode being entered.
    isFullscreen = !isFullscreen;
    presentParams.Windowed = !isFullscreen;

    DWORD style, exStyle;
    if (isFullscreen) {
        style = WS_VISIBLE | WS_POPUP;
        exStyle = WS_EX_TOPMOST;
        // GetWindowPlacement needs the length filled in. The placement is read before the styles
        // change, while the window still has its framed shape.
        windowedPlacement.length = sizeof(WINDOWPLACEMENT);
        GetWindowPlacement(window, &windowedPlacement);
        RECT rect;
        // A placement holds workspace coordinates while SetWindowPos takes screen ones, so the
        // corner is saved separately.
        GetWindowRect(window, &rect);
        windowedPosition.x = rect.left;
        windowedPosition.y = rect.top;
    } else {
        style = WindowedStyle;
        exStyle = WS_EX_WINDOWEDGE;
    }
    SetWindowLongA(window, GWL_STYLE, style);
    SetWindowLongA(window, GWL_EXSTYLE, exStyle);

    // Direct3D 8 refuses a Reset while default-pool resources are still held, so the graphics go
    // before it and are loaded again at the end.
    ReleaseGraphics();
    device->Reset(&presentParams);

    if (isFullscreen) {
        // SWP_FRAMECHANGED makes the new styles take effect on the frame; SetWindowLongA alone
        // leaves the old frame cached.
        SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    } else {
        // The placement brings back the size and any maximised state. The next call then sets the
        // corner and leaves the topmost band, which is why it omits SWP_NOZORDER.
        SetWindowPlacement(window, &windowedPlacement);
        SetWindowPos(window, HWND_NOTOPMOST, windowedPosition.x, windowedPosition.y, 0, 0,
                     SWP_NOSIZE | SWP_FRAMECHANGED);
    }
    LoadGraphics();
}
