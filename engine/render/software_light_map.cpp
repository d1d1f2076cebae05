/*
 * Adds up ambient colour and point lights in memory and writes the sum to a streaming texture. For
 * each light in use, build gets its picture's pixels, bakes them at the drawn size and strength,
 * and notes where they go; only then is the map filled with the ambient colour and each baked
 * light added on top. Pictures and baked lights are kept between builds and redone when what they
 * were made from changes. The returned texture belongs to this object, and the next successful
 * build overwrites or replaces it.
 */
#include "engine/render/software_light_map.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/canvas.h"
#include "engine/render/point_light.h"

namespace engine {

namespace {

// Eight bytes added at once, each stopping at 255.
uint64_t saturating_add(uint64_t a, uint64_t b) {
    // The low seven bits of each byte are added apart from the top bit, so no carry crosses into
    // the next byte. A byte that overflowed leaves its top bit in carry, which becomes 0xff: 200 +
    // 100 wraps to 44 in sum, and the OR with 0xff makes it 255.
    constexpr uint64_t HIGH = 0x8080808080808080ull, LOW = 0x7f7f7f7f7f7f7f7full;
    const uint64_t sum = ((a & LOW) + (b & LOW)) ^ ((a ^ b) & HIGH);
    const uint64_t carry = ((a & b) | ((a | b) & ~sum)) & HIGH;
    return sum | ((carry >> 7) * 0xff);
}

uint32_t channel(float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

const SoftwareLightMap::Picture* SoftwareLightMap::picture(Canvas& canvas,
                                                           const TextureRegion& region) {
    const auto key = std::make_pair(
        region.texture.get(), std::array<float, 4>{region.src.position.x, region.src.position.y,
                                                   region.src.size.x, region.src.size.y});
    // The address alone does not prove a match, since a new texture may reuse it; the weak pointer
    // and the version must agree too.
    auto it = pictures_.find(key);
    if (it != pictures_.end() && it->second.source.lock() == region.texture &&
        it->second.version == region.texture->version())
        return &it->second;
    // Read back by drawing the picture as it is into a target of its size.
    const int w = static_cast<int>(region.src.size.x), h = static_cast<int>(region.src.size.y);
    auto target = canvas.create_target(w, h);
    if (!target) return nullptr;
    // The read-back borrows the caller's canvas, so the state it changes is saved here and put
    // back before the result is checked; a failed read then leaves that state restored too.
    Texture* before = canvas.target();
    const Transform2D transform = canvas.transform();
    const Color modulate = canvas.modulate();
    const BlendMode blend = canvas.blend_mode();
    canvas.set_target(target.get());
    canvas.set_transform({});
    canvas.set_modulate(Color());
    canvas.set_blend_mode(BlendMode::REPLACE);
    canvas.clear(Color(0, 0, 0, 0));
    canvas.draw_texture(region, {0, 0});
    Image image = canvas.read_pixels();
    canvas.set_blend_mode(blend);
    canvas.set_modulate(modulate);
    canvas.set_transform(transform);
    canvas.set_target(before);
    if (image.empty()) return nullptr;
    // Kept with colour times alpha, as an additive copy adds it.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            uint8_t* t = image.data() + static_cast<size_t>(y) * image.pitch() + x * 4;
            // Adding 127 rounds the division by 255: a colour of 200 at alpha 128 becomes 100.
            for (int c = 0; c < 3; ++c) t[c] = static_cast<uint8_t>((t[c] * t[3] + 127) / 255);
        }
    Picture& p = pictures_[key];
    // The fresh serial makes lights baked from the earlier pixels bake again.
    p = Picture{region.texture, region.texture->version(), std::move(image), ++serial_};
    return &p;
}

void SoftwareLightMap::bake(Baked& b, const Image& pic) {
    // Alpha stays 0 in the baked pixels, so adding them leaves the map's own alpha alone.
    b.pixels.assign(static_cast<size_t>(b.w) * b.h * 4, 0);
    const float sx = static_cast<float>(pic.width()) / b.w;
    const float sy = static_cast<float>(pic.height()) / b.h;
    for (int y = 0; y < b.h; ++y) {
        // Takes the nearest picture pixel at each output pixel's centre: 4 rows baked to 2 read
        // rows 1 and 3. The min keeps rounding from stepping past the last row.
        const int ty = std::min(static_cast<int>((y + 0.5f) * sy), pic.height() - 1);
        for (int x = 0; x < b.w; ++x) {
            const int tx = std::min(static_cast<int>((x + 0.5f) * sx), pic.width() - 1);
            const uint8_t* t = pic.data() + static_cast<size_t>(ty) * pic.pitch() + tx * 4;
            uint8_t* out = b.pixels.data() + (static_cast<size_t>(y) * b.w + x) * 4;
            // The map is 0xAARRGGBB in memory order B, G, R, A.
            out[0] = static_cast<uint8_t>(std::min(255, (t[2] * b.gain[2] + 128) >> 8));
            out[1] = static_cast<uint8_t>(std::min(255, (t[1] * b.gain[1] + 128) >> 8));
            out[2] = static_cast<uint8_t>(std::min(255, (t[0] * b.gain[0] + 128) >> 8));
        }
    }
}

void SoftwareLightMap::add(uint32_t* map, int pitch, int w, int h, const Baked& light, int x,
                           int y) {
    // Cuts the light to the map. A light at x = -3 starts at map column 0 and reads from its own
    // column 3.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(w, x + light.w), y1 = std::min(h, y + light.h);
    if (x0 >= x1 || y0 >= y1) return;
    const size_t count = static_cast<size_t>(x1 - x0);
    for (int row = y0; row < y1; ++row) {
        uint32_t* out = map + static_cast<size_t>(row) * pitch + x0;
        const uint8_t* in =
            light.pixels.data() + (static_cast<size_t>(row - y) * light.w + (x0 - x)) * 4;
        size_t i = 0;
        for (; i + 2 <= count; i += 2) {
            uint64_t a, b;
            std::memcpy(&a, out + i, 8);
            std::memcpy(&b, in + i * 4, 8);
            a = saturating_add(a, b);
            std::memcpy(out + i, &a, 8);
        }
        // An odd last pixel is added alone; the upper four bytes are zero in both operands, so the
        // same sum works.
        for (; i < count; ++i) {
            uint32_t b;
            std::memcpy(&b, in + i * 4, 4);
            out[i] = static_cast<uint32_t>(saturating_add(out[i], b));
        }
    }
}

Texture* SoftwareLightMap::build(Canvas& canvas, Color ambient,
                                 const std::vector<LightMap::Light>& lights,
                                 const std::vector<bool>& use) {
    struct Placed {
        const Baked* light;
        int x, y;
    };
    std::vector<Placed> placed;
    ++builds_;
    for (size_t i = 0; i < lights.size(); ++i) {
        if (!use[i]) continue;
        const PointLight& l = *lights[i].light;
        const Transform2D& t = lights[i].transform;
        // Baked pixels are copied row by row, so a turned light cannot be placed; build gives up
        // before the map is touched.
        if (t.x.y != 0.0f || t.y.x != 0.0f) return nullptr;
        const Picture* pic = picture(canvas, l.texture());
        if (!pic) return nullptr;
        Vec2 size = l.texture().size() * l.texture_scale();
        Vec2 a = t.xform(size * -0.5f), b = t.xform(size * 0.5f);
        Rect2 where(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                    std::fabs(b.y - a.y));
        const int w = static_cast<int>(std::lround(where.size.x));
        const int h = static_cast<int>(std::lround(where.size.y));
        if (w <= 0 || h <= 0) continue;
        // Fixed point with 256 as one: a channel of 1.0 at energy 1.5 gives 384, and bake then
        // turns a picture byte of 200 into 300, capped at 255.
        auto gain = [&](float c) { return static_cast<int>(std::lround(c * l.energy() * 256.0f)); };
        const std::array<int, 3> g{gain(l.color().r), gain(l.color().g), gain(l.color().b)};
        // References into a std::map survive later insertions, so the pointers kept in placed stay
        // good while more lights are added.
        Baked& baked = baked_[&l];
        if (baked.picture != pic->serial || baked.w != w || baked.h != h || baked.gain != g ||
            baked.pixels.empty()) {
            baked = Baked{pic->serial, 0, w, h, g, {}};
            bake(baked, pic->image);
        }
        baked.last_build = builds_;
        placed.push_back({&baked, static_cast<int>(std::lround(where.position.x)),
                          static_cast<int>(std::lround(where.position.y))});
    }
    // Lights placed in this build carry its number and cannot be dropped here. At build 200 an
    // entry last used in build 79 goes and one from build 80 stays.
    std::erase_if(baked_, [this](const auto& entry) {
        return entry.second.last_build < builds_ - KEEP_BUILDS;
    });
    const Vec2 size = canvas.size();
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    if (!map_ || map_->width() != w || map_->height() != h) map_ = canvas.create_streaming(w, h);
    if (!map_) return nullptr;
    const uint32_t base =
        0xff000000u | channel(ambient.r) << 16 | channel(ambient.g) << 8 | channel(ambient.b);
    const bool written = canvas.write_pixels(*map_, [&](uint32_t* pixels, int pitch) {
        // The ambient fill must come first, as it overwrites old contents. The order of the lights
        // does not matter, because each byte only rises and stops at 255. The pitch counts pixels,
        // not bytes.
        for (int y = 0; y < h; ++y) std::fill_n(pixels + static_cast<size_t>(y) * pitch, w, base);
        for (const Placed& p : placed) add(pixels, pitch, w, h, *p.light, p.x, p.y);
    });
    return written ? map_.get() : nullptr;
}

}  // namespace engine
