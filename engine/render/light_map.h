#pragma once
// Lights a drawn layer: a map of the ambient tint plus every light's picture
// is built off screen and multiplies the layer. Items whose light mask a light
// does not reach get a map without that light, chosen per pixel through masks
// painted from the items' own coverage.
//
// The map is 8 bits per channel, so where tint and lights add up past 1 the
// result is capped at the item's own colour.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Canvas;
class PointLight;
class SoftwareLightMap;

class LightMap {
  public:
    struct Light {
        const PointLight* light;
        Transform2D transform;  // the light's space to the canvas
    };
    // Redraws the layer's items in silhouette: white where `lit(mask)` holds
    // for the item's light mask, black elsewhere.
    using MaskPainter = std::function<void(const std::function<bool(uint32_t)>& lit)>;

    // Multiplies the canvas's current target. `masks` are the light masks of the layer's items.
    void apply(Canvas& canvas, Color ambient, const std::vector<Light>& lights,
               const std::vector<uint32_t>& masks, const MaskPainter& paint_masks);

    LightMap();
    ~LightMap();
    LightMap(const LightMap&) = delete;
    LightMap& operator=(const LightMap&) = delete;

  private:
    // Built in memory on the software renderer; null when this map cannot be.
    Texture* build_in_memory(Canvas& canvas, Color ambient, const std::vector<Light>& lights,
                             const std::vector<bool>& use);

    void build(Canvas& canvas, Texture& target, Color ambient, const std::vector<Light>& lights,
               const std::vector<bool>& use, float scale = 1.0f);
    // The slot holding a target of the canvas's size divided by `divisor`.
    std::shared_ptr<Texture>& sized(Canvas& canvas, std::shared_ptr<Texture>& slot,
                                    int divisor = 1);

    std::unique_ptr<SoftwareLightMap> in_memory_;
    std::shared_ptr<Texture> half_;
    std::shared_ptr<Texture> map_;
    std::shared_ptr<Texture> part_;
    std::shared_ptr<Texture> mask_;
};

}  // namespace engine
