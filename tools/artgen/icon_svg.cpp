// The application icon as SVG for the desktop's scalable size: the same planet, ship and layout
// as the PNG icons (icon_art.cpp), in shapes and gradients instead of pixels.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "art_shapes.h"
#include "sheets.h"
#include "ship_geometry.h"

namespace {

constexpr float IconUnits = 64;  // the viewBox; the planet's tile is the whole icon

using Attributes = std::vector<std::pair<const char*, std::string>>;

// <name a="v"...>content</name>, or <name a="v".../> without content. Appended piece by piece:
// GCC 12 warns wrongly about long chains of string temporaries.
std::string Element(const char* name, const Attributes& attributes, const std::string& content = "") {
    std::string xml = "<";
    xml += name;
    for (const auto& [key, value] : attributes) {
        xml += ' ';
        xml += key;
        xml += "=\"";
        xml += value;
        xml += '"';
    }
    if (content.empty()) return xml + "/>";
    xml += '>';
    xml += content;
    xml += "</";
    xml += name;
    return xml + ">";
}

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

std::string Colour(Rgb c) {
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

std::string Stop(float offset, Rgb c) {
    return Element("stop", {{"offset", Number(offset)}, {"stop-color", Colour(c)}});
}

std::string Points(std::initializer_list<P2> points) {
    std::string text;
    for (const P2& p : points) {
        if (!text.empty()) text += ' ';
        text += Number(p.x);
        text += ',';
        text += Number(p.y);
    }
    return text;
}

float Luminance(Rgb c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// The planet's shading as a radial gradient about its brightest point out to the far rim, with the
// colours the PNG icons have along that line (without the surface pattern): the light falls off
// about evenly around that point, so the circle clips it well.
std::string PlanetGradient() {
    const Shape planet = PlainPlanetShape(IconPlanet);
    P2 brightest{PlanetCentre, PlanetCentre};
    float best = -1;
    for (float y = 0.25f; y < IconUnits; y += 0.5f) {
        for (float x = 0.25f; x < IconUnits; x += 0.5f) {
            const Sample s = planet(x, y);
            if (s.inside && Luminance(s.colour) > best) best = Luminance(s.colour), brightest = {x, y};
        }
    }
    const float dx = brightest.x - PlanetCentre, dy = brightest.y - PlanetCentre, d = std::hypot(dx, dy);
    // Just inside the rim, where the shape still says "inside".
    const float reach = PlanetRadius - 0.01f;
    const P2 rim{PlanetCentre - dx / d * reach, PlanetCentre - dy / d * reach};
    std::string stops;
    constexpr int Steps = 16;
    for (int i = 0; i <= Steps; ++i) {
        const float t = float(i) / Steps;
        stops +=
            Stop(t, planet(brightest.x + (rim.x - brightest.x) * t, brightest.y + (rim.y - brightest.y) * t).colour);
    }
    return Element("radialGradient",
                   {{"id", "planet"},
                    {"gradientUnits", "userSpaceOnUse"},
                    {"cx", Number(brightest.x)},
                    {"cy", Number(brightest.y)},
                    {"r", Number(std::hypot(rim.x - brightest.x, rim.y - brightest.y))}},
                   stops);
}

// One flank, darkening towards the tail as on the sprite.
std::string FlankGradient(const char* id, Rgb c) {
    return Element(
        "linearGradient",
        {{"id", id}, {"gradientUnits", "userSpaceOnUse"}, {"x1", "0"}, {"y1", "0"}, {"x2", "0"}, {"y2", "46"}},
        Stop(0, c) + Stop(1, c * (1 - ship::TailDarkening)));
}

std::string CanopyGradient() {
    using namespace ship;
    // In the canopy's bounding box, whose half-size is one canopy radius.
    return Element("radialGradient",
                   {{"id", "canopy"},
                    {"cx", Number(0.5f + GlintAt.x / 2)},
                    {"cy", Number(0.5f + GlintAt.y / 2)},
                    {"r", Number(0.5f / GlintFalloff)}},
                   Stop(0, CanopyGlint) + Stop(1, CanopyDark));
}

// The band |x - Axis| - (y - Notch.y) * StripeSlope within StripeHalfWidth of StripeOffset on one
// side (1 right, -1 left), from the axis out past the wing tip; the hull clips it. It meets the
// axis below StripeTop, so that limit cuts nothing here.
std::string StripeBand(float side, Rgb c) {
    using namespace ship;
    auto at = [&](float offset, float across) {
        return P2{Axis + side * across, Notch.y + (across - offset) / StripeSlope};
    };
    const float inner = StripeOffset - StripeHalfWidth, outer = StripeOffset + StripeHalfWidth, out = 46;
    return Element("polygon", {{"points", Points({at(outer, 0), at(outer, out), at(inner, out), at(inner, 0)})},
                               {"fill", Colour(c)}});
}

std::string NozzleGradient() {
    using namespace ship;
    return Element("radialGradient", {{"id", "nozzle"}}, Stop(0, NozzleCore) + Stop(1, NozzleRim));
}

std::string ShipDetails() {
    using namespace ship;
    std::string svg = StripeBand(1, Stripe * StripeShade) + StripeBand(-1, Stripe);
    for (float x : NozzleXs)
        svg += Element("ellipse", {{"cx", Number(x)},
                                   {"cy", Number(NozzleY)},
                                   {"rx", Number(NozzleRadius)},
                                   {"ry", Number(NozzleRadius / NozzleSquash)},
                                   {"fill", "url(#nozzle)"}});
    // Centred on the outline and clipped by the hull: EdgeWidth inside it, as on the sprite.
    svg += Element("polygon", {{"points", Points({Nose, RightTip, Notch, LeftTip})},
                               {"fill", "none"},
                               {"stroke", Colour(Edge)},
                               {"stroke-width", Number(2 * EdgeWidth)},
                               {"stroke-miterlimit", "10"}});
    svg += Element("ellipse", {{"cx", Number(CanopyCentre.x)},
                               {"cy", Number(CanopyCentre.y)},
                               {"rx", Number(CanopyRadii.x)},
                               {"ry", Number(CanopyRadii.y)},
                               {"fill", "url(#canopy)"}});
    return svg;
}

std::string Ship() {
    using namespace ship;
    std::string svg = Element("clipPath", {{"id", "hull"}},
                              Element("polygon", {{"points", Points({Nose, RightTip, Notch, LeftTip})}}));
    svg += Element("polygon", {{"points", Points({Nose, Notch, LeftTip})}, {"fill", "url(#lit)"}});
    svg += Element("polygon", {{"points", Points({Nose, RightTip, Notch})}, {"fill", "url(#shaded)"}});
    svg += Element("g", {{"clip-path", "url(#hull)"}}, ShipDetails());
    // Centred, turned and scaled as in the PNG icons.
    char placed[128];
    std::snprintf(placed, sizeof placed, "translate(%g %g) rotate(%g) scale(%.4g) translate(-23 -23)", IconUnits / 2,
                  IconUnits / 2, IconShipTurn, IconShipShare * IconUnits / 46);
    return Element("g", {{"transform", placed}}, svg);
}

std::string IconSvg() {
    std::string defs = PlanetGradient();
    defs += FlankGradient("lit", ship::Light);
    defs += FlankGradient("shaded", ship::Shade);
    defs += CanopyGradient();
    defs += NozzleGradient();
    std::string content = "\n";
    content += Element("defs", {}, defs);
    content += '\n';
    content += Element("circle", {{"cx", Number(PlanetCentre)},
                                  {"cy", Number(PlanetCentre)},
                                  {"r", Number(PlanetRadius)},
                                  {"fill", "url(#planet)"}});
    content += '\n';
    content += Ship();
    content += '\n';
    const std::string size = Number(IconUnits);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += Element("svg",
                   {{"xmlns", "http://www.w3.org/2000/svg"},
                    {"width", size},
                    {"height", size},
                    {"viewBox", "0 0 " + size + ' ' + size}},
                   content);
    return svg + "\n";
}

}  // namespace

bool SaveIconSvg(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const std::string svg = IconSvg();
    const bool written = std::fwrite(svg.data(), 1, svg.size(), file) == svg.size();
    return std::fclose(file) == 0 && written;
}
