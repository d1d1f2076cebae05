#include "engine/render/shape_points.h"

namespace engine {

int arc_segments(float screen_radius, float sweep) {
    float r = std::max(screen_radius, 0.5f);
    // Chord error r (1 - cos(a / 2)) stays below 0.25 px.
    float step = 2.0f * std::acos(std::clamp(1.0f - 0.25f / r, -1.0f, 1.0f));
    int n = static_cast<int>(std::ceil(std::fabs(sweep) / std::max(step, 0.01f)));
    int full = static_cast<int>(std::ceil(std::fabs(sweep) / (2.0f * PI) * 12.0f));
    return std::clamp(n, std::max(full, 3), 256);
}

std::vector<Vec2> arc_points(Vec2 center, Vec2 radii, float start, float end, int segments) {
    segments = std::max(segments, 1);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        float a = start + (end - start) * static_cast<float>(i) / static_cast<float>(segments);
        pts.push_back({center.x + std::cos(a) * radii.x, center.y + std::sin(a) * radii.y});
    }
    return pts;
}

std::vector<Vec2> rounded_rect_points(Rect2 rect, float radius, int steps) {
    float r = std::clamp(radius, 0.0f, std::min(rect.size.x, rect.size.y) * 0.5f);
    Vec2 p = rect.position, e = rect.end();
    if (steps < 1) return {p, {e.x, p.y}, e, {p.x, e.y}};
    const Vec2 centers[4] = {
        {p.x + r, p.y + r}, {e.x - r, p.y + r}, {e.x - r, e.y - r}, {p.x + r, e.y - r}};
    std::vector<Vec2> pts;
    pts.reserve(static_cast<size_t>(steps + 1) * 4);
    // Each arc ends exactly on the rectangle's sides: cos and sin of a quarter turn in
    // floats leave the straight edges a hair off the axis, and a renderer that fills
    // such an edge as a rectangle then leaves a one-pixel seam beside the arc.
    const Vec2 sides[5] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (int c = 0; c < 4; ++c) {
        float start = PI + c * (PI * 0.5f);
        auto arc = arc_points(centers[c], {r, r}, start, start + PI * 0.5f, steps);
        arc.front() = centers[c] + sides[c] * r;
        arc.back() = centers[c] + sides[c + 1] * r;
        pts.insert(pts.end(), arc.begin(), arc.end());
    }
    return pts;
}

}  // namespace engine
