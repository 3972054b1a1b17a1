// Shutdown releases every object in its order: the state, the effects, the graphics, DirectSound,
// the device, Direct3D, the window; after a failed start-up, whichever of them were made. Stand-ins
// that forward to the real objects write down each Release.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/application.h"
#include "platform/d3d8/testing.h"
#include "platform/host/harness.h"
#include "tests/app/recording_state.h"

namespace {

using Log = std::vector<std::string>;

// Forwards to the real object; its Release writes the name down and drops the stand-in with the
// reference g_App held.
template <typename Interface>
class Logged : public Interface {
public:
    // Takes over the reference the caller held, without an AddRef, so the real object's count is
    // the same before and after the swap.
    Logged(Interface* real, std::string name, Log* log) : real(real), name(std::move(name)), log(log) {}
    ULONG AddRef() override { return real->AddRef(); }
    ULONG Release() override {
        log->push_back(name + " released");
        const ULONG left = real->Release();
        delete this;
        return left;
    }

protected:
    Interface* real;

private:
    std::string name;
    Log* log;
};

struct LoggedDirect3D : Logged<IDirect3D8> {
    using Logged::Logged;
    HRESULT CreateDevice(UINT a, D3DDEVTYPE t, HWND w, DWORD b, D3DPRESENT_PARAMETERS* p,
                         IDirect3DDevice8** d) override {
        return real->CreateDevice(a, t, w, b, p, d);
    }
};

// Forwards without logging, so calls made to the device during shutdown leave no entries between
// the releases.
struct LoggedDevice : Logged<IDirect3DDevice8> {
    using Logged::Logged;
    HRESULT TestCooperativeLevel() override { return real->TestCooperativeLevel(); }
    HRESULT Reset(D3DPRESENT_PARAMETERS* p) override { return real->Reset(p); }
    HRESULT BeginScene() override { return real->BeginScene(); }
    HRESULT EndScene() override { return real->EndScene(); }
    HRESULT Present(const RECT* s, const RECT* d, HWND w, const void* r) override { return real->Present(s, d, w, r); }
    HRESULT Clear(DWORD n, const D3DRECT* r, DWORD f, D3DCOLOR c, float z, DWORD s) override {
        return real->Clear(n, r, f, c, z, s);
    }
    HRESULT SetRenderState(D3DRENDERSTATETYPE s, DWORD v) override { return real->SetRenderState(s, v); }
    HRESULT GetRenderState(D3DRENDERSTATETYPE s, DWORD* v) override { return real->GetRenderState(s, v); }
    HRESULT SetTextureStageState(DWORD st, D3DTEXTURESTAGESTATETYPE t, DWORD v) override {
        return real->SetTextureStageState(st, t, v);
    }
    HRESULT GetTextureStageState(DWORD st, D3DTEXTURESTAGESTATETYPE t, DWORD* v) override {
        return real->GetTextureStageState(st, t, v);
    }
    HRESULT SetTexture(DWORD s, IDirect3DBaseTexture8* t) override { return real->SetTexture(s, t); }
    HRESULT GetTexture(DWORD s, IDirect3DBaseTexture8** t) override { return real->GetTexture(s, t); }
    HRESULT SetVertexShader(DWORD f) override { return real->SetVertexShader(f); }
    HRESULT GetVertexShader(DWORD* f) override { return real->GetVertexShader(f); }
    HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE t, UINT n, const void* v, UINT s) override {
        return real->DrawPrimitiveUP(t, n, v, s);
    }
    HRESULT CreateTexture(UINT w, UINT h, UINT l, DWORD u, D3DFORMAT f, D3DPOOL p, IDirect3DTexture8** t) override {
        return real->CreateTexture(w, h, l, u, f, p, t);
    }
};

// Used for the three sheets, which differ only in the name given to Wrap.
struct LoggedTexture : Logged<IDirect3DTexture8> {
    using Logged::Logged;
    HRESULT GetLevelDesc(UINT l, D3DSURFACE_DESC* d) override { return real->GetLevelDesc(l, d); }
    HRESULT LockRect(UINT l, D3DLOCKED_RECT* r, const RECT* a, DWORD f) override { return real->LockRect(l, r, a, f); }
    HRESULT UnlockRect(UINT l) override { return real->UnlockRect(l); }
};

// Text drawing goes straight to the real font; what counts here is the place of its Release among
// the graphics.
struct LoggedFont : Logged<ID3DXFont> {
    using Logged::Logged;
    HRESULT Begin() override { return real->Begin(); }
    int DrawTextA(LPCSTR t, int n, RECT* r, DWORD f, D3DCOLOR c) override { return real->DrawTextA(t, n, r, f, c); }
    HRESULT End() override { return real->End(); }
};

struct LoggedSound : Logged<IDirectSound> {
    using Logged::Logged;
    HRESULT SetCooperativeLevel(HWND w, DWORD l) override { return real->SetCooperativeLevel(w, l); }
    HRESULT CreateSoundBuffer(const DSBUFFERDESC* d, IDirectSoundBuffer** b, IUnknown* o) override {
        return real->CreateSoundBuffer(d, b, o);
    }
};

// Stop and the other calls pass through in silence, so stopping an effect before its release would
// not change the expected list.
struct LoggedBuffer : Logged<IDirectSoundBuffer> {
    using Logged::Logged;
    HRESULT GetStatus(DWORD* s) override { return real->GetStatus(s); }
    HRESULT GetCurrentPosition(DWORD* p, DWORD* w) override { return real->GetCurrentPosition(p, w); }
    HRESULT SetCurrentPosition(DWORD p) override { return real->SetCurrentPosition(p); }
    HRESULT SetVolume(LONG v) override { return real->SetVolume(v); }
    HRESULT GetVolume(LONG* v) override { return real->GetVolume(v); }
    HRESULT Play(DWORD r, DWORD p, DWORD f) override { return real->Play(r, p, f); }
    HRESULT Stop() override { return real->Stop(); }
    HRESULT Lock(DWORD o, DWORD b, void** p1, DWORD* b1, void** p2, DWORD* b2, DWORD f) override {
        return real->Lock(o, b, p1, b1, p2, b2, f);
    }
    HRESULT Unlock(void* p1, DWORD b1, void* p2, DWORD b2) override { return real->Unlock(p1, b1, p2, b2); }
};

template <typename Stand, typename Interface>
void Wrap(Interface*& slot, const std::string& name, Log* log) {
    // A failed ASSERT returns from Wrap alone: the slot stays null, the test is marked failed and
    // the caller carries on.
    ASSERT_NE(slot, nullptr) << name << " should exist before shutdown";
    slot = new Stand(slot, name, log);
}

TEST(Shutdown, ReleasesEveryObjectInOrder) {
    // The repository root has the images and sounds, so every object exists.
    ASSERT_EQ(chdir(TETHERLINK_SOURCE_DIR), 0);
    HarnessSetFixedFrameTime(0.01);

    Log log;
    // Requested before frame 1, the state is installed at that frame's end and draws in frame 2.
    // The swap after frame 2 therefore finds a current state and loaded graphics.
    HarnessSetBetweenFramesHook([&](int done) {
        if (done == 0) g_App.SetNextState(new RecordingState(&log, "state"));
        if (done != 2) return;
        // Drops the Display and Update of frame 2, so the list begins with the shutdown.
        log.clear();
        // Swapped in just before the close, so no frame draws with the stand-ins.
        Wrap<LoggedDirect3D>(g_App.direct3D, "direct3D", &log);
        Wrap<LoggedDevice>(g_App.device, "device", &log);
        Wrap<LoggedSound>(g_App.directSound, "directSound", &log);
        // The expected list names effects 0 to 4, so a change to SoundCount needs a change there
        // as well.
        for (int id = 0; id < SoundCount; ++id)
            Wrap<LoggedBuffer>(g_App.effects[id], "effect " + std::to_string(id), &log);
        Wrap<LoggedFont>(g_App.systemFont, "systemFont", &log);
        Wrap<LoggedTexture>(g_App.fontSheet, "fontSheet", &log);
        Wrap<LoggedTexture>(g_App.planetsSheet, "planetsSheet", &log);
        Wrap<LoggedTexture>(g_App.unitsSheet, "unitsSheet", &log);
        // Posted from the same hook call as the swap, so the close is handled before another frame
        // could draw.
        PostMessageA(g_App.window, WM_CLOSE, 0, 0);
    });
    g_App.Run();

    const Log expected = {"state: destroyed",      "effect 0 released",   "effect 1 released",    "effect 2 released",
                          "effect 3 released",     "effect 4 released",   "systemFont released",  "fontSheet released",
                          "planetsSheet released", "unitsSheet released", "directSound released", "device released",
                          "direct3D released"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(g_App.device, nullptr);
    EXPECT_EQ(g_App.directSound, nullptr);
    EXPECT_EQ(g_App.direct3D, nullptr);
    EXPECT_EQ(g_App.unitsSheet, nullptr);
    EXPECT_TRUE(g_App.glyphs.empty());
}

// A window procedure is a plain function and cannot capture the test's log, so it reaches it
// through this pointer. It is set only while the failed start-up test runs.
Log* windowLog = nullptr;

// Notes the window's end and hands each message on to WindowProc, so the program handles its
// messages as usual.
LRESULT CALLBACK LoggedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) windowLog->push_back("window destroyed");
    return WindowProc(window, message, wParam, lParam);
}

// With every back-buffer format refused, start-up stops at the device: DirectSound, Direct3D and the
// window exist, the device does not.
TEST(Shutdown, AfterAFailedStartUpReleasesWhatWasMadeInTheSameOrder) {
    for (D3DFORMAT f : {D3DFMT_R5G6B5, D3DFMT_X8R8G8B8, D3DFMT_R8G8B8}) D3D8_RefuseBackBufferFormat(f, true);
    Log log;
    windowLog = &log;
    HarnessSetMessageBoxHook([&](const char* caption, const char*) {
        log.push_back(std::string("box: ") + caption);
        EXPECT_EQ(g_App.device, nullptr);
        Wrap<LoggedSound>(g_App.directSound, "directSound", &log);
        Wrap<LoggedDirect3D>(g_App.direct3D, "direct3D", &log);
        // From here on the window's messages go to LoggedWindowProc. SetWindowLongA takes the
        // procedure as an integer, hence the cast.
        SetWindowLongA(g_App.window, GWL_WNDPROC, reinterpret_cast<intptr_t>(&LoggedWindowProc));
    });
    // Keeps the expected start-up error out of the test's output; its text is not compared here.
    testing::internal::CaptureStderr();
    g_App.Run();
    testing::internal::GetCapturedStderr();
    // The log is a local of this test, so the pointer must not outlive it.
    windowLog = nullptr;

    // No state, effect, graphics or device entry may appear, since none was swapped in; what
    // remains keeps the order of a full shutdown, with the window last.
    const Log expected = {"box: Oh the noes!", "directSound released", "direct3D released", "window destroyed"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(g_App.directSound, nullptr);
    EXPECT_EQ(g_App.direct3D, nullptr);
}

}  // namespace
