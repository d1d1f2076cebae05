#pragma once
// The light map of one group of items worked out in memory, for the software
// renderer: there, additive and coloured copies are generic per-pixel loops
// several times slower than this one. Lights must be upright (scaled or
// moved, not turned); their pictures are read back once and kept.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/light_map.h"
#include "engine/render/texture.h"

namespace engine {

class PointLight;

class SoftwareLightMap {
  public:
    // The map in a texture of the canvas's size, or null when a light is turned
    // or a picture cannot be read (the caller then builds it on the renderer).
    Texture* build(Canvas& canvas, Color ambient, const std::vector<LightMap::Light>& lights,
                   const std::vector<bool>& use);

  private:
    struct Picture {
        std::weak_ptr<Texture> source;
        unsigned version = 0;
        Image image;      // colour times alpha
        long serial = 0;  // a new one for every read-back
    };
    // A light's picture at its drawn size, times its colour and energy, kept
    // while they stay the same.
    struct Baked {
        long picture = -1;  // the serial of the picture baked
        long last_build = 0;
        int w = 0, h = 0;
        std::array<int, 3> gain{};
        std::vector<uint8_t> pixels;  // RGBA, w * h
    };
    // Lights unused for this many builds let their baked pictures go.
    static constexpr long KEEP_BUILDS = 120;

    const Picture* picture(Canvas& canvas, const TextureRegion& region);
    static void bake(Baked& baked, const Image& picture);
    static void add(uint32_t* map, int pitch, int w, int h, const Baked& light, int x, int y);

    std::shared_ptr<Texture> map_;
    std::map<const PointLight*, Baked> baked_;
    long serial_ = 0;
    long builds_ = 0;
    std::map<std::pair<const Texture*, std::array<float, 4>>, Picture> pictures_;
};

}  // namespace engine
