#pragma once
// Lights a drawn layer: a map of the ambient tint plus every light's picture
// is built off screen and multiplies the layer. Items whose light mask a light
// does not reach get a map without that light, chosen per pixel through masks
// painted from the items' own coverage.
//
// The map is 8 bits per channel, so where tint and lights add up past 1 the
// result is capped at the item's own colour.
//
// A map without masks is kept while its tint and lights stay as they were:
// lamps rarely move, and building a map costs a target switch, which stalls
// a GPU far more than the map's pixels cost.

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
    // What a map without masks was built from; equal keys give equal maps.
    struct Drawn {
        TextureRegion texture;  // held, so a freed picture's address is never mistaken
        unsigned version = 0;
        Transform2D transform;
        float texture_scale = 1.0f;
        Color color;
        float energy = 0.0f;
        bool operator==(const Drawn&) const = default;
    };
    struct Key {
        Color ambient;
        Vec2 size;
        std::vector<Drawn> lights;
        bool operator==(const Key&) const = default;
    };
    static Key key_of(Canvas& canvas, Color ambient, const std::vector<Light>& lights,
                      const std::vector<bool>& use);
    // The map for one group of lights: the last one when its key is unchanged.
    Texture* single_map(Canvas& canvas, Color ambient, const std::vector<Light>& lights,
                        const std::vector<bool>& use);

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
    Texture* kept_ = nullptr;  // the map `kept_key_` describes; null when none is kept
    Key kept_key_;
};

}  // namespace engine
