/*
 * Rasterises an indexed triangle list into a 32-bit pixel buffer. The entry point holds a triangle
 * back so that it can be paired with the next: a pair that passes the rectangle test is filled in
 * one go, otherwise the held one is rasterised and the newer one takes its place. The rasteriser
 * works in integers on doubled coordinates, narrows each row to a span with three edge functions,
 * then blends that span.
 */
#include "engine/render/software_triangles.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/render/pixel_blends.h"

namespace engine {

namespace {

struct Point {
    int x, y;
};

// SDL keeps one fractional bit after dropping the vertices' fractions.
Point fixed_point(const SDL_FPoint& p) {
    // The cast drops the fraction and the doubling leaves room for half pixels: 3.7 becomes 6,
    // while the centre of pixel 3 is 7.
    return {static_cast<int>(p.x) * 2, static_cast<int>(p.y) * 2};
}

// Edge function of a to b at (cx, cy): zero on the line and, with y pointing down, positive inside
// a clockwise triangle. At the third vertex it gives twice the area.
int cross(Point a, Point b, int cx, int cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}

// Tells whether pixel centres exactly on this edge belong to the triangle. Neighbours of the same
// winding run along a shared edge in opposite directions, so just one of them claims those centres
// and none is blended twice.
bool top_left(Point a, Point b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

uint32_t argb(const SDL_Color& c) {
    return static_cast<uint32_t>(c.a) << 24 | static_cast<uint32_t>(c.r) << 16 |
           static_cast<uint32_t>(c.g) << 8 | c.b;
}

bool same_colour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// SDL_IntersectRect's result, kept even where it is empty.
SDL_Rect cut(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0 || b.w <= 0 || b.h <= 0) return {a.x, a.y, 0, 0};
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    // Rectangles that miss each other can give a negative width or height here, so callers test
    // for <= 0 rather than for zero.
    return {x0, y0, std::min(a.x + a.w, b.x + b.w) - x0, std::min(a.y + a.h, b.y + b.h) - y0};
}

struct Target {
    uint32_t* pixels;
    int pitch;
    SDL_Rect bounds;  // the whole target
    SDL_Rect clip;
};

// n / d rounded down, as SDL's integer division gives it (n >= 0, d > 0), by a
// multiplication: a division per channel per pixel is the filler's largest cost.
uint32_t exact_quotient(int64_t n, int d, double per_d) {
    // The rounded reciprocal can leave the estimate one off, which the two checks repair: 49 *
    // (1.0 / 49) comes out just under 1 and truncates to 0, then (0 + 1) * 49 <= 49 lifts it to 1.
    auto q = static_cast<int64_t>(static_cast<double>(n) * per_d);
    if (q * d > n) --q;
    if ((q + 1) * d <= n) ++q;
    return static_cast<uint32_t>(q);
}

// The pixels of a row inside every edge, where `start + x * step >= 0` holds
// for each: worked out once per row rather than tested pixel by pixel.
struct Span {
    int begin, end;
    void keep(int start, int step) {
        if (step > 0) {
            // Rounds up to the first x that reaches zero: start -5, step 2 gives (5 + 1) / 2 = 3,
            // where the value is 1.
            if (start < 0) begin = std::max(begin, (-start + step - 1) / step);
        } else if (step < 0) {
            // Start 5, step -2 gives 5 / 2 + 1 = 3, so x = 2 (value 1) is the last one kept; a
            // negative start empties the span.
            end = start < 0 ? begin : std::min(end, start / -step + 1);
        } else if (start < 0) {
            end = begin;
        }
    }
};

void fill_triangle(const Target& t, const SDL_Vertex& v0, const SDL_Vertex& v1,
                   const SDL_Vertex& v2) {
    const Point d0 = fixed_point(v0.position), d1 = fixed_point(v1.position),
                d2 = fixed_point(v2.position);
    int area = cross(d0, d1, d2.x, d2.y);
    if (area == 0) return;
    const SDL_Color c0 = v0.color, c1 = v1.color, c2 = v2.color;
    const bool uniform = same_colour(c0, c1) && same_colour(c1, c2);

    const int min_x = std::min({d0.x, d1.x, d2.x}), max_x = std::max({d0.x, d1.x, d2.x});
    const int min_y = std::min({d0.y, d1.y, d2.y}), max_y = std::max({d0.y, d1.y, d2.y});
    SDL_Rect box{min_x >> 1, min_y >> 1, (max_x - min_x) >> 1, (max_y - min_y) >> 1};
    box = cut(cut(box, t.bounds), t.clip);
    if (box.w <= 0 || box.h <= 0) return;

    const bool clockwise = area > 0;
    area = std::abs(area);
    const int sign = clockwise ? 1 : -1;
    // Weight i is the edge function opposite vertex i. One pixel is two units, hence the factor 2,
    // and the sign makes the inside non-negative for either winding.
    const int step_x0 = sign * ((d1.y - d2.y) * 2), step_x1 = sign * ((d2.y - d0.y) * 2),
              step_x2 = sign * ((d0.y - d1.y) * 2);
    const int step_y0 = sign * ((d2.x - d1.x) * 2), step_y1 = sign * ((d0.x - d2.x) * 2),
              step_y2 = sign * ((d1.x - d0.x) * 2);
    // Sampled at pixel centres.
    const int px = box.x * 2 + 1, py = box.y * 2 + 1;
    int row0 = sign * cross(d1, d2, px, py), row1 = sign * cross(d2, d0, px, py),
        row2 = sign * cross(d0, d1, px, py);
    // A bias of -1 turns >= 0 into > 0 for edges that don't own their pixels. For (0,0), (4,0),
    // (0,4) the first row's w0 is 48 and steps by -16; biased to 47, the span ends at 47 / 16 + 1
    // = 3, leaving out pixel 3, whose centre lies on the slanted edge.
    const int bias0 = top_left(d1, d2, clockwise) ? 0 : -1;
    const int bias1 = top_left(d2, d0, clockwise) ? 0 : -1;
    const int bias2 = top_left(d0, d1, clockwise) ? 0 : -1;

    const double per_area = 1.0 / area;
    const uint32_t flat = argb(c0);
    for (int y = 0; y < box.h; ++y) {
        uint32_t* out = t.pixels + static_cast<size_t>(box.y + y) * t.pitch + box.x;
        Span span{0, box.w};
        span.keep(row0 + bias0, step_x0);
        span.keep(row1 + bias1, step_x1);
        span.keep(row2 + bias2, step_x2);
        if (span.begin < span.end && uniform) {
            // Equal corner colours interpolate to themselves, so the division per pixel can be
            // skipped.
            pixels::blend_solid(out + span.begin, span.end - span.begin, flat);
        } else if (span.begin < span.end) {
            // The colour weights leave out the bias: they must sum to exactly the area for the
            // quotient to be a weighted mean within 0 to 255.
            int w0 = row0 + span.begin * step_x0, w1 = row1 + span.begin * step_x1,
                w2 = row2 + span.begin * step_x2;
            for (int x = span.begin; x < span.end;
                 ++x, w0 += step_x0, w1 += step_x1, w2 += step_x2) {
                auto mix = [&](Uint8 a, Uint8 b, Uint8 c) {
                    return exact_quotient(static_cast<int64_t>(w0) * a +
                                              static_cast<int64_t>(w1) * b +
                                              static_cast<int64_t>(w2) * c,
                                          area, per_area);
                };
                const uint32_t colour =
                    (mix(c0.a, c1.a, c2.a) & 0xff) << 24 | (mix(c0.r, c1.r, c2.r) & 0xff) << 16 |
                    (mix(c0.g, c1.g, c2.g) & 0xff) << 8 | (mix(c0.b, c1.b, c2.b) & 0xff);
                out[x] = pixels::blend_pixel(out[x], colour);
            }
        }
        row0 += step_y0;
        row1 += step_y1;
        row2 += step_y2;
    }
}

// SDL's blended rectangle fill, from a rectangle given in floats.
void fill_rect(const Target& t, const SDL_FPoint& top_left, const SDL_FPoint& bottom_right,
               const SDL_Color& c) {
    const float w = bottom_right.x - top_left.x, h = bottom_right.y - top_left.y;
    if (w == 0.0f || h == 0.0f) return;
    // The size comes from the untruncated difference: 1.6 to 3.4 starts at 1 and is 1 wide.
    SDL_Rect r{static_cast<int>(top_left.x), static_cast<int>(top_left.y),
               std::max(static_cast<int>(w), 1), std::max(static_cast<int>(h), 1)};
    r = cut(r, t.clip);
    if (r.w <= 0 || r.h <= 0) return;
    const pixels::Modulation colour{c.r, c.g, c.b, c.a};
    for (int y = r.y; y < r.y + r.h; ++y)
        pixels::fill_blend(t.pixels + static_cast<size_t>(y) * t.pitch + r.x, r.w, colour);
}

// SDL's test for two triangles that make an upright rectangle of one colour;
// the corners are handed back when they do.
bool as_rect(const std::vector<SDL_Vertex>& v, const int prev[3], const int k[3], int& a, int& b) {
    int shared = 0;
    for (int j = 0; j < 3; ++j)
        if (prev[j] == k[0] || prev[j] == k[1] || prev[j] == k[2]) ++shared;
    if (shared != 2) return false;
    const SDL_FPoint p0 = v[k[0]].position, p1 = v[k[1]].position, p2 = v[k[2]].position;
    // Puts the top-left corner in a and the bottom-right in b. With corners 0 (0,0), 1 (4,0), 2
    // (4,4), 3 (0,4) and triangles 0 1 2 and 0 2 3, a is 0, b is 2, and the leftovers c and c2 are
    // 3 and 1.
    if (p0.x <= p1.x && p0.y <= p1.y)
        a = (p0.x <= p2.x && p0.y <= p2.y) ? k[0] : k[2];
    else
        a = (p1.x <= p2.x && p1.y <= p2.y) ? k[1] : k[2];
    if (p0.x >= p1.x && p0.y >= p1.y)
        b = (p0.x >= p2.x && p0.y >= p2.y) ? k[0] : k[2];
    else
        b = (p1.x >= p2.x && p1.y >= p2.y) ? k[1] : k[2];
    const int c = (k[0] != a && k[0] != b) ? k[0] : (k[1] != a && k[1] != b) ? k[1] : k[2];
    const int c2 = (prev[0] != a && prev[0] != b)   ? prev[0]
                   : (prev[1] != a && prev[1] != b) ? prev[1]
                                                    : prev[2];
    const SDL_FPoint pa = v[a].position, pb = v[b].position;
    auto right_angle = [&](const SDL_FPoint& pc) {
        return (pa.x == pc.x && pb.y == pc.y) || (pa.y == pc.y && pb.x == pc.x);
    };
    if (!right_angle(v[c].position) || !right_angle(v[c2].position)) return false;
    uint32_t colours[4];
    std::memcpy(&colours[0], &v[a].color, 4);
    std::memcpy(&colours[1], &v[b].color, 4);
    std::memcpy(&colours[2], &v[c].color, 4);
    std::memcpy(&colours[3], &v[c2].color, 4);
    return colours[0] == colours[1] && colours[0] == colours[2] && colours[0] == colours[3];
}

}  // namespace

// Every index used must be valid for verts, as none is checked here; -1 in prev[0] is reserved for
// "nothing held".
void fill_triangles(uint32_t* pixels, int pitch, int width, int height, const SDL_Rect& clip,
                    const std::vector<SDL_Vertex>& verts, const std::vector<int>& indices) {
    const Target t{pixels, pitch, {0, 0, width, height}, clip};
    int prev[3] = {-1, -1, -1};
    const size_t count = indices.size() / 3 * 3;
    for (size_t i = 0; i < count; i += 3) {
        const int k[3] = {indices[i], indices[i + 1], indices[i + 2]};
        if (prev[0] == -1) {
            std::copy(k, k + 3, prev);
            continue;
        }
        int a = -1, b = -1;
        if (as_rect(verts, prev, k, a, b)) {
            fill_rect(t, verts[a].position, verts[b].position, verts[k[0]].color);
            // The rectangle covered both triangles, so neither may be held for another pair.
            prev[0] = -1;
            continue;
        }
        fill_triangle(t, verts[prev[0]], verts[prev[1]], verts[prev[2]]);
        std::copy(k, k + 3, prev);
    }
    if (prev[0] != -1) fill_triangle(t, verts[prev[0]], verts[prev[1]], verts[prev[2]]);
}

}  // namespace engine
