/*
 * Shows the completion screen over a World built once in the constructor, until Escape requests a
 * new menu state.
 */
#include "states/done_state.h"

#include "app/application.h"
#include "states/backdrop.h"
#include "states/menu_state.h"

CGSDone::CGSDone() { BuildBackdrop(world); }

void CGSDone::Display(IDirect3DDevice8* device) {
    SetScreenRenderStates(g_App.device);
    world.Display(device);
    // The black copy goes first, one pixel right and down, leaving a shadow.
    g_App.PrintTextCentered(513, 171, "WELL DONE", 0xFF000000, false);
    g_App.PrintTextCentered(512, 170, "WELL DONE", 0xFFFFFFFF, false);
    g_App.PrintTextCentered(512, 260, "You completed the game!", 0xFFFFFFFF, false);
}

void CGSDone::Update(float) {}

void CGSDone::OnChar(int character) {
    if (character == EscapeCharacter) g_App.SetNextState(new CGSMenu());
}
