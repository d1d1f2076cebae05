#pragma once
// A light on its canvas layer: its picture, scaled and coloured, times the
// energy, is added to the light map, which then multiplies the items it reaches.

#include <cmath>
#include <string>

#include "engine/core/node_2d.h"
#include "engine/render/texture.h"

namespace engine {

class PointLight : public Node2D {
  public:
    explicit PointLight(std::string name = "PointLight") : Node2D(std::move(name)) {
        kind_ |= KIND_SHAPES_LAYER;
    }

    void set_enabled(bool on) { enabled_ = on; }
    bool is_enabled() const { return enabled_; }
    void set_texture(TextureRegion texture) { texture_ = std::move(texture); }
    const TextureRegion& texture() const { return texture_; }
    // The content path the picture came from, as the scene file names it.
    void set_texture_path(std::string path) { texture_path_ = std::move(path); }
    const std::string& texture_path() const { return texture_path_; }
    // Refuses zero, negative or non-finite scales.
    bool set_texture_scale(float scale) {
        if (!std::isfinite(scale) || scale <= 0.0f) return false;
        texture_scale_ = scale;
        return true;
    }
    float texture_scale() const { return texture_scale_; }
    void set_color(Color c) { color_ = c; }
    Color color() const { return color_; }
    // Above 1 brightens further; refuses negative or non-finite energy.
    bool set_energy(float energy) {
        if (!std::isfinite(energy) || energy < 0.0f) return false;
        energy_ = energy;
        return true;
    }
    float energy() const { return energy_; }

    // Items whose light mask shares a bit with this are lit; the rest keep their colours.
    void set_item_cull_mask(uint32_t mask) { item_cull_mask_ = mask; }
    uint32_t item_cull_mask() const { return item_cull_mask_; }
    // Items whose light mask shares a bit with this would be darkened by cast
    // shadows. Kept for the rooms' content; cast shadows are not drawn.
    void set_shadow_enabled(bool on) { shadow_enabled_ = on; }
    bool is_shadow_enabled() const { return shadow_enabled_; }
    void set_shadow_item_cull_mask(uint32_t mask) { shadow_item_cull_mask_ = mask; }
    uint32_t shadow_item_cull_mask() const { return shadow_item_cull_mask_; }

    // Half the drawn width of the picture: how far the light reaches.
    float radius() const { return texture_.size().x * texture_scale_ * 0.5f; }
    // Visible, enabled, with energy and a picture.
    bool is_shining() const {
        return enabled_ && energy_ > 0.0f && texture_.valid() && is_visible_in_tree();
    }
    bool reaches(uint32_t light_mask) const { return (light_mask & item_cull_mask_) != 0; }

  private:
    TextureRegion texture_;
    std::string texture_path_;
    Color color_;
    float texture_scale_ = 1.0f;
    float energy_ = 1.0f;
    uint32_t item_cull_mask_ = 0xffffffffu;
    uint32_t shadow_item_cull_mask_ = 1;
    bool enabled_ = true;
    bool shadow_enabled_ = false;
};

}  // namespace engine
