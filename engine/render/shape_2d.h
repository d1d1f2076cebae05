#pragma once
// One immediate-drawn primitive described by data, so scene files can place
// shapes and framed pictures without code: its kind names the canvas call and
// the other fields are that call's arguments, in the node's own space. A
// non-empty clip rectangle cuts what it draws.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node_2d.h"
#include "engine/render/texture.h"

namespace engine {

class Shape2D : public Node2D {
  public:
    enum class Kind {
        RECT,
        ROUNDED_BOX,
        LINE,
        POLYLINE,
        POLYGON,
        CIRCLE,
        ELLIPSE,
        ARC,
        RING,
        PICTURE,
        QUAD,
        NINE_SLICE,
        THREE_SLICE,
    };

    explicit Shape2D(std::string name = "Shape2D") : Node2D(std::move(name)) {}

    // By name ("rect", "rounded_box", "line", "polyline", "polygon", "circle",
    // "ellipse", "arc", "ring", "picture", "quad", "nine_slice", "three_slice");
    // false for an unknown name.
    bool set_kind_name(const std::string& name);
    std::string kind_name() const;
    void set_kind(Kind kind) { kind_ = kind; }
    Kind kind() const { return kind_; }

    // Polygon and polyline points, a line's two ends, a quad's four corners
    // (top-left, top-right, bottom-right, bottom-left).
    std::vector<Vec2> points;
    std::vector<Vec2> hole;  // a polygon's hole; empty for none
    // Per-vertex colours of a polygon ("#rrggbb" or "#rrggbbaa"); empty: `color` everywhere.
    std::vector<std::string> colors;
    Color color;
    Rect2 rect;   // boxes and pictures
    Vec2 center;  // circles, ellipses, arcs and rings
    float radius = 0.0f;
    Vec2 radii;  // an ellipse's
    float inner_radius = 0.0f;
    float start_angle = 0.0f;  // radians, clockwise on screen
    float end_angle = 0.0f;
    float width = 1.0f;
    bool filled = true;
    bool closed = false;
    bool antialiased = true;
    float border_width = 0.0f;
    Color border_color{0, 0, 0, 0};
    // A picture's, a quad's and the slice boxes' picture.
    TextureRegion texture;
    std::string texture_path;
    bool flip_h = false;
    bool flip_v = false;
    // Nine-slice margins as [left, top, right, bottom]; a three-slice box uses left and top as
    // its start and end.
    Rect2 margins;
    bool vertical = false;
    Rect2 clip;

    void draw(Canvas& canvas) override;

  private:
    void draw_kind(Canvas& canvas) const;
    std::vector<Color> vertex_colors() const;

    Kind kind_ = Kind::RECT;
};

}  // namespace engine
