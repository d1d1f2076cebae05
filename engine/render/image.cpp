/*
 * Keeps pixels as packed 8-bit RGBA rows, so the pixel at (x, y) starts at byte (y * width + x) *
 * 4. PNG bytes come in through SDL_image as a surface, which is converted to RGBA and copied row
 * by row; they go out through a small chunk writer on top of zlib. Operations that return an Image
 * leave their source untouched, and rectangles and positions are cut to the bounds before memory
 * is reached. The Lanczos resize works on float pixels with weights computed once per axis.
 */
#include "engine/render/image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

constexpr int LANCZOS_A = 3;

float sinc(float x) {
    // The limit at 0 is 1; dividing there would give 0 / 0.
    if (std::fabs(x) < 1e-6f) return 1.0f;
    float px = PI * x;
    return std::sin(px) / px;
}

// The sinc curve faded out by a wider sinc, and zero from LANCZOS_A outwards. It dips below zero
// between 1 and 2, which keeps edges crisp but lets sums overshoot.
float lanczos(float x) {
    if (std::fabs(x) >= LANCZOS_A) return 0.0f;
    return sinc(x) * sinc(x / LANCZOS_A);
}

// The source positions that feed one output position: weights[k] belongs to first + k. That
// position may lie outside the source, so whoever reads a tap must clamp it.
struct Tap {
    int first = 0;
    std::vector<float> weights;
};

// Filter taps for each output position along one axis.
std::vector<Tap> lanczos_taps(int src_len, int dst_len) {
    std::vector<Tap> taps(dst_len);
    float scale = static_cast<float>(src_len) / static_cast<float>(dst_len);
    // Shrinking widens the filter so that every source pixel still counts; enlarging keeps it at
    // its natural width.
    float stretch = std::max(scale, 1.0f);
    float support = LANCZOS_A * stretch;
    for (int i = 0; i < dst_len; ++i) {
        // Lines up pixel centres, not corners. For 4 pixels to 2, scale is 2 and output 0 is
        // centred on 0.5, between sources 0 and 1; with support 6 its taps run from -5 to 6.
        float center = (i + 0.5f) * scale - 0.5f;
        int lo = static_cast<int>(std::floor(center - support)) + 1;
        int hi = static_cast<int>(std::ceil(center + support)) - 1;
        Tap& tap = taps[i];
        tap.first = lo;
        float sum = 0.0f;
        for (int s = lo; s <= hi; ++s) {
            float w = lanczos((s - center) / stretch);
            tap.weights.push_back(w);
            sum += w;
        }
        // Makes the weights add up to 1, so a flat area keeps its exact brightness.
        if (sum != 0.0f)
            for (float& w : tap.weights) w /= sum;
    }
    return taps;
}

// Premultiplied float pixels, clamped at the edges when sampled.
using FloatPixels = std::vector<std::array<float, 4>>;

FloatPixels to_premultiplied(const Image& img) {
    FloatPixels out(static_cast<size_t>(img.width()) * img.height());
    const uint8_t* p = img.data();
    for (size_t i = 0; i < out.size(); ++i, p += 4) {
        float a = p[3] / 255.0f;
        out[i] = {p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};
    }
    return out;
}

// Most significant byte first, as PNG wants its numbers, whatever the machine's own order.
void append_u32(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v >> 24));
    out.push_back(static_cast<char>(v >> 16));
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v));
}

// The length counts the body alone, while the checksum covers type and body, hence the joined
// copy.
void append_chunk(std::string& out, const char type[4], const std::string& body) {
    append_u32(out, static_cast<uint32_t>(body.size()));
    std::string typed(type, 4);
    typed += body;
    out += typed;
    uLong crc =
        crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    append_u32(out, static_cast<uint32_t>(crc));
}

}  // namespace

// The members are initialised in declaration order, so pixels_ must stay declared after the two
// sides it is sized from. Negative sides become 0 and give an empty picture.
Image::Image(int width, int height, Color fill_color)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_ * 4) {
    fill(fill_color);
}

std::optional<Image> Image::from_surface(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
    if (surface->w > MAX_SIDE || surface->h > MAX_SIDE) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return std::nullopt;
    Image img(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface may pad its rows, so its pitch can exceed width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(
            img.pixels_.data() + static_cast<size_t>(y) * img.pitch(),
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
            static_cast<size_t>(img.pitch()));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

std::optional<Image> Image::from_png(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    // The 1 hands the stream to SDL_image, which closes it even when loading fails.
    SDL_Surface* surface = IMG_LoadTyped_RW(rw, 1, "PNG");
    if (!surface) return std::nullopt;
    // The pixels are copied out, so the surface can be freed right after, whether or not this
    // succeeded.
    auto img = from_surface(surface);
    SDL_FreeSurface(surface);
    return img;
}

std::optional<Image> Image::load_png(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return from_png(bytes);
}

std::string Image::encode_png() const {
    if (empty()) return {};
    std::string raw;
    raw.reserve(static_cast<size_t>(height_) * (pitch() + 1));
    for (int y = 0; y < height_; ++y) {
        // Each PNG row starts with a filter byte; 0 means the bytes follow unfiltered. A 2x2
        // picture thus gives 2 * (8 + 1) = 18 raw bytes.
        raw.push_back('\0');
        raw.append(reinterpret_cast<const char*>(pixels_.data()) + static_cast<size_t>(y) * pitch(),
                   static_cast<size_t>(pitch()));
    }
    // Goes in as the room available and comes back as the bytes used, so the buffer is cut down
    // afterwards.
    uLongf packed_len = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packed_len, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_len,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  6) != Z_OK)
        return {};
    packed.resize(packed_len);

    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    append_u32(header, static_cast<uint32_t>(width_));
    append_u32(header, static_cast<uint32_t>(height_));
    // The explicit length is needed: the literal contains zero bytes, where a plain C string would
    // end.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
    append_chunk(out, "IHDR", header);
    append_chunk(out, "IDAT", packed);
    append_chunk(out, "IEND", {});
    return out;
}

bool Image::save_png(const std::string& path) const {
    std::string bytes = encode_png();
    // Checked before the file is opened, so an empty picture or a failed encode does not truncate
    // an existing file.
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out write errors that would otherwise go unnoticed in the destructor.
    return static_cast<bool>(out.flush());
}

uint32_t Image::get_rgba8(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

void Image::set_rgba8(int x, int y, uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
    p[0] = static_cast<uint8_t>(rgba >> 24);
    p[1] = static_cast<uint8_t>(rgba >> 16);
    p[2] = static_cast<uint8_t>(rgba >> 8);
    p[3] = static_cast<uint8_t>(rgba);
}

Color Image::get_pixel(int x, int y) const {
    uint32_t v = get_rgba8(x, y);
    return Color::rgba8(v >> 24, (v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
}

void Image::set_pixel(int x, int y, Color c) {
    set_rgba8(x, y,
              (uint32_t(Color::to8(c.r)) << 24) | (uint32_t(Color::to8(c.g)) << 16) |
                  (uint32_t(Color::to8(c.b)) << 8) | Color::to8(c.a));
}

// The result starts at the cut corner and is not padded: on a picture 10 wide, x = -3 with w = 5
// gives columns 0 and 1 only.
Image Image::region(PixelRect r) const {
    int x0 = std::clamp(r.x, 0, width_), y0 = std::clamp(r.y, 0, height_);
    int x1 = std::clamp(r.x + std::max(r.w, 0), 0, width_);
    int y1 = std::clamp(r.y + std::max(r.h, 0), 0, height_);
    Image out(x1 - x0, y1 - y0);
    if (x1 <= x0) return out;
    for (int y = y0; y < y1; ++y)
        std::memcpy(out.pixels_.data() + static_cast<size_t>(y - y0) * out.pitch(),
                    pixels_.data() + (static_cast<size_t>(y) * width_ + x0) * 4,
                    static_cast<size_t>(out.pitch()));
    return out;
}

Image Image::resized_nearest(int w, int h) const {
    Image out(w, h);
    if (out.empty() || empty()) return out;
    for (int y = 0; y < out.height_; ++y) {
        // Takes the source pixel under the output pixel's centre: from 4 rows to 2, rows 1 and 3.
        // The result stays below height_ because 2y + 1 is less than 2h. The 64-bit product keeps
        // large sides from overflowing.
        int sy = static_cast<int>((static_cast<int64_t>(y) * 2 + 1) * height_ / (2 * int64_t(h)));
        for (int x = 0; x < out.width_; ++x) {
            int sx =
                static_cast<int>((static_cast<int64_t>(x) * 2 + 1) * width_ / (2 * int64_t(w)));
            std::memcpy(out.pixels_.data() + (static_cast<size_t>(y) * w + x) * 4,
                        pixels_.data() + (static_cast<size_t>(sy) * width_ + sx) * 4, 4);
        }
    }
    return out;
}

Image Image::resized_lanczos(int w, int h) const {
    Image out(w, h);
    // Also guards lanczos_taps, which divides by the output length.
    if (out.empty() || empty()) return out;
    FloatPixels src = to_premultiplied(*this);
    std::vector<Tap> tx = lanczos_taps(width_, w), ty = lanczos_taps(height_, h);

    // The filter is separable, so rows are resized first, into a picture of the new width and old
    // height, and columns after. This costs two short sums per pixel instead of one over a whole
    // square.
    FloatPixels across(static_cast<size_t>(w) * height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < w; ++x) {
            std::array<float, 4> acc{};
            const Tap& tap = tx[x];
            for (size_t k = 0; k < tap.weights.size(); ++k) {
                // Taps beyond the border repeat the edge pixel.
                int sx = std::clamp(tap.first + static_cast<int>(k), 0, width_ - 1);
                const auto& p = src[static_cast<size_t>(y) * width_ + sx];
                for (int c = 0; c < 4; ++c) acc[c] += p[c] * tap.weights[k];
            }
            across[static_cast<size_t>(y) * w + x] = acc;
        }

    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::array<float, 4> acc{};
            const Tap& tap = ty[y];
            for (size_t k = 0; k < tap.weights.size(); ++k) {
                int sy = std::clamp(tap.first + static_cast<int>(k), 0, height_ - 1);
                const auto& p = across[static_cast<size_t>(sy) * w + x];
                for (int c = 0; c < 4; ++c) acc[c] += p[c] * tap.weights[k];
            }
            // Negative weights can push the alpha sum outside 0 to 1.
            float a = std::clamp(acc[3], 0.0f, 1.0f);
            uint8_t* d = out.pixels_.data() + (static_cast<size_t>(y) * w + x) * 4;
            // Undoes the premultiplication. Opaque red and a clear pixel mixed half and half sum
            // to red 0.5 and alpha 0.5, and dividing gives full red again. Zero alpha has no
            // colour to recover.
            for (int c = 0; c < 3; ++c) d[c] = a > 0.0f ? Color::to8(acc[c] / a) : 0;
            d[3] = Color::to8(a);
        }
    return out;
}

Image Image::flipped(bool horizontal, bool vertical) const {
    Image out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Mirrors the index: with width 4, column 0 reads column 3. Both flips together make a
            // half turn.
            int sx = horizontal ? width_ - 1 - x : x;
            int sy = vertical ? height_ - 1 - y : y;
            std::memcpy(out.pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4,
                        pixels_.data() + (static_cast<size_t>(sy) * width_ + sx) * 4, 4);
        }
    return out;
}

PixelRect Image::opaque_bounds() const {
    // Starts inside out, so the first visible pixel sets all four limits; x1 still at -1 therefore
    // means none was found.
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    for (int y = 0; y < height_; ++y) {
        const uint8_t* row = pixels_.data() + static_cast<size_t>(y) * pitch();
        for (int x = 0; x < width_; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    // The limits are inclusive, hence the + 1: a single pixel at (3, 5) gives {3, 5, 1, 1}.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

void Image::blit(const Image& src, int x, int y) {
    // Limits in the source's own coordinates. A source 4 wide placed at x = -1 copies its columns
    // 1 to 3 to columns 0 to 2 here.
    int sx0 = std::max(0, -x), sy0 = std::max(0, -y);
    int sx1 = std::min(src.width_, width_ - x), sy1 = std::min(src.height_, height_ - y);
    if (sx1 <= sx0) return;
    for (int sy = sy0; sy < sy1; ++sy)
        std::memcpy(pixels_.data() + (static_cast<size_t>(sy + y) * width_ + sx0 + x) * 4,
                    src.pixels_.data() + (static_cast<size_t>(sy) * src.width_ + sx0) * 4,
                    static_cast<size_t>(sx1 - sx0) * 4);
}

void Image::fill(Color c) {
    fill_rect({0, 0, width_, height_}, c);
}

// Overwrites without blending, alpha included. A negative width or height leaves the loops nothing
// to do.
void Image::fill_rect(PixelRect r, Color c) {
    const uint8_t px[4] = {Color::to8(c.r), Color::to8(c.g), Color::to8(c.b), Color::to8(c.a)};
    int x0 = std::clamp(r.x, 0, width_), y0 = std::clamp(r.y, 0, height_);
    int x1 = std::clamp(r.x + r.w, 0, width_), y1 = std::clamp(r.y + r.h, 0, height_);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            std::memcpy(pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4, px, 4);
}

}  // namespace engine
