// The ship's drawing in its 46×46 cell, nose up, shared by the sprite, the PNG icons and the SVG icon.
#pragma once

#include "canvas.h"
#include "geometry.h"

namespace ship {

// Nose, right wing tip, tail notch, left wing tip.
constexpr P2 Nose{23, 0.5f}, RightTip{45.5f, 45.5f}, Notch{23, 38}, LeftTip{0.5f, 45.5f};
constexpr float Axis = 23;  // the x of the nose and the notch: left of it is lit, right of it shaded
constexpr float EdgeWidth = 1.3f;
constexpr Rgb Light{0.92f, 0.94f, 0.98f}, Shade{0.55f, 0.58f, 0.66f}, Edge{0.32f, 0.34f, 0.40f};
// Brightness falls towards the tail: 1 at the nose, 1 - TailDarkening at y = 46.
constexpr float TailDarkening = 0.15f;

// Red stripes along the trailing edges: where |x - Axis| - (y - Notch.y) * StripeSlope is within
// StripeHalfWidth of StripeOffset, below StripeTop. The trailing edges themselves are offset 0.
constexpr float StripeSlope = 22.5f / 7.5f, StripeOffset = 12, StripeHalfWidth = 2, StripeTop = 30;
constexpr Rgb Stripe{0.85f, 0.18f, 0.15f};
constexpr float StripeShade = 0.7f;  // the right one is in shade

// The cockpit canopy, an ellipse, with its glint towards the light: brightest at GlintAt (in
// canopy radii from its centre), gone at 1 / GlintFalloff.
constexpr P2 CanopyCentre{23, 21}, CanopyRadii{3.6f, 7.5f}, GlintAt{-0.35f, -0.45f};
constexpr float GlintFalloff = 2.2f;
constexpr Rgb CanopyDark{0.10f, 0.25f, 0.50f}, CanopyGlint{0.75f, 0.9f, 1.0f};

// The glowing engine nozzles: ellipses about (x, NozzleY) for these x, NozzleRadius wide and
// NozzleRadius / NozzleSquash high each way, from a bright core to a hot rim.
constexpr float NozzleXs[] = {15.5f, 30.5f};
constexpr float NozzleY = 38.4f, NozzleRadius = 2.2f, NozzleSquash = 1.5f;
constexpr Rgb NozzleCore{1.0f, 0.95f, 0.7f}, NozzleRim{1.0f, 0.55f, 0.15f};

}  // namespace ship

// The application icon's layout: the planet of this palette colour fills it, and the ship covers
// IconShipShare of its size, turned IconShipTurn degrees clockwise towards the top right.
constexpr int IconPlanet = 3;
constexpr float IconShipShare = 0.6f, IconShipTurn = 30;
