/*
 * Turns a shape's data into canvas calls: draw sets up the optional clip, then draw_kind picks one
 * call by kind and passes the fields that kind uses, ignoring the rest. One table of names serves
 * both setting the kind from text and reading it back.
 */
#include "engine/render/shape_2d.h"

#include <utility>

#include "engine/render/canvas.h"

namespace engine {

namespace {

// Each kind needs a row here: one left out could not be set by name and would read back as "rect".
constexpr std::pair<Shape2D::Kind, std::string_view> KIND_NAMES[] = {
    {Shape2D::Kind::RECT, "rect"},
    {Shape2D::Kind::ROUNDED_BOX, "rounded_box"},
    {Shape2D::Kind::LINE, "line"},
    {Shape2D::Kind::POLYLINE, "polyline"},
    {Shape2D::Kind::POLYGON, "polygon"},
    {Shape2D::Kind::CIRCLE, "circle"},
    {Shape2D::Kind::ELLIPSE, "ellipse"},
    {Shape2D::Kind::ARC, "arc"},
    {Shape2D::Kind::RING, "ring"},
    {Shape2D::Kind::PICTURE, "picture"},
    {Shape2D::Kind::QUAD, "quad"},
    {Shape2D::Kind::NINE_SLICE, "nine_slice"},
    {Shape2D::Kind::THREE_SLICE, "three_slice"},
};

}  // namespace

// An unknown name leaves the kind as it was and asks for no redraw.
bool Shape2D::set_kind_name(const std::string& name) {
    for (const auto& [kind, text] : KIND_NAMES)
        if (name == text) {
            kind_ = kind;
            queue_redraw();
            return true;
        }
    return false;
}

std::string Shape2D::kind_name() const {
    for (const auto& [kind, text] : KIND_NAMES)
        if (kind == kind_) return std::string(text);
    return "rect";
}

// The result is never empty: with no colours given it holds the plain colour once. It is not
// padded to the number of points, so two entries for a five-point polygon stay two.
std::vector<Color> Shape2D::vertex_colors() const {
    std::vector<Color> out;
    for (const std::string& hex : colors) out.push_back(Color::from_hex(hex.c_str(), color));
    if (out.empty()) out.push_back(color);
    return out;
}

void Shape2D::draw(Canvas& canvas) {
    // Both sides must be above zero: a clip of 10 by 0 means no clipping, not an empty drawing.
    // Working the flag out once keeps push and pop paired.
    const bool clipped = clip.size.x > 0.0f && clip.size.y > 0.0f;
    if (clipped) canvas.push_clip(clip);
    draw_kind(canvas);
    if (clipped) canvas.pop_clip();
}

void Shape2D::draw_kind(Canvas& canvas) const {
    switch (kind_) {
        case Kind::RECT:
            canvas.draw_rect(rect, color, filled, width);
            break;
        case Kind::ROUNDED_BOX:
            canvas.draw_rounded_box(rect, radius, color, border_width, border_color);
            break;
        case Kind::LINE:
            // Keeps the indexing in range; with fewer than two points nothing is drawn, and points
            // past the second are ignored.
            if (points.size() >= 2)
                canvas.draw_line(points[0], points[1], color, width, antialiased);
            break;
        case Kind::POLYLINE:
            canvas.draw_polyline(points, color, width, closed, antialiased);
            break;
        case Kind::POLYGON:
            // With a hole the polygon takes the single colour, and the per-vertex colours go
            // unused.
            if (!hole.empty())
                canvas.draw_polygon_with_holes(points, {hole}, color, antialiased);
            else
                canvas.draw_polygon(points, vertex_colors(), antialiased);
            break;
        case Kind::CIRCLE:
            canvas.draw_circle(center, radius, color, filled, width, antialiased);
            break;
        case Kind::ELLIPSE:
            canvas.draw_ellipse(center, radii, color, filled, width, antialiased);
            break;
        case Kind::ARC:
            canvas.draw_arc(center, radius, start_angle, end_angle, width, color, antialiased);
            break;
        case Kind::RING:
            canvas.draw_ring(center, inner_radius, radius, color, antialiased);
            break;
        case Kind::PICTURE:
            canvas.draw_texture_rect(texture, rect, color, flip_h, flip_v);
            break;
        case Kind::QUAD:
            if (points.size() >= 4)
                canvas.draw_texture_quad(texture, {points[0], points[1], points[2], points[3]},
                                         color);
            break;
        case Kind::NINE_SLICE:
            // The Rect2 only carries four numbers: [4, 6, 8, 10] gives a right margin of 8 and a
            // bottom one of 10, both read from size.
            canvas.draw_nine_slice(
                texture, rect,
                Margins{margins.position.x, margins.position.y, margins.size.x, margins.size.y},
                color);
            break;
        case Kind::THREE_SLICE:
            canvas.draw_three_slice(texture, rect, margins.position.x, margins.position.y, color,
                                    vertical);
            break;
    }
}

}  // namespace engine
