#pragma once
// The shared recipes of the game's look: colours, soft shadows, glossy pills, coins and notes.
// Every painter builds on these, so buttons, bars and icons read as one family.
#include <algorithm>
#include <string>

#include "engine/Math.h"
#include "platform/media/Picture.h"

namespace game::art {

using engine::Color;
using engine::Vec2;
using platform::Box;
using platform::Paint;
using platform::Picture;

Color hex(unsigned rgb, float alpha = 1);
Color mix(Color a, Color b, float t);
inline Color lighten(Color c, float t) { return mix(c, {1, 1, 1, c.a}, t); }
inline Color darken(Color c, float t) { return mix(c, {0, 0, 0, c.a}, t); }
inline Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

/// The shorter side of `size`, the measure of round and square shapes painted in it.
inline float shortSide(Vec2 size) { return std::min(size.x, size.y); }

inline constexpr unsigned kInk = 0x1B2247;  ///< the dark of outlines and shadows
/// The screen behind everything (the front end's stage colour). Big backgrounds fill their
/// corners with it and so are fully opaque, which the software renderer copies fastest.
inline constexpr unsigned kScreen = 0x1E2A4A;

/// A rounded box filled with `fill` and outlined in `edge`, `width` wide.
void outlinedBox(Picture& p, Box box, float radius, Paint fill, Color edge, float width);
/// A blurred shadow under a rounded box, a little lower than it.
void softShadow(Picture& p, Box box, float radius, float alpha = 0.35f, float blur = 10);
/// A raised, glossy rounded button face in `base`: darker lip below, gradient, top shine.
void glossyPill(Picture& p, Box box, Color base, float radius);
/// Text with a soft dark drop below it, readable on any colour.
void shadedText(Picture& p, const std::string& text, Box box, float size, Color color, float shadowAlpha = 0.35f);
/// A gold coin with a rim and a star.
void coin(Picture& p, Vec2 centre, float radius);
/// A green banknote, tilted by `rotation` degrees.
void banknote(Picture& p, Box box, float rotation);
/// A rounded progress track and its fill (a light-to-deep gradient with a shine).
void progressTrack(Vec2 size, Picture& p);
void progressFill(Vec2 size, Picture& p, unsigned light, unsigned deep);
/// Copies `from`'s shapes into `to`, moved by `offset`.
void appendPicture(Picture& to, const Picture& from, Vec2 offset);
/// A five-pointed star made of five convex points around a pentagon.
void star(Picture& p, Vec2 centre, float outer, float inner, Color color);

}  // namespace game::art
