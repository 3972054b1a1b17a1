/*
 * Fills a World for a still screen and resets render states; CGSDone does the latter in each
 * Display.
 */
#include "states/backdrop.h"

#include "app/application.h"
#include "render/stage_states.h"

void BuildBackdrop(World& world) {
    g_App.StopEffect(SoundShipLoop);
    world.AddStars();
    world.GenerateLevel(12);
}

void SetScreenRenderStates(IDirect3DDevice8* device) {
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
    SetStageModulate(device);
}
