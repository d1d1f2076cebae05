#pragma once
// One collider of a body: a rectangle, circle or capsule centred on the node's
// position, in the node's own space (a capsule stands upright: `height` is its
// full length from cap to cap).

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/node_2d.h"

namespace engine {

enum class ShapeKind { RECTANGLE, CIRCLE, CAPSULE };

class CollisionShape2D : public Node2D {
  public:
    explicit CollisionShape2D(std::string name = "CollisionShape2D");

    void set_shape(ShapeKind kind) { shape_ = kind; }
    ShapeKind shape() const { return shape_; }
    // By scene-file name: "rectangle", "circle", "capsule".
    bool set_shape_name(std::string_view name);
    std::string shape_name() const;
    static std::optional<ShapeKind> shape_from_name(std::string_view name);

    // Each refuses negative or non-finite values and keeps the old one.
    bool set_size(Vec2 size);
    Vec2 size() const { return size_; }
    bool set_radius(float radius);
    float radius() const { return radius_; }
    bool set_height(float height);
    float height() const { return height_; }

    // A disabled collider stops nothing (the piece being carried).
    void set_disabled(bool disabled) { disabled_ = disabled; }
    bool is_disabled() const { return disabled_; }

    // The shape's bounding box in the node's own space.
    Rect2 local_bounds() const;

  private:
    ShapeKind shape_ = ShapeKind::RECTANGLE;
    Vec2 size_{20, 20};
    float radius_ = 10;
    float height_ = 20;
    bool disabled_ = false;
};

}  // namespace engine
