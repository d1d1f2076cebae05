#pragma once
// A picture in memory: 8-bit RGBA pixels, row by row, with the pixel work the
// game needs (crops, resizes, opaque bounds, PNG in and out).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct SDL_Surface;

namespace engine {

// A rectangle of whole pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    Rect2 to_rect2() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                static_cast<float>(h)};
    }
};

class Image {
  public:
    // Larger pictures are refused when loading: no texture page could hold them.
    static constexpr int MAX_SIDE = 16384;

    Image() = default;
    Image(int width, int height, Color fill = Color(0, 0, 0, 0));

    static std::optional<Image> from_png(std::string_view bytes);
    static std::optional<Image> load_png(const std::string& path);
    // Any surface format; converted to RGBA8.
    static std::optional<Image> from_surface(SDL_Surface* surface);

    // The same pixels always give the same bytes.
    std::string encode_png() const;
    bool save_png(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    uint8_t* data() { return pixels_.data(); }
    const uint8_t* data() const { return pixels_.data(); }
    int pitch() const { return width_ * 4; }

    // Outside the picture: transparent black, and writes are ignored.
    Color get_pixel(int x, int y) const;
    void set_pixel(int x, int y, Color c);
    uint32_t get_rgba8(int x, int y) const;  // 0xRRGGBBAA
    void set_rgba8(int x, int y, uint32_t rgba);

    // The part inside `region`, cut to the picture's bounds.
    Image region(PixelRect region) const;
    Image resized_nearest(int width, int height) const;
    // Lanczos with a = 3 on premultiplied colour, so transparent pixels leave no dark halo.
    Image resized_lanczos(int width, int height) const;
    Image flipped(bool horizontal, bool vertical) const;

    // Bounding rectangle of the pixels with alpha above 0; empty when there are none.
    PixelRect opaque_bounds() const;

    // Copies `src` (no blending) with its top-left corner at (x, y), cut to bounds.
    void blit(const Image& src, int x, int y);
    void fill(Color c);
    void fill_rect(PixelRect rect, Color c);

    bool operator==(const Image&) const = default;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
