/*
 * Does plane geometry and colour arithmetic on plain values, with exact float comparison and no
 * tolerance. Rect2 keeps a corner and a size and counts its far edges as outside. Transform2D maps
 * a point as a weighted sum of its basis columns plus the origin, and products apply the
 * right-hand transform first, so parent * child leads from child space to the parent's.
 */
#pragma once
// Small value types shared by every layer: points, rectangles, colours and
// 2D affine transforms.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// std::lround's result (halves away from zero) without its library call, which
// the renderer would pay at every corner of every picture it draws. Values past
// int's range, and NaN, still take lround.
inline long round_half_away(float v) {
    // NaN fails every ordered comparison, so the negated test catches it too; the bound of 2^30
    // keeps the cast below within int.
    if (!(std::fabs(v) < 1073741824.0f)) return std::lround(v);
    const int whole = static_cast<int>(v);             // toward zero
    const float rest = v - static_cast<float>(whole);  // exact: v's own fraction bits
    // At most one of the two terms counts: 2.5 gives 2 + 1 = 3, -2.5 gives -2 - 1 = -3, and 2.4
    // stays 2.
    return whole + (rest >= 0.5f ? 1 : 0) - (rest <= -0.5f ? 1 : 0);
}

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
    // Signed: (1, 0) with (0, 1) gives 1, swapped gives -1, and parallel vectors give 0.
    constexpr float cross(Vec2 o) const { return x * o.y - y * o.x; }
    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float length_squared() const { return x * x + y * y; }
    float distance_to(Vec2 o) const { return (*this - o).length(); }
    Vec2 normalized() const {
        float l = length();
        // A zero vector stays zero instead of dividing by zero.
        return l > 0.0f ? Vec2{x / l, y / l} : Vec2{};
    }
    // t is not clamped, so values outside [0, 1] run past the ends.
    Vec2 lerp(Vec2 to, float t) const { return *this + (to - *this) * t; }
    // A positive angle turns +x toward +y: (1, 0) by PI / 2 becomes about (0, 1).
    Vec2 rotated(float radians) const {
        float c = std::cos(radians), s = std::sin(radians);
        return {x * c - y * s, x * s + y * c};
    }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

struct Rect2 {
    Vec2 position;
    Vec2 size;

    constexpr Rect2() = default;
    constexpr Rect2(Vec2 pos, Vec2 sz) : position(pos), size(sz) {}
    constexpr Rect2(float x, float y, float w, float h) : position(x, y), size(w, h) {}
    constexpr bool operator==(const Rect2&) const = default;

    constexpr Vec2 end() const { return position + size; }
    constexpr Vec2 center() const { return position + size * 0.5f; }
    // Half-open, so two rectangles sharing an edge never both claim a point on it, and one of zero
    // size holds no point.
    constexpr bool has_point(Vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x &&
               p.y < position.y + size.y;
    }
    // Strict comparisons: rectangles that merely touch along an edge do not intersect.
    constexpr bool intersects(const Rect2& o) const {
        return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
               position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
    }
    Rect2 intersection(const Rect2& o) const {
        float x0 = std::max(position.x, o.position.x), y0 = std::max(position.y, o.position.y);
        float x1 = std::min(end().x, o.end().x), y1 = std::min(end().y, o.end().y);
        // Without overlap the result has zero size rather than a negative one.
        if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // An empty rectangle still counts as a point: (10, 10, 5, 5) merged with a default Rect2 gives
    // (0, 0, 15, 15).
    Rect2 merged(const Rect2& o) const {
        float x0 = std::min(position.x, o.position.x), y0 = std::min(position.y, o.position.y);
        float x1 = std::max(end().x, o.end().x), y1 = std::max(end().y, o.end().y);
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // Each side moves by the full amount, hence twice on the size; a negative amount shrinks and
    // can take the size below zero.
    Rect2 grown(float by) const {
        return {position.x - by, position.y - by, size.x + 2 * by, size.y + 2 * by};
    }
};

// Colour with components from 0 to 1 (not clamped, so tints can over-brighten).
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#rrggbb" or "#rrggbbaa" (the '#' optional); `fallback` for anything else.
    static Color from_hex(const char* text, Color fallback);
    // Falls back to the default colour, opaque white, which leaves a tint unchanged.
    static Color from_hex(const char* text);

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color lerp(const Color& to, float t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    // Relative luminance (Rec. 709 weights) on the colour's own values: a light or dark background.
    constexpr float luminance() const { return 0.2126f * r + 0.7152f * g + 0.0722f * b; }
    // Clamping first keeps over-bright values within a byte: 1.5 gives 255, and 0.5 gives 127.5,
    // rounded to 128.
    static uint8_t to8(float v) {
        return static_cast<uint8_t>(round_half_away(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
};

// Affine 2D transform: columns x, y (basis) and origin, as in 2D engines.
struct Transform2D {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    constexpr bool operator==(const Transform2D&) const = default;

    static Transform2D make(Vec2 position, float rotation, Vec2 scale) {
        float c = std::cos(rotation), s = std::sin(rotation);
        Transform2D t;
        // Each column is a rotated axis times its own scale, so points are scaled first, then
        // rotated, then moved.
        t.x = Vec2{c, s} * scale.x;
        t.y = Vec2{-s, c} * scale.y;
        t.origin = position;
        return t;
    }
    constexpr Vec2 xform(Vec2 p) const { return x * p.x + y * p.y + origin; }
    // Leaves the origin out, for directions and extents that must not shift with position.
    constexpr Vec2 basis_xform(Vec2 v) const { return x * v.x + y * v.y; }
    constexpr Transform2D operator*(const Transform2D& o) const {
        Transform2D t;
        // The other transform's columns are directions and take only the basis; its origin is a
        // point and takes the translation too.
        t.x = basis_xform(o.x);
        t.y = basis_xform(o.y);
        t.origin = xform(o.origin);
        return t;
    }
    Transform2D affine_inverse() const {
        float det = x.x * y.y - x.y * y.x;
        // A collapsed basis has no inverse; the zero factor then yields a transform that sends
        // finite points to (0, 0) rather than infinities.
        float idet = det != 0.0f ? 1.0f / det : 0.0f;
        Transform2D t;
        t.x = Vec2{y.y, -x.y} * idet;
        t.y = Vec2{-y.x, x.x} * idet;
        // Needs the inverted columns set above. For scale 2 and origin (10, 0), they become 0.5
        // and the origin (-5, 0).
        t.origin = -(t.basis_xform(origin));
        return t;
    }
    constexpr Vec2 get_scale_abs_hint() const { return {x.x, y.y}; }
};

constexpr float PI = 3.14159265358979323846f;

}  // namespace engine
