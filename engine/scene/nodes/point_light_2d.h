#pragma once
// A point light as a room describes it: colour, energy, light picture and its
// scale, and the light masks it reaches. Data only, with the property names of
// the renderer's PointLight, which can take over its scene type name.

#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/core/node_2d.h"

namespace engine {

class PointLight2D : public Node2D {
  public:
    explicit PointLight2D(std::string name = "PointLight2D");

    void set_color(const Color& c) { color_ = c; }
    const Color& color() const { return color_; }
    // Refuses negative or non-finite energy.
    bool set_energy(float energy);
    float energy() const { return energy_; }
    // Content path of the light picture; "" for none.
    void set_texture(std::string path) { texture_ = std::move(path); }
    const std::string& texture() const { return texture_; }
    // Refuses zero, negative or non-finite scales.
    bool set_texture_scale(float scale);
    float texture_scale() const { return texture_scale_; }
    void set_enabled(bool on) { enabled_ = on; }
    bool is_enabled() const { return enabled_; }

    // Items whose light mask shares a bit with this are lit.
    void set_item_cull_mask(uint32_t mask) { item_cull_mask_ = mask; }
    uint32_t item_cull_mask() const { return item_cull_mask_; }
    // Items whose light mask shares a bit with this are darkened by its shadows.
    void set_shadow_enabled(bool on) { shadow_enabled_ = on; }
    bool is_shadow_enabled() const { return shadow_enabled_; }
    void set_shadow_item_cull_mask(uint32_t mask) { shadow_item_cull_mask_ = mask; }
    uint32_t shadow_item_cull_mask() const { return shadow_item_cull_mask_; }

  private:
    Color color_;
    std::string texture_;
    float energy_ = 1;
    float texture_scale_ = 1;
    uint32_t item_cull_mask_ = 0xffffffffu;
    uint32_t shadow_item_cull_mask_ = 1;
    bool enabled_ = true;
    bool shadow_enabled_ = false;
};

}  // namespace engine
