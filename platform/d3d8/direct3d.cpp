// The Direct3D object: device creation on the game window, and the formats it accepts.
#include <set>

#include "platform/d3d8/device.h"
#include "platform/host/player_messages.h"
#include "platform/win32/ref_counted.h"
#include "platform/win32/video.h"

namespace d3d8 {

namespace {

std::set<D3DFORMAT>& RefusedFormats() {
    static std::set<D3DFORMAT> refused;
    return refused;
}

class Direct3D final : public RefCounted<IDirect3D8> {
public:
    // One adapter and one kind of device: the adapter, device type and behaviour flags are not used.
    HRESULT CreateDevice(UINT, D3DDEVTYPE, HWND focusWindow, DWORD, D3DPRESENT_PARAMETERS* params,
                         IDirect3DDevice8** device) override {
        if (!device) return D3DERR_INVALIDCALL;
        *device = nullptr;
        if (!params) return D3DERR_INVALIDCALL;
        // Without a device window the device presents into the focus window.
        D3DPRESENT_PARAMETERS used = *params;
        if (!used.hDeviceWindow) used.hDeviceWindow = focusWindow;
        if (!used.hDeviceWindow) return D3DERR_INVALIDCALL;
        Device* made = nullptr;
        const HRESULT hr = Device::Create(used, &made);
        *device = made;
        if (hr == D3DERR_NOTAVAILABLE)
            NoteStartupFailure("no graphics device: the display offers none of the pixel formats the game draws in");
        return hr;
    }

private:
    ~Direct3D() override = default;
};

}  // namespace

bool BackBufferFormatAccepted(D3DFORMAT format) {
    const bool known =
        format == D3DFMT_R5G6B5 || format == D3DFMT_X8R8G8B8 || format == D3DFMT_R8G8B8 || format == D3DFMT_A8R8G8B8;
    return known && RefusedFormats().count(format) == 0;
}

void RefuseBackBufferFormat(D3DFORMAT format, bool refuse) {
    if (refuse)
        RefusedFormats().insert(format);
    else
        RefusedFormats().erase(format);
}

void AcceptEveryBackBufferFormat() { RefusedFormats().clear(); }

}  // namespace d3d8

IDirect3D8* Direct3DCreate8(UINT sdkVersion) {
    if (sdkVersion != D3D_SDK_VERSION || !PlatformVideoAvailable()) return nullptr;
    return new d3d8::Direct3D();
}
