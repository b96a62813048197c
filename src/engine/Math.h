/*
 * Does the arithmetic of the scene graph: vectors combine component by component, and Affine folds
 * translation, rotation and scale into one map that can be applied, chained and inverted.
 * RectTransform chains these maps from child to root and goes back to local space through
 * inverse(). Angles are given in degrees and turned into radians just before the trigonometry.
 * Equality compares floats exactly, with no tolerance.
 */
#pragma once
// Small value types of the scene graph: points, colours and a 2D affine map.
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec2 xy() const { return {x, y}; }
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
};

inline constexpr float kPi = 3.14159265358979f;
inline float radians(float degrees) { return degrees * kPi / 180; }
inline float degrees(float radians) { return radians * 180 / kPi; }

// t is not clamped, so a value outside 0..1 runs past the end points.
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

/// RGBA with channels in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
    static Color rgb(unsigned hex, float alpha = 1.f) {
        // Bits above the low 24 are ignored: 0xff8000 gives r = 1, g = 128/255 (about 0.502), b =
        // 0.
        return {((hex >> 16) & 0xff) / 255.f, ((hex >> 8) & 0xff) / 255.f, (hex & 0xff) / 255.f, alpha};
    }
};

/// Maps local (x, y) to parent space: [a c tx; b d ty].
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales first, then rotates, then moves: t (10, 0), 90 degrees and s (2, 1) take (1, 0) to
    // (2, 0), (0, 2) and finally (10, 2).
    static Affine trs(Vec2 t, float rotationDeg, Vec2 s) {
        const float r = radians(rotationDeg);
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, for directions and distances rather than points.
    Vec2 applyVector(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // The right-hand map acts first: (m * n).apply(p) equals m.apply(n.apply(p)), up to rounding.
    friend Affine operator*(const Affine& m, const Affine& n) {
        return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
                m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
    }
    float determinant() const { return a * d - b * c; }
    /// Inverse map; a degenerate map (zero scale) yields false.
    bool inverse(Affine& out) const {
        const float det = determinant();
        // Returns before writing, so `out` keeps its old value on failure.
        if (std::fabs(det) < 1e-12f) return false;
        const float inv = 1.f / det;
        out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
        return true;
    }
};

}  // namespace engine
