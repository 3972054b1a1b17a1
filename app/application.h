// The application object: owns the window, the devices, every resource and the game states.
#pragma once

#include <map>

#include "app/command_line.h"
#include "app/game_state.h"
#include "app/shell.h"
#include "audio/direct_sound_ogg.h"
#include "audio/sound_ids.h"
#include "platform/d3d8/d3d8.h"
#include "platform/d3dx/d3dx8.h"
#include "platform/dsound/dsound.h"
#include "platform/win32/win32.h"
#include "render/sprite.h"
#include "render/sprite_ids.h"

class CApplication {
public:
    CApplication();
    ~CApplication();

    // The whole life of the program: start-up, the loop, shutdown.
    void Run();
    // Installs `state` at the end of the current frame pass; a later request replaces this one.
    void SetNextState(CGameState* state);

    // Window messages (app/window_proc.cpp).
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void ToggleFullscreen();
    // The cursor key held, or outside classic play the letter that steers like it (WASD).
    bool SteeringKeyHeld(int arrowKey) const;

    // Graphics resources and the frame set-up (render/graphics.cpp).
    IDirect3DTexture8* LoadTexture(const char* file, D3DCOLOR colourKey);
    void LoadGraphics();
    void ReleaseGraphics();
    void ReleaseResources();
    void RenderFrame();

    // Immediate-mode drawing in screen space (render/draw.cpp). Corners: top-left, top-right,
    // bottom-left, bottom-right; c1 == 0 puts c0 on all four corners.
    HRESULT DrawTexturedQuad(int x, int y, int width, int height, float u0, float v0, float u1, float v1, float u2,
                             float v2, float u3, float v3, D3DCOLOR c0, D3DCOLOR c1, D3DCOLOR c2, D3DCOLOR c3);
    HRESULT DrawTexturedQuadRotated(int x, int y, int width, int height, float u0, float v0, float u1, float v1,
                                    float u2, float v2, float u3, float v3, float angle, D3DCOLOR c0, D3DCOLOR c1,
                                    D3DCOLOR c2, D3DCOLOR c3);
    HRESULT DrawSprite(int x, int y, const Sprite& sprite, D3DCOLOR c0, D3DCOLOR c1, D3DCOLOR c2, D3DCOLOR c3,
                       int width, int height, int flags);
    HRESULT DrawSpriteRotated(int x, int y, const Sprite& sprite, float angle, D3DCOLOR c0, D3DCOLOR c1, D3DCOLOR c2,
                              D3DCOLOR c3, int width, int height, int flags);
    HRESULT DrawFilledRect(int x, int y, int width, int height, D3DCOLOR c0, D3DCOLOR c1, D3DCOLOR c2, D3DCOLOR c3);
    HRESULT DrawLine(POINT from, POINT to, D3DCOLOR c0, D3DCOLOR c1);
    HRESULT DrawSpriteSized32(int x, int y, const Sprite& sprite, D3DCOLOR colour);
    HRESULT DrawButton(int x, int y, int width, int height, int normalId, int hoverId, int pressedId);
    HRESULT DrawSprite3D(const D3DXVECTOR3 corners[4], const Sprite& sprite, D3DCOLOR c0, D3DCOLOR c1, D3DCOLOR c2,
                         D3DCOLOR c3);
    HRESULT DrawTexturedQuad3D(const D3DXVECTOR3 corners[4], const float uv[8], D3DCOLOR c0, D3DCOLOR c1, D3DCOLOR c2,
                               D3DCOLOR c3);

    // Text (render/text.cpp): bitmap font from the glyph table, and the system font.
    void PrintText(int x, int y, const char* text, D3DCOLOR colour);
    void PrintTextCentered(int x, int y, const char* text, D3DCOLOR colour, bool wavy);
    void PrintTextWavy(int x, int y, const char* text, D3DCOLOR colour);
    void PrintTextRight(int x, int y, const char* text, D3DCOLOR colour);
    void PrintSystemText(int x, int y, const char* text, D3DCOLOR colour);
    // The width in pixels of a line in the bitmap font.
    int TextWidth(const char* text) const;

    // Sound effects (audio/effects.cpp).
    IDirectSoundBuffer* LoadWave(const char* file);
    void LoadEffects();
    void PlayEffect(int id);
    void LoopEffect(int id);
    void StopEffect(int id);

    IDirect3D8* direct3D;
    IDirect3DDevice8* device;
    IDirect3DTexture8* planetsSheet;
    IDirect3DTexture8* unitsSheet;
    IDirect3DTexture8* fontSheet;
    ID3DXFont* systemFont;
    IDirectSound* directSound;
    IDirectSoundBuffer* effects[SoundCount];
    D3DPRESENT_PARAMETERS presentParams;
    std::map<char, Sprite> glyphs;
    HWND window;
    HICON icon;
    CDirectSoundOgg music;
    Sprite sprites[SpriteCount];
    CGameState* currentState;
    CGameState* nextState;
    bool keyDown[256];
    float waveAngle;
    int mouseX;
    int mouseY;
    unsigned int mouseButtons;
    bool isFullscreen;
    WINDOWPLACEMENT windowedPlacement;
    POINT windowedPosition;
    // What the player asked for on the command line (the shell's additions read it).
    CommandLine commandLine;
    // Pause, volume, continue and the remembered settings, around the states.
    CShell shell;

private:
    bool Startup();
    void CreateGameWindow();
    void SwitchState();
    void FillPresentParams();
    bool CreateDeviceWithFallback();
    void StartMusic();
    void RunMessageLoop();
    void RunFramePass();
    void Shutdown();
};

extern CApplication g_App;

// The procedure installed on the game window; forwards to g_App.HandleMessage.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
