/*
 * Draws a title picture over a World and turns two typed characters into a new game or a request
 * to close the window. The constructor fills the World through BuildBackdrop, Update leaves it
 * still, and Display draws it before the text so that the text lies on top. OnChar hands the new
 * state to g_App or posts a message, so this state does not delete itself.
 */
#include "states/menu_state.h"

#include "app/application.h"
#include "states/backdrop.h"
#include "states/play_state.h"

// The credit line under the title.
static const char* const AuthorAddress = "tetherlink.example/orrin";

CGSMenu::CGSMenu() { BuildBackdrop(world); }

void CGSMenu::Display(IDirect3DDevice8* device) {
    SetScreenRenderStates(g_App.device);
    world.Display(device);
    // The black copy sits one pixel right and down and must come first: the white one then covers
    // all but a thin shadow.
    g_App.PrintTextCentered(513, 171, "TETHERLINK", 0xFF000000, false);
    g_App.PrintTextCentered(512, 170, "TETHERLINK", 0xFFFFFFFF, false);
    g_App.PrintTextCentered(512, 260, "Quillfest #7", 0xFFFFFFFF, false);
    g_App.PrintTextCentered(512, 290, "Orrin Vale", 0xFFFFFFFF, false);
    g_App.PrintTextCentered(512, 350, AuthorAddress, 0xFFFFFFFF, false);
    g_App.PrintTextCentered(317, 485, "P PLAY", 0xFFFFFFFF, false);
    g_App.PrintTextCentered(707, 485, "ESC QUIT", 0xFFFFFFFF, false);
    g_App.PrintSystemText(20, 700,
                          "Connect same colored planets. Fly over a planet, drag the cable behind you and touch "
                          "another planet. Cables may not cross each other.",
                          0xFFFFFFFF);
    g_App.PrintSystemText(20, 720, "In game use cursor keys to move and press R to restart a level.", 0xFFFFFFFF);
}

void CGSMenu::Update(float) {}

void CGSMenu::OnChar(int character) {
    if (character == 'p')
        g_App.SetNextState(new CGSGame());
    else if (character == EscapeCharacter)
        PostMessageA(g_App.window, WM_CLOSE, 0, 0);
}
