#include "app/play_marks.h"

#include <algorithm>
#include <utility>

#include "app/application.h"
#include "app/colour_marks.h"
#include "app/field_size.h"
#include "app/shadowed_text.h"
#include "app/strokes.h"
#include "units/planet.h"
#include "world/world.h"

namespace {

constexpr D3DCOLOR White = 0xFFFFFFFF;
constexpr D3DCOLOR LossRed = 0xFFFF3030;
constexpr D3DCOLOR Outline = 0xFF000000;
constexpr int LinkRadius = 37;   // just outside the planet's disc
constexpr int FlashGrowth = 32;  // pixels the flash ring grows by while it fades
constexpr float LossFadeSeconds = 0.5f;
const Point PlanetCentre(32, 32);

D3DCOLOR WithAlpha(D3DCOLOR colour, float alpha) {
    const auto a = static_cast<DWORD>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
    return (colour & 0x00FFFFFF) | (a << 24);
}

// A cross of two strokes, `arm` pixels from its centre to each end along both axes, outlined in black
// so that it reads on a planet of any colour.
void DrawCross(const Point& centre, int arm, D3DCOLOR colour) {
    const Point ends[2][2] = {{centre + Point(-arm, -arm), centre + Point(arm, arm)},
                              {centre + Point(arm, -arm), centre + Point(-arm, arm)}};
    const D3DCOLOR outline = colour & 0xFF000000;  // black, as opaque as the cross
    for (const auto& [width, shade] : {std::pair{8, outline}, {4, colour}})
        for (const auto& [from, to] : ends) DrawStroke(from, to, width, shade);
}

const char* LossLine(CableLossReason reason) {
    switch (reason) {
    case CableLossReason::CrossedCable: return "CROSSED A CABLE";
    case CableLossReason::CrossedItself: return "CROSSED ITS OWN CABLE";
    case CableLossReason::WrongColour: return "WRONG COLOUR";
    case CableLossReason::AlreadyLinked: return "ALREADY LINKED";
    case CableLossReason::HitBar: return "HIT A BAR";
    }
    return "";
}

// A red cross in a ring where the cable broke, and the reason above it (below, near the top),
// kept on the field; the last half second it fades.
void DrawLoss(const CableLoss& loss, float age) {
    const float alpha = (CPlayMarks::LossSeconds - age) / LossFadeSeconds;
    DrawCross(loss.place, 12, WithAlpha(LossRed, alpha));
    DrawRing(loss.place, 21, 5, WithAlpha(Outline, alpha));
    DrawRing(loss.place, 22, 3, WithAlpha(LossRed, alpha));
    const char* text = LossLine(loss.reason);
    const int half = g_App.TextWidth(text) / 2 + 4;
    const int x = std::clamp(loss.place.x, half, std::max(half, FieldWidth - half));
    const int y = loss.place.y >= 90 ? loss.place.y - 72 : loss.place.y + 30;
    PrintShadowed(x, y, text, WithAlpha(White, alpha));
}

}  // namespace

void CPlayMarks::Follow(const World* world, const std::vector<CableLoss>& lost, float elapsed) {
    lostThisFrame.reset();
    for (LossMark& mark : losses) mark.age += elapsed;
    std::erase_if(losses, [](const LossMark& mark) { return mark.age >= LossSeconds; });
    for (auto& [index, age] : linkAges) age += elapsed;
    if (!world) {
        losses.clear();
        linkAges.clear();
        return;
    }
    for (const CableLoss& loss : lost) {
        losses.push_back({loss, 0});
        lostThisFrame = loss.reason;
    }
    // A level loaded again or the next one starts with no planet connected, so old rings go with it.
    std::erase_if(linkAges, [world](const auto& link) { return !world->connectedPlanets.count(link.first); });
    for (const int index : world->connectedPlanets) linkAges.try_emplace(index, 0.0f);
}

void CPlayMarks::Draw(const World& world, bool colourMarks) const {
    if (colourMarks) DrawColourMarks(world);
    // Blended for the fading flash and loss marks; the state's picture is drawn without.
    IDirect3DDevice8* device = g_App.device;
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    DrawLinks(world);
    for (const LossMark& mark : losses) DrawLoss(mark.loss, mark.age);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
}

// A steady ring around each connected planet; as it connects, a second ring grows out and fades.
void CPlayMarks::DrawLinks(const World& world) const {
    for (const auto& [cell, units] : world.cells) {
        for (const Unit* unit : units) {
            if (unit->kind != KindPlanet) continue;
            const auto link = linkAges.find(static_cast<const Planet*>(unit)->index);
            if (link == linkAges.end()) continue;
            const Point centre = unit->pos + PlanetCentre;
            DrawRing(centre, LinkRadius, 2, White);
            const float t = link->second / FlashSeconds;
            if (t < 1) DrawRing(centre, LinkRadius + 2 + static_cast<int>(t * FlashGrowth), 3, WithAlpha(White, 1 - t));
        }
    }
}
