/*
 * Turns the node's global position into the world-to-canvas transform. The position, held within
 * the limits, is the target; process() eases smoothed_ toward it, and canvas_transform() puts the
 * resulting centre in the middle of the viewport. The clamp depends on zoom and viewport size, so
 * both are needed before a centre is read.
 */
#include "engine/render/camera_2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

Camera2D::Camera2D(std::string name) : Node2D(std::move(name)) { kind_ |= KIND_SHAPES_LAYER; }

void Camera2D::enter_tree() {
    set_process(true);
    reset_smoothing();
}

void Camera2D::set_zoom(float zoom) {
    if (std::isfinite(zoom) && zoom > 0.0f) zoom_ = zoom;
}

void Camera2D::set_limits(float left, float top, float right, float bottom) {
    limit_left_ = std::min(left, right);
    limit_right_ = std::max(left, right);
    limit_top_ = std::min(top, bottom);
    limit_bottom_ = std::max(top, bottom);
}

Vec2 Camera2D::clamp_center(Vec2 c) const {
    Vec2 half = viewport_ * (0.5f / zoom_);
    auto axis = [](float v, float lo, float hi, float h) {
        // Limits 0 to 1000 with a half-view of 640 leave no room to move, so the centre is 500;
        // this also keeps std::clamp's bounds in order.
        if (hi - lo <= 2.0f * h) return (lo + hi) * 0.5f;
        return std::clamp(v, lo + h, hi - h);
    };
    return {axis(c.x, limit_left_, limit_right_, half.x),
            axis(c.y, limit_top_, limit_bottom_, half.y)};
}

Vec2 Camera2D::target_center() const {
    return clamp_center(global_position());
}

void Camera2D::reset_smoothing() {
    smoothed_ = target_center();
    snapped_ = true;
}

Vec2 Camera2D::screen_center() const {
    if (!smoothing_ || !snapped_) return target_center();
    return clamp_center(smoothed_);
}

void Camera2D::process(double dt) {
    Vec2 target = target_center();
    if (!smoothing_ || !snapped_ || !std::isfinite(smoothed_.x) || !std::isfinite(smoothed_.y)) {
        smoothed_ = target;
        snapped_ = true;
        return;
    }
    // At speed 5 a 16 ms frame covers 8% of the way; the cap stops a long frame from overshooting.
    float t = std::clamp(static_cast<float>(dt) * smoothing_speed_, 0.0f, 1.0f);
    smoothed_ = smoothed_ + (target - smoothed_) * t;
}

Transform2D Camera2D::canvas_transform() const {
    Transform2D t;
    t.x = {zoom_, 0};
    t.y = {0, zoom_};
    t.origin = viewport_ * 0.5f - screen_center() * zoom_;
    if (pixel_snap_) t.origin = {std::round(t.origin.x), std::round(t.origin.y)};
    return t;
}

}  // namespace engine
