/*
 * Keeps the dimensions of a rectangle, circle or capsule and checks each on the way in, so code
 * that halves or subtracts them meets no NaN and no negative length. Size, radius and height are
 * stored side by side whatever the kind, so the kind and its dimensions can be set in either
 * order.
 */
#include "engine/physics/collision_shape_2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Zero passes, so a shape may shrink to a line or a point.
bool usable_length(float v) {
    return std::isfinite(v) && v >= 0;
}

}  // namespace

CollisionShape2D::CollisionShape2D(std::string name) : Node2D(std::move(name)) {}

std::optional<ShapeKind> CollisionShape2D::shape_from_name(std::string_view name) {
    if (name == "rectangle") return ShapeKind::RECTANGLE;
    if (name == "circle") return ShapeKind::CIRCLE;
    if (name == "capsule") return ShapeKind::CAPSULE;
    return std::nullopt;
}

bool CollisionShape2D::set_shape_name(std::string_view name) {
    auto kind = shape_from_name(name);
    if (!kind) return false;
    shape_ = *kind;
    return true;
}

std::string CollisionShape2D::shape_name() const {
    switch (shape_) {
        case ShapeKind::RECTANGLE:
            return "rectangle";
        case ShapeKind::CIRCLE:
            return "circle";
        case ShapeKind::CAPSULE:
            return "capsule";
    }
    return "rectangle";
}

bool CollisionShape2D::set_size(Vec2 size) {
    // Both sides are checked before the write, so a bad y never leaves a half-changed size.
    if (!usable_length(size.x) || !usable_length(size.y)) return false;
    size_ = size;
    return true;
}

bool CollisionShape2D::set_radius(float radius) {
    if (!usable_length(radius)) return false;
    radius_ = radius;
    return true;
}

bool CollisionShape2D::set_height(float height) {
    if (!usable_length(height)) return false;
    height_ = height;
    return true;
}

Rect2 CollisionShape2D::local_bounds() const {
    switch (shape_) {
        case ShapeKind::RECTANGLE:
            return {size_ * -0.5f, size_};
        case ShapeKind::CIRCLE:
            return {-radius_, -radius_, 2 * radius_, 2 * radius_};
        case ShapeKind::CAPSULE: {
            // A capsule shorter than its two caps is a circle.
            float half = std::max(height_ * 0.5f, radius_);
            // Height 10 with radius 10 gives half = 10, not 5, and so a 20 by 20 box.
            return {-radius_, -half, 2 * radius_, 2 * half};
        }
    }
    return {};
}

}  // namespace engine
