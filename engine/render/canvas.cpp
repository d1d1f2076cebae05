/*
 * Draws pictures, shapes and text through an SDL renderer under a current transform, modulate,
 * blend mode, silhouette and clip stack. Shapes become coloured triangles that gather in one
 * batch, sent when the texture or blend mode changes or before something else must happen in
 * order. Axis-aligned pictures are copied at once on the software renderer and join the batch on
 * an accelerated one. On the software renderer the main target's pixels can also be written
 * directly through memory_; what that path turns down goes to SDL, after sdl_draws() has told
 * memory_ about it.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <iterator>

#include "engine/render/pixel_blends.h"
#include "engine/render/shape_points.h"
#include "engine/render/software_triangles.h"
#include "engine/render/triangle_runs.h"
#include "engine/render/triangulate.h"

namespace engine {

namespace {

// MIX leaves the switch by break, so it shares the final return with a value outside the enum.
SDL_BlendMode sdl_blend(BlendMode mode) {
    switch (mode) {
        case BlendMode::ADD:
            return SDL_BLENDMODE_ADD;
        case BlendMode::MULTIPLY:
            return SDL_BLENDMODE_MOD;
        case BlendMode::REPLACE:
            return SDL_BLENDMODE_NONE;
        case BlendMode::MIX:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

struct Pass {
    Color color;
    BlendMode mode;
};

// At most a capped pass and three additive ones; kept off the heap, as every
// picture drawn asks for them.
struct Passes {
    std::array<Pass, 4> pass;
    int count = 0;
    const Pass* begin() const { return pass.data(); }
    const Pass* end() const { return pass.data() + count; }
};

// A tint above 1 becomes a capped pass plus additive passes for the excess.
Passes tint_passes(Color c, BlendMode mode) {
    auto capped = [](Color v, float a) {
        return Color(std::min(v.r, 1.0f), std::min(v.g, 1.0f), std::min(v.b, 1.0f), a);
    };
    Passes passes;
    passes.pass[passes.count++] = {capped(c, c.a), mode};
    // Adding the excess afterwards makes no sense for a multiply or a replace, so for these two
    // modes a tint above 1 is simply cut to 1.
    if (mode == BlendMode::MULTIPLY || mode == BlendMode::REPLACE) return passes;
    Color extra(c.r - 1.0f, c.g - 1.0f, c.b - 1.0f, c.a);
    // A red of 2.5 gives passes of 1, 1 and 0.5. Three additive passes at most fill the array of
    // four, so a channel reaches 4 at the highest. A channel that runs out first goes below 0 and
    // is raised to 0 in the pass, so it adds nothing.
    for (int i = 0; i < 3 && std::max({extra.r, extra.g, extra.b}) > 0.0f; ++i) {
        passes.pass[passes.count++] = {
            capped(Color(std::max(extra.r, 0.0f), std::max(extra.g, 0.0f), std::max(extra.b, 0.0f)),
                   c.a),
            BlendMode::ADD};
        extra = Color(extra.r - 1.0f, extra.g - 1.0f, extra.b - 1.0f, c.a);
    }
    return passes;
}

SDL_Vertex vertex(Vec2 p, SDL_Color c, Vec2 uv = {}) {
    return SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{uv.x, uv.y}};
}

// Shared edges count as inside, so a rectangle holds itself; own_fill() needs this to recognise a
// fill of the whole target.
bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The direction from a to b turned by a quarter: going right along x it is (0, -1), which is up on
// a canvas whose y grows downwards. For a ring with positive signed area this points outward, and
// fringe() builds on that.
Vec2 edge_normal(Vec2 a, Vec2 b) {
    Vec2 d = (b - a).normalized();
    return {d.y, -d.x};
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer, SDL_Texture* target)
    : renderer_(renderer), main_target_(target) {
    if (main_target_) SDL_SetRenderTarget(renderer_, main_target_);
    // Zeroed first, so a failed query leaves the name null and neither driver comparison is made
    // on it.
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
                std::string_view(info.name) == "software";
    // glFlush is looked up at run time, and only with a GL context current. submit() skips the GL
    // part while this pointer is null.
    if (info.name && std::string_view(info.name) == "opengl" && SDL_GL_GetCurrentContext())
        gl_flush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    if (software_) memory_.bind(renderer_, main_target_);
}

void Canvas::set_own_blits(bool on) {
    // Sent while own_blits_ still has its old value, so pending triangles go out by the path that
    // was in force when they were drawn.
    flush();
    own_blits_ = on;
    memory_.bind(renderer_, on && software_ ? main_target_ : nullptr);
}

Canvas::~Canvas() = default;

// SDL reports the size of the current render target, so under set_target() this is the size of
// that texture. read_pixels() and send_batch() depend on it.
Vec2 Canvas::size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

SDL_Color Canvas::to_sdl(Color c) const {
    return SDL_Color{Color::to8(c.r), Color::to8(c.g), Color::to8(c.b), Color::to8(c.a)};
}

// One factor for both axes, the square root of the area scale: axes stretched by 4 and 1 give 2.
// The absolute value keeps a mirrored transform positive. Used for line widths and to choose how
// many segments a curve needs.
float Canvas::screen_scale() const {
    return std::sqrt(std::fabs(transform_.x.cross(transform_.y)));
}

// --- clipping and targets

void Canvas::push_clip(Rect2 rect) {
    // Under a rotation any corner may be the outermost, so all four are mapped. The clip is the
    // upright box around them and lets through more than the rotated rectangle itself.
    Vec2 corners[4] = {to_screen(rect.position), to_screen({rect.end().x, rect.position.y}),
                       to_screen(rect.end()), to_screen({rect.position.x, rect.end().y})};
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (Vec2 c : corners) {
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
    SDL_Rect r{static_cast<int>(round_half_away(x0)), static_cast<int>(round_half_away(y0)), 0, 0};
    // The size is the distance between two rounded edges rather than a rounded size, so clips that
    // share an edge meet without a gap or overlap. From 0.4 to 10.6 the clip starts at 0 and is 11
    // wide.
    r.w = static_cast<int>(round_half_away(x1)) - r.x;
    r.h = static_cast<int>(round_half_away(y1)) - r.y;
    // A new clip is cut by the one below it, which was cut in the same way, so the top entry alone
    // describes the whole clip.
    if (!clip_stack_.empty()) {
        SDL_Rect cut;
        if (SDL_IntersectRect(&clip_stack_.back(), &r, &cut) == SDL_TRUE)
            r = cut;
        else
            r = SDL_Rect{r.x, r.y, 0, 0};
    }
    // An empty clip gets size 0 both ways, so apply_clip() can recognise it by its width alone. It
    // is still pushed, to keep pushes and pops paired.
    if (r.w <= 0 || r.h <= 0) r.w = r.h = 0;
    // What is batched was drawn under the clip before.
    flush_batch();
    clip_stack_.push_back(r);
    apply_clip();
}

void Canvas::pop_clip() {
    if (clip_stack_.empty()) return;
    // Sent before the pop, as the batch was drawn under the clip that is about to go. Popping an
    // empty stack does nothing.
    flush_batch();
    clip_stack_.pop_back();
    apply_clip();
}

void Canvas::apply_clip() {
    flush_batch();
    // An empty top entry switches SDL's clip off rather than narrowing it to nothing, so SDL
    // itself holds nothing back in that state.
    if (clip_stack_.empty() || clip_stack_.back().w <= 0)
        SDL_RenderSetClipRect(renderer_, nullptr);
    else
        SDL_RenderSetClipRect(renderer_, &clip_stack_.back());
}

namespace {

// Rectangles at least this large are filled directly rather than as triangles.
constexpr float LARGE_FILL_PIXELS = 4096.0f;
// Opaque pictures drawn at least this large replace what is behind them (GPU only).
constexpr float LARGE_COVER_PIXELS = 65536.0f;

// The software renderer's fast blends and multiplies are written for this layout.
constexpr Uint32 TEXTURE_FORMAT = SDL_PIXELFORMAT_ARGB8888;

// Reads the alpha byte, the fourth of each pixel, and stops at the first one below 255. The answer
// is stored with set_opaque() and later lets own_copy() copy instead of blend and copy_aligned()
// use a replacing quad.
bool fully_opaque(const Image& image) {
    for (int y = 0; y < image.height(); ++y) {
        const uint8_t* row = image.data() + static_cast<size_t>(y) * image.pitch();
        for (int x = 0; x < image.width(); ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

// The columns [first, end) of a row `width` wide whose alpha is not 0.
template <class Alpha>
Texture::Ink row_ink(int width, Alpha alpha) {
    // Only the clear ends are trimmed, and clear pixels between them stay in the span. Alphas 0 0
    // 9 0 7 0 give [2, 5); a fully clear row gives first equal to end, which readers of the ink
    // take as nothing to draw.
    int first = 0, end = width;
    while (first < end && alpha(first) == 0) ++first;
    while (end > first && alpha(end - 1) == 0) --end;
    return {first, end};
}

Texture::Ink image_row_ink(const Image& image, int y) {
    const uint8_t* row = image.data() + static_cast<size_t>(y) * image.pitch();
    return row_ink(image.width(), [row](int x) { return row[x * 4 + 3]; });
}

Rect2 whole_of(int x, int y, const Image& image) {
    return Rect2(static_cast<float>(x), static_cast<float>(y), static_cast<float>(image.width()),
                 static_cast<float>(image.height()));
}

// Converts the image's RGBA bytes to TEXTURE_FORMAT before handing them over. Both layouts use
// four bytes a pixel, so the image's pitch serves for source and result. A null rect means the
// whole texture; the result is 0 on success and negative on failure.
int upload(SDL_Texture* tex, const SDL_Rect* rect, const Image& image) {
    std::vector<uint8_t> pixels(static_cast<size_t>(image.pitch()) * image.height());
    if (SDL_ConvertPixels(image.width(), image.height(), SDL_PIXELFORMAT_RGBA32, image.data(),
                          image.pitch(), TEXTURE_FORMAT, pixels.data(), image.pitch()) != 0)
        return -1;
    return SDL_UpdateTexture(tex, rect, pixels.data(), image.pitch());
}

}  // namespace

std::shared_ptr<Texture> Canvas::create_texture(const Image& image) {
    if (image.empty()) return nullptr;
    // The software renderer's own blits read streaming textures' pixels in place.
    SDL_Texture* tex =
        SDL_CreateTexture(renderer_, TEXTURE_FORMAT,
                          software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                          image.width(), image.height());
    if (!tex) return nullptr;
    upload(tex, nullptr, image);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    auto texture = std::make_shared<Texture>(tex, image.width(), image.height());
    texture->set_opaque(whole_of(0, 0, image), fully_opaque(image));
    // Ink is kept for the software renderer alone, where own_copy() uses it to skip the clear ends
    // of rows. It needs exactly one span per row to be used.
    if (software_) {
        texture->ink.resize(static_cast<size_t>(image.height()));
        for (int y = 0; y < image.height(); ++y) texture->ink[y] = image_row_ink(image, y);
    }
    return texture;
}

bool Canvas::update_texture(Texture& texture, int x, int y, const Image& image) {
    // The part has to lie wholly inside the texture; nothing is cropped to fit, and false means
    // the texture is unchanged.
    if (image.empty() || x < 0 || y < 0 || x + image.width() > texture.width() ||
        y + image.height() > texture.height())
        return false;
    // Batched quads may still refer to the old pixels, so they are drawn before those change.
    flush_batch();
    SDL_Rect r{x, y, image.width(), image.height()};
    texture.pixels_changed();
    texture.set_opaque(whole_of(x, y, image), fully_opaque(image));
    // A row's ink grows to take the new part in; what it wrote over may be clear now, and
    // a wider span only skips less.
    if (static_cast<int>(texture.ink.size()) == texture.height())
        for (int row = 0; row < image.height(); ++row) {
            Texture::Ink part = image_row_ink(image, row);
            if (part.first >= part.end) continue;
            Texture::Ink& ink = texture.ink[y + row];
            // Moves the span from the part's columns to the texture's. Ink [4, 6) in a part placed
            // at x 10 becomes [14, 16), and joined to an existing [2, 8) it makes [2, 16).
            part = {x + part.first, x + part.end};
            ink = ink.first >= ink.end
                      ? part
                      : Texture::Ink{std::min(ink.first, part.first), std::max(ink.end, part.end)};
        }
    return upload(texture.sdl(), &r, image) == 0;
}

// A new target's pixels are undefined until something is drawn, which is why paint_image() and
// paint_into() clear it before painting. Null is returned for an empty size or when SDL cannot
// make the texture.
std::shared_ptr<Texture> Canvas::create_target(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Texture* tex =
        SDL_CreateTexture(renderer_, TEXTURE_FORMAT, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    return std::make_shared<Texture>(tex, width, height);
}

// Streaming access is what own_copy() asks of a texture, as it reads the pixels by locking it. No
// blend mode is chosen here, because the drawing paths set one before they hand the texture to
// SDL.
std::shared_ptr<Texture> Canvas::create_streaming(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Texture* tex =
        SDL_CreateTexture(renderer_, TEXTURE_FORMAT, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!tex) return nullptr;
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    return std::make_shared<Texture>(tex, width, height);
}

bool Canvas::write_pixels(Texture& texture,
                          const std::function<void(uint32_t* pixels, int pitch)>& write) {
    // Draws already batched from this texture must still show its old contents.
    flush_batch();
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture.sdl(), nullptr, &pixels, &pitch) != 0) return false;
    // SDL gives the pitch in bytes and the callback gets it in pixels of 4 bytes. It can be larger
    // than the width, so rows have to be stepped by it.
    write(static_cast<uint32_t*>(pixels), pitch / 4);
    SDL_UnlockTexture(texture.sdl());
    texture.pixels_changed();
    // Nothing is known of what the callback wrote, so the texture counts as not opaque, and with
    // the ink gone own_copy() reads entire rows.
    texture.set_opaque(Rect2(Vec2{}, texture.size()), false);
    texture.ink.clear();
    return true;
}

// Everything drawn so far reaches the old target before the pointer changes. While an override is
// set SDL keeps drawing into that one, and the new main target takes effect at
// set_target(nullptr).
void Canvas::set_main_target(SDL_Texture* target) {
    flush();
    main_target_ = target;
    if (software_ && own_blits_) memory_.bind(renderer_, main_target_);
    if (!target_override_) SDL_SetRenderTarget(renderer_, main_target_);
    apply_clip();
}

// Null goes back to the main target. Only a raw pointer is kept, so the texture has to outlive its
// time as the target.
void Canvas::set_target(Texture* target) {
    flush_batch();
    target_override_ = target;
    SDL_SetRenderTarget(renderer_, target ? target->sdl() : main_target_);
    // SDL does not carry its clip over to another target, so it is set again after the switch.
    apply_clip();
}

// Saves the drawing state, runs the callback on a clear target of its own with that state reset,
// reads the result and puts everything back. The former override is restored too, so a call may be
// made from inside another. An empty image comes back if the target cannot be made.
Image Canvas::paint_image(int width, int height, const std::function<void()>& paint) {
    auto target = create_target(width, height);
    if (!target) return {};
    flush_batch();
    const Transform2D transform = transform_;
    const Color modulate = modulate_;
    const BlendMode blend = blend_;
    const std::optional<Color> silhouette = silhouette_;
    // The picture is in its own pixels, whatever the frame around it is drawn at.
    const float output_scale = output_scale_;
    output_scale_ = 1.0f;
    std::vector<SDL_Rect> clips;
    // Taken away before set_target(), whose apply_clip() then finds an empty stack and lifts the
    // outer clip. Clips the callback leaves pushed are dropped when the saved stack returns.
    clips.swap(clip_stack_);
    Texture* before = target_override_;
    set_target(target.get());
    transform_ = {};
    modulate_ = Color();
    blend_ = BlendMode::MIX;
    silhouette_.reset();
    clear(Color(0, 0, 0, 0));
    paint();
    // The batch has to be drawn before the read, and the read has to come before the switch back
    // below, while SDL's target is still this picture.
    flush_batch();
    Image out(width, height);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), out.pitch());
    // Back in place before set_target(before), which applies the outer clip to SDL.
    clip_stack_.swap(clips);
    transform_ = transform;
    modulate_ = modulate;
    blend_ = blend;
    silhouette_ = silhouette;
    output_scale_ = output_scale;
    set_target(before);
    // Blending over a clear start leaves colour times alpha behind.
    for (int y = 0; y < height; ++y) {
        // Divides the alpha out again, rounding to nearest: red 128 at alpha 128 becomes (128 *
        // 255 + 64) / 128 = 255. Alpha 255 needs no change and alpha 0 would divide by zero, so
        // both are passed over. The cap catches values that blending rounded up beyond their
        // alpha.
        uint8_t* p = out.data() + static_cast<size_t>(y) * out.pitch();
        for (int x = 0; x < width; ++x, p += 4)
            if (p[3] > 0 && p[3] < 255)
                for (int c = 0; c < 3; ++c)
                    p[c] = static_cast<uint8_t>(std::min(255, (p[c] * 255 + p[3] / 2) / p[3]));
    }
    return out;
}

// While a colour is set, pictures are read from a white copy of their texture, chosen by source().
// Draws made before the change are sent first.
void Canvas::set_silhouette(std::optional<Color> color) {
    flush_batch();
    silhouette_ = color;
}

// Picks what a picture is drawn from: the texture itself or, under a silhouette, a white copy with
// the same alpha. The copy is kept in the texture and reused as long as the version it was made
// from is current. If no target can be made, the plain picture is used instead.
SDL_Texture* Canvas::source(Texture& texture) {
    if (!silhouette_) return texture.sdl();
    if (texture.silhouette && texture.silhouette_version == texture.version())
        return texture.silhouette->sdl();
    auto sil = create_target(texture.width(), texture.height());
    if (!sil) return texture.sdl();
    // Copy colour and alpha as they are, then add white: colour saturates and alpha stays.
    paint_into(*sil, [&] {
        // The blend mode and modulation left by an earlier draw would alter the copy, so all are
        // set back to neutral.
        SDL_SetTextureBlendMode(texture.sdl(), SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture.sdl(), 255, 255, 255);
        SDL_SetTextureAlphaMod(texture.sdl(), 255);
        SDL_RenderCopy(renderer_, texture.sdl(), nullptr, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
        SDL_RenderFillRect(renderer_, nullptr);
    });
    texture.silhouette = std::move(sil);
    texture.silhouette_version = texture.version();
    return texture.silhouette->sdl();
}

// Runs the callback over a cleared, unclipped texture and then returns to the target and clip that
// were in force. target_override_ is not touched, so the callback has to speak to SDL directly:
// the canvas's own drawing methods would still act as if the outer target were current.
void Canvas::paint_into(Texture& target, const std::function<void()>& paint) {
    flush_batch();
    SDL_SetRenderTarget(renderer_, target.sdl());
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    paint();
    SDL_SetRenderTarget(renderer_, target_override_ ? target_override_->sdl() : main_target_);
    apply_clip();
}

// Finds or makes a stretched copy of src in the size of dst, so that own_copy(), which does not
// scale, can draw it. Null tells the caller to let SDL stretch the picture. Whole factors get a
// copy at the first request; another stretch must also pass asked_before().
const Texture* Canvas::scaled_copy(const std::shared_ptr<Texture>& texture, const SDL_Rect& src,
                                   const SDL_Rect& dst) {
    // Equal sizes need no copy, and an empty src would divide by zero in the lines below.
    if (src.w <= 0 || src.h <= 0 || (dst.w == src.w && dst.h == src.h)) return nullptr;
    // A 16 x 16 picture drawn at 48 x 32 has the whole factors 3 and 2; at 40 x 32 it has not, as
    // 40 % 16 is 8. Shrinking fails the test as well, since the remainder is then the smaller size
    // itself.
    const bool whole = dst.w % src.w == 0 && dst.h % src.h == 0 &&
                       dst.w / src.w <= ScaledCopies::MAX_FACTOR &&
                       dst.h / src.h <= ScaledCopies::MAX_FACTOR;
    // Any other stretch (a larger whole factor too: a box's edge) only where the canvas
    // blits the copy itself, uncut: SDL stretches a cut picture from a rounded part of
    // it, which a copy cannot follow.
    if (!whole && !(owns_target() && holds(own_clip(), dst))) return nullptr;
    // The key holds the target size but not its position, so a picture that moves keeps its copy.
    const ScaledCopies::Key key{texture.get(), src.x, src.y, src.w, src.h, dst.w, dst.h};
    if (const Texture* copy = scaled_.find(key, texture)) return copy;
    if (!whole && !scaled_.asked_before(key)) return nullptr;
    // Two textures are needed because SDL can draw only into a target, while own_copy() reads only
    // streaming ones. The first is dropped once its pixels have been read.
    auto enlarged = create_target(dst.w, dst.h);
    auto copy = create_streaming(dst.w, dst.h);
    if (!enlarged || !copy) return nullptr;
    // Enlarged by SDL, then kept where the canvas's own blits can read it.
    std::vector<uint32_t> pixels(static_cast<size_t>(dst.w) * dst.h);
    paint_into(*enlarged, [&] {
        SDL_SetTextureBlendMode(texture->sdl(), SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture->sdl(), 255, 255, 255);
        SDL_SetTextureAlphaMod(texture->sdl(), 255);
        SDL_RenderCopy(renderer_, texture->sdl(), &src, nullptr);
        // Read inside the callback, as paint_into() switches to the outer target right after it.
        SDL_RenderReadPixels(renderer_, nullptr, TEXTURE_FORMAT, pixels.data(), dst.w * 4);
    });
    if (SDL_UpdateTexture(copy->sdl(), nullptr, pixels.data(), dst.w * 4) != 0) return nullptr;
    SDL_SetTextureBlendMode(copy->sdl(), SDL_BLENDMODE_BLEND);
    // Nearest scaling repeats or drops texels and mixes none, so an opaque part stays opaque. The
    // ink is measured again, since its columns have moved with the stretch.
    copy->set_opaque(
        Rect2(Vec2{}, copy->size()),
        texture->is_opaque(Rect2(static_cast<float>(src.x), static_cast<float>(src.y),
                                 static_cast<float>(src.w), static_cast<float>(src.h))));
    copy->ink.resize(static_cast<size_t>(dst.h));
    for (int y = 0; y < dst.h; ++y) {
        const uint32_t* row = pixels.data() + static_cast<size_t>(y) * dst.w;
        copy->ink[y] = row_ink(dst.w, [row](int x) { return row[x] >> 24; });
    }
    // The cache takes over ownership and the move leaves copy empty, so the plain pointer is
    // fetched first.
    const Texture* made = copy.get();
    scaled_.add(key, texture, std::move(copy));
    return made;
}

void Canvas::clear(Color color) {
    flush_batch();
    SDL_Color c = to_sdl(color);
    if (owns_target()) {
        // Packed with alpha in the top byte, then red, green and blue, as TEXTURE_FORMAT lays a
        // pixel out: opaque red is 0xFF in the top two bytes and 0 below.
        memory_.clear(static_cast<uint32_t>(c.a) << 24 | static_cast<uint32_t>(c.r) << 16 |
                      static_cast<uint32_t>(c.g) << 8 | c.b);
        return;
    }
    sdl_draws();
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

// Gets the work drawn so far moving without waiting for it. SDL's own queue has to go to GL before
// glFlush, or the flush would not include it. Without a GL flush function this does no more than
// send the batch.
void Canvas::submit() {
    flush_batch();
    if (!gl_flush_) return;
    SDL_RenderFlush(renderer_);
    gl_flush_();
}

// Goes a step further than flush_batch(): memory_ hands over its pixels as well. That is needed
// where SDL reads the main target or it is replaced, as in read_pixels() and set_main_target().
void Canvas::flush() {
    flush_batch();
    memory_.hand_over();
}

// Draws what has been gathered, in memory if own_triangles() accepts it and through SDL otherwise.
// It has to run before a change of target, clip or texture pixels, and before a draw that bypasses
// the batch, or the order of drawing would change. An empty index list means there is nothing to
// send.
void Canvas::flush_batch() {
    if (batch_indices_.empty()) return;
    if (own_triangles()) {
        batch_verts_.clear();
        batch_indices_.clear();
        return;
    }
    if (!target_override_ && memory_.bound()) {
        // memory_ stands for the main target alone, so it is told which part SDL is about to touch
        // only when no override is set.
        const SDL_Rect reach = batch_reach();
        sdl_draws(&reach);
    }
    if (batch_texture_) {
        SDL_SetTextureBlendMode(batch_texture_, sdl_blend(batch_blend_));
        // Tints already sit in the vertex colours, so modulation left on the texture by an earlier
        // direct copy must not be applied on top.
        SDL_SetTextureColorMod(batch_texture_, 255, 255, 255);
        SDL_SetTextureAlphaMod(batch_texture_, 255);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, sdl_blend(batch_blend_));
    }
    send_batch();
    batch_verts_.clear();
    batch_indices_.clear();
}

// On an accelerated renderer, runs of triangles reaching past the target go as
// draws of their own (see triangle_runs.h), with SDL's queue sent around them.
void Canvas::send_batch() {
    if (software_) {
        // The software renderer gets the whole batch as a single draw.
        send_triangles(0, static_cast<int>(batch_indices_.size()));
        return;
    }
    for (const TriangleRun& run : triangle_runs(batch_verts_, batch_indices_, size())) {
        if (run.across) SDL_RenderFlush(renderer_);
        send_triangles(run.first_index, run.index_count);
        if (run.across) SDL_RenderFlush(renderer_);
    }
}

// Hands SDL only the vertices the triangles use: it looks at every vertex it is given.
void Canvas::send_triangles(int first_index, int index_count) {
    const auto from = batch_indices_.begin() + first_index;
    // Indices are shifted down by the lowest one used: 40 41 42 are sent as 0 1 2 with three
    // vertices starting at vertex 40. There must be at least one index, as an empty range has no
    // lowest or highest to read.
    const auto [lo, hi] = std::minmax_element(from, from + index_count);
    const int base = *lo;
    sent_indices_.assign(from, from + index_count);
    for (int& i : sent_indices_) i -= base;
    SDL_RenderGeometry(renderer_, batch_texture_, batch_verts_.data() + base, *hi - base + 1,
                       sent_indices_.data(), index_count);
}

Image Canvas::read_pixels() {
    // The full flush also brings over pixels that so far exist only in memory_. The read is taken
    // from the current target, which may be an override.
    flush();
    Vec2 s = size();
    Image img(static_cast<int>(s.x), static_cast<int>(s.y));
    if (img.empty()) return img;
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.data(), img.pitch());
    return img;
}

// Adds triangles whose indices count from the start of verts; they are raised by the number of
// vertices already held, so a second quad's 0 1 2 become 4 5 6. A change of texture or blend mode
// sends the earlier ones first. The texture pointer is kept until the next flush and has to stay
// valid until then.
void Canvas::batch(SDL_Texture* tex, BlendMode mode, const SDL_Vertex* verts, int vcount,
                   const int* idx, int icount) {
    if (batch_texture_ != tex || batch_blend_ != mode) flush_batch();
    batch_texture_ = tex;
    batch_blend_ = mode;
    int base = static_cast<int>(batch_verts_.size());
    batch_verts_.insert(batch_verts_.end(), verts, verts + vcount);
    for (int i = 0; i < icount; ++i) batch_indices_.push_back(base + idx[i]);
}

// --- drawing in memory (software renderer)

bool Canvas::owns_target() const {
    // An override rules this out, because the pixels in memory_ belong to the main target and
    // drawing is meant for another texture.
    return own_blits_ && !target_override_ && memory_.bound();
}

uint32_t* Canvas::own_pixels() {
    return owns_target() ? memory_.pixels() : nullptr;
}

SDL_Rect Canvas::own_clip() const {
    // The clip is cut to the target as well, so code that writes inside it needs no bounds checks
    // of its own. With no overlap the result is empty, and the own-drawing methods then have
    // nothing to write.
    const SDL_Rect whole{0, 0, memory_.width(), memory_.height()};
    if (clip_stack_.empty()) return whole;
    SDL_Rect cut{0, 0, 0, 0};
    SDL_IntersectRect(&clip_stack_.back(), &whole, &cut);
    return cut;
}

// Has to be called before SDL draws into the main target, so memory_ can prepare for pixels
// changing outside its control. The rectangle names the part concerned; under an override there is
// nothing to tell.
void Canvas::sdl_draws(const SDL_Rect* rect) {
    if (!target_override_) memory_.before_sdl_draws(rect);
}

// Draws src at dst, both of the same size, by writing the main target's pixels. False means
// nothing was written and the caller must let SDL draw; true also covers a picture lying wholly
// outside the clip. All passes are checked before the first is drawn, so a refusal cannot leave a
// tint half applied.
template <class PassList>
bool Canvas::own_copy(SDL_Texture* tex, const SDL_Rect& src, const SDL_Rect& dst,
                      const PassList& passes, const Texture* known, int flip) {
    if (!own_blits_ || target_override_ || !memory_.bound()) return false;
    for (const Pass& pass : passes) {
        const SDL_Color k = to_sdl(pass.color);
        // The bitwise AND is 255 only when all three channels are 255, so one test tells that the
        // colour is untinted.
        const bool plain = (k.r & k.g & k.b) == 255;
        if (flip != 0 && pass.mode != BlendMode::MIX) return false;
        const bool drawable = pass.mode == BlendMode::MIX ||
                              (pass.mode == BlendMode::MULTIPLY && plain) ||
                              (pass.mode == BlendMode::REPLACE && plain && k.a == 255);
        if (!drawable) return false;
    }
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    // Rows are read below without further checks, so the format must match and src must lie inside
    // the texture.
    if (SDL_QueryTexture(tex, &format, &access, &w, &h) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING || format != TEXTURE_FORMAT || src.x < 0 ||
        src.y < 0 || src.x + src.w > w || src.y + src.h > h)
        return false;
    // A streaming texture of the software renderer is locked in place: its pixels as they are.
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, nullptr, &locked, &pitch) != 0) return false;
    // The pointer is still read after this unlock. That works because the lock gives out the
    // surface's own memory; with a temporary buffer it would not.
    SDL_UnlockTexture(tex);
    const SDL_Rect clip = own_clip();
    SDL_Rect out;
    if (SDL_IntersectRect(&dst, &clip, &out) != SDL_TRUE) return true;
    const int stride = memory_.pitch(), texel_stride = pitch / 4;
    const bool flip_h = (flip & SDL_FLIP_HORIZONTAL) != 0, flip_v = (flip & SDL_FLIP_VERTICAL) != 0;
    // The part of `src` that lands in `out`, mirrored where the copy flips.
    const int left = flip_h ? src.x + src.w - (out.x - dst.x) - out.w : src.x + out.x - dst.x;
    // A picture 16 high placed at y -4 shows 12 rows. Unflipped they start at row 4 of src;
    // flipped they start at 16 - 4 - 12 = 0, because mirroring cuts off the other end. Columns
    // work the same way.
    const int top = flip_v ? src.y + src.h - (out.y - dst.y) - out.h : src.y + out.y - dst.y;
    std::vector<uint32_t> mirrored;
    // Ink is trusted only with one span for each row of the texture; otherwise the full width is
    // read.
    const bool ink = known && static_cast<int>(known->ink.size()) == h;
    // Blending a fully opaque picture copies it.
    const bool opaque =
        known && known->is_opaque(Rect2(static_cast<float>(left), static_cast<float>(top),
                                        static_cast<float>(out.w), static_cast<float>(out.h)));
    // One opaque copy over the whole target leaves nothing of what was there.
    if (std::distance(std::begin(passes), std::end(passes)) == 1) {
        const Pass& only = *std::begin(passes);
        const SDL_Color k = to_sdl(only.color);
        const bool plain = (k.r & k.g & k.b & k.a) == 255;
        if (only.mode == BlendMode::REPLACE || (only.mode == BlendMode::MIX && opaque && plain))
            memory_.overwriting(out);
    }
    uint32_t* pixels = own_pixels();
    for (const Pass& pass : passes) {
        const SDL_Color k = to_sdl(pass.color);
        const pixels::Modulation m{k.r, k.g, k.b, k.a};
        for (int row = 0; row < out.h; ++row) {
            // With a vertical flip the first row drawn reads the last source row: 12 rows from top
            // 0 begin with row 11.
            const int src_row = flip_v ? top + out.h - 1 - row : top + row;
            int from = left, to_end = left + out.w;
            // Fully clear pixels leave a blend's target as it was.
            if (ink && pass.mode == BlendMode::MIX) {
                from = std::max(from, known->ink[src_row].first);
                to_end = std::min(to_end, known->ink[src_row].end);
                if (from >= to_end) continue;
            }
            const int count = to_end - from;
            // When flipped, the run starts as far from the left edge of out as the ink ends from
            // the right edge of the source part. For a part 16 wide starting at column 0, ink [2,
            // 10) lands at columns 6 to 13.
            uint32_t* to = pixels + static_cast<size_t>(out.y + row) * stride + out.x +
                           (flip_h ? left + out.w - to_end : from - left);
            const uint32_t* in = static_cast<const uint32_t*>(locked) +
                                 static_cast<size_t>(src_row) * texel_stride + from;
            if (flip_h) {
                // The pixel loops run left to right, so the run is turned round in a buffer first.
                // The buffer is declared outside the loops and keeps its storage from row to row.
                mirrored.assign(std::make_reverse_iterator(in + count),
                                std::make_reverse_iterator(in));
                in = mirrored.data();
            }
            if (pass.mode == BlendMode::MULTIPLY)
                pixels::multiply(to, in, count);
            else if (pass.mode == BlendMode::REPLACE || (opaque && m.none()))
                std::copy(in, in + count, to);
            else if (m.none())
                pixels::blend(to, in, count);
            else
                pixels::blend_modulated(to, in, count, m);
        }
    }
    memory_.drew(out);
    return true;
}

// Answers as own_copy() does: false leaves the rectangle for SDL to fill, true means it is filled
// or lies outside the clip. Additive fills are left to SDL.
bool Canvas::own_fill(const SDL_Rect& rect, SDL_Color k, BlendMode mode) {
    if (mode == BlendMode::ADD || !owns_target()) return false;
    const SDL_Rect clip = own_clip();
    SDL_Rect out;
    if (SDL_IntersectRect(&rect, &clip, &out) != SDL_TRUE) return true;
    const pixels::Modulation m{k.r, k.g, k.b, k.a};
    // The colour as one pixel word in the target's layout, for the branches that store it without
    // blending.
    const uint32_t argb = static_cast<uint32_t>(k.a) << 24 | static_cast<uint32_t>(k.r) << 16 |
                          static_cast<uint32_t>(k.g) << 8 | k.b;
    // An opaque colour over the whole target leaves what a clear to it leaves.
    const SDL_Rect whole{0, 0, memory_.width(), memory_.height()};
    if ((mode == BlendMode::REPLACE || (mode == BlendMode::MIX && k.a == 255)) &&
        holds(out, whole)) {
        memory_.paint_whole(argb);
        return true;
    }
    uint32_t* pixels = own_pixels();
    for (int row = out.y; row < out.y + out.h; ++row) {
        uint32_t* to = pixels + static_cast<size_t>(row) * memory_.pitch() + out.x;
        if (mode == BlendMode::MIX)
            pixels::fill_blend(to, out.w, m);
        else if (mode == BlendMode::MULTIPLY)
            pixels::fill_multiply(to, out.w, m);
        else
            pixels::fill(to, out.w, argb);
    }
    memory_.drew(out);
    return true;
}

// Takes the whole batch or none of it, and only untextured MIX triangles qualify. flush_batch()
// empties the batch after a true. The rasteriser is called with a leading :: because the member
// function of the same name would hide it.
bool Canvas::own_triangles() {
    if (batch_texture_ || batch_blend_ != BlendMode::MIX) return false;
    uint32_t* pixels = own_pixels();
    if (!pixels) return false;
    const SDL_Rect clip = own_clip();
    ::engine::fill_triangles(pixels, memory_.pitch(), memory_.width(), memory_.height(), clip,
                             batch_verts_, batch_indices_);
    memory_.drew(batch_reach());
    return true;
}

// Needs at least one vertex, which a batch with indices has. Vertices from x 2.5 to 7.2 give a
// start of 1 and a width of ceil(4.7) + 3 = 8, so the reach covers pixels 1 to 8.
SDL_Rect Canvas::batch_reach() const {
    float x0 = batch_verts_[0].position.x, y0 = batch_verts_[0].position.y, x1 = x0, y1 = y0;
    for (const SDL_Vertex& v : batch_verts_) {
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
    }
    // Whole pixels round the vertices, with a margin for SDL's rounding.
    return SDL_Rect{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                    static_cast<int>(std::ceil(x1 - x0)) + 3,
                    static_cast<int>(std::ceil(y1 - y0)) + 3};
}

// --- pictures

void Canvas::draw_texture(const TextureRegion& region, Vec2 pos, Color tint, bool flip_h,
                          bool flip_v) {
    draw_region(region, region.src, Rect2(pos, region.src.size), tint, flip_h, flip_v);
}

void Canvas::draw_texture_rect(const TextureRegion& region, Rect2 dst, Color tint, bool flip_h,
                               bool flip_v) {
    draw_region(region, region.src, dst, tint, flip_h, flip_v);
}

// Under an axis-aligned transform the picture goes to copy_aligned() and lands on whole pixels.
// Under any other it becomes a quad whose corners are left unrounded.
void Canvas::draw_region(const TextureRegion& region, Rect2 src, Rect2 dst, Color tint, bool flip_h,
                         bool flip_v) {
    if (!region.valid() || clipped_out() || src.size.x <= 0.0f || src.size.y <= 0.0f) return;
    Color c = final_color(tint);
    if (c.a <= 0.0f) return;
    if (axis_aligned()) {
        // A mirroring transform puts p1 before p0 and makes the size negative, which
        // copy_aligned() turns into a flip.
        Vec2 p0 = to_screen(dst.position), p1 = to_screen(dst.end());
        copy_aligned(region.texture, src, Rect2(p0, p1 - p0), c, flip_h, flip_v);
        return;
    }
    std::array<Vec2, 4> screen = {to_screen(dst.position), to_screen({dst.end().x, dst.position.y}),
                                  to_screen(dst.end()), to_screen({dst.position.x, dst.end().y})};
    textured_quad(source(*region.texture), region.texture->size(), src, screen, c, flip_h, flip_v);
}

void Canvas::copy_aligned(const std::shared_ptr<Texture>& texture, Rect2 src, Rect2 dst, Color c,
                          bool flip_h, bool flip_v) {
    // Width -10 at x 30 becomes width 10 at x 20 with the flip reversed, so a picture flipped
    // under a mirrored axis comes out the right way round again.
    if (dst.size.x < 0.0f) {
        flip_h = !flip_h;
        dst.position.x += dst.size.x;
        dst.size.x = -dst.size.x;
    }
    if (dst.size.y < 0.0f) {
        flip_v = !flip_v;
        dst.position.y += dst.size.y;
        dst.size.y = -dst.size.y;
    }
    // Whole pixels on both edges: pixel art never shimmers and neighbours never gap.
    int x0 = static_cast<int>(round_half_away(dst.position.x)),
        y0 = static_cast<int>(round_half_away(dst.position.y));
    SDL_Rect d{x0, y0, static_cast<int>(round_half_away(dst.end().x)) - x0,
               static_cast<int>(round_half_away(dst.end().y)) - y0};
    // A thin picture can round to nothing: from 10.1 to 10.4 both edges land on 10 and it is not
    // drawn.
    if (d.w <= 0 || d.h <= 0) return;
    SDL_Rect s{static_cast<int>(round_half_away(src.position.x)),
               static_cast<int>(round_half_away(src.position.y)),
               static_cast<int>(round_half_away(src.size.x)),
               static_cast<int>(round_half_away(src.size.y))};
    SDL_Texture* tex = source(*texture);
    if (!software_) {
        // A GPU draws a batch of quads in one call; each separate copy costs a call.
        const float x0 = static_cast<float>(d.x), y0 = static_cast<float>(d.y);
        const float x1 = static_cast<float>(d.x + d.w), y1 = static_cast<float>(d.y + d.h);
        const Rect2 from(static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(s.w),
                         static_cast<float>(s.h));
        // A large opaque picture covers what is behind it: no blending, no reading back.
        // Small ones stay in the blended batch, as a batch break costs more than they save.
        const bool cover =
            blend_ == BlendMode::MIX && c.a >= 1.0f && !silhouette_ &&
            static_cast<float>(d.w) * static_cast<float>(d.h) >= LARGE_COVER_PIXELS &&
            texture->is_opaque(from);
        textured_quad(tex, texture->size(), from,
                      {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}}, c, flip_h, flip_v,
                      cover);
        return;
    }
    const Texture* enlarged = nullptr;
    // False when source() gave the silhouette. What is known of the texture's opaque parts and ink
    // describes its own pixels, so it is passed on further down only when these are the ones read.
    const bool own = tex == texture->sdl();
    if (software_ && (own || (texture->silhouette && tex == texture->silhouette->sdl()))) {
        if (const Texture* copy = scaled_copy(own ? texture : texture->silhouette, s, d)) {
            enlarged = copy;
            tex = copy->sdl();
            // The copy already has the size of d, so from here on it is drawn whole and unscaled,
            // which lets own_copy() take it.
            s = SDL_Rect{0, 0, d.w, d.h};
        }
    }
    int flip = (flip_h ? SDL_FLIP_HORIZONTAL : 0) | (flip_v ? SDL_FLIP_VERTICAL : 0);
    // This picture is drawn at once, so earlier triangles still in the batch must go first or they
    // would end up on top of it.
    flush_batch();
    const Passes passes = tint_passes(c, blend_);
    // What the canvas knows of the pixels read: their opaque parts and their ink.
    const Texture* known = enlarged ? enlarged : own ? texture.get() : nullptr;
    // own_copy() does not scale, hence the size test. What it turns down is announced to memory_
    // and drawn by SDL, one copy for each tint pass.
    if (s.w == d.w && s.h == d.h && own_copy(tex, s, d, passes, known, flip)) return;
    sdl_draws(&d);
    for (const Pass& pass : passes) {
        SDL_Color k = to_sdl(pass.color);
        SDL_SetTextureBlendMode(tex, sdl_blend(pass.mode));
        SDL_SetTextureColorMod(tex, k.r, k.g, k.b);
        SDL_SetTextureAlphaMod(tex, k.a);
        SDL_RenderCopyEx(renderer_, tex, &s, &d, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
}

// Batches a picture as two triangles, with the corners in the order top left, top right, bottom
// right, bottom left. Flips swap the texture coordinates and leave the corners alone. Coordinates
// are shares of the texture: pixel 32 of 128 is 0.25.
void Canvas::textured_quad(SDL_Texture* tex, Vec2 tex_size, Rect2 src,
                           const std::array<Vec2, 4>& screen, Color c, bool flip_h, bool flip_v,
                           bool cover) {
    float u0 = src.position.x / tex_size.x, u1 = src.end().x / tex_size.x;
    float v0 = src.position.y / tex_size.y, v1 = src.end().y / tex_size.y;
    if (flip_h) std::swap(u0, u1);
    if (flip_v) std::swap(v0, v1);
    const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    static constexpr int QUAD[6] = {0, 1, 2, 0, 2, 3};
    bool first = true;
    for (const Pass& pass : tint_passes(c, blend_)) {
        SDL_Color k = to_sdl(pass.color);
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = vertex(screen[i], k, uv[i]);
        // Only the first pass may replace what is behind. The additive passes of a tint above 1
        // build on it, and replacing again would wipe it out.
        batch(tex, first && cover ? BlendMode::REPLACE : pass.mode, v, 4, QUAD, 6);
        first = false;
    }
}

// The corners may be placed freely, and the picture is split along the diagonal from corner 0 to
// corner 2. Each half is mapped by itself, so a shape that is not a parallelogram shows a bend
// along that line.
void Canvas::draw_texture_quad(const TextureRegion& region, const std::array<Vec2, 4>& corners,
                               Color tint) {
    if (!region.valid() || clipped_out()) return;
    Color c = final_color(tint);
    if (c.a <= 0.0f) return;
    std::array<Vec2, 4> screen;
    for (int i = 0; i < 4; ++i) screen[i] = to_screen(corners[i]);
    textured_quad(source(*region.texture), region.texture->size(), region.src, screen, c, false,
                  false);
}

void Canvas::draw_nine_slice(const TextureRegion& region, Rect2 dst, Margins m, Color tint) {
    if (!region.valid()) return;
    Vec2 s = region.src.size;
    // Margins that do not fit the picture are cut, with left and top served first: 8 and 6 on a
    // picture 10 wide become 8 and 2.
    float l = std::clamp(m.left, 0.0f, s.x), r = std::clamp(m.right, 0.0f, s.x - l);
    float t = std::clamp(m.top, 0.0f, s.y), b = std::clamp(m.bottom, 0.0f, s.y - t);
    // A box too small for both borders shrinks them in proportion. Borders of 8 and 8 in a width
    // of 12 give 0.75, so each is drawn 6 wide and the middle column has no room left.
    float fx = (l + r > dst.size.x && l + r > 0.0f) ? dst.size.x / (l + r) : 1.0f;
    float fy = (t + b > dst.size.y && t + b > 0.0f) ? dst.size.y / (t + b) : 1.0f;
    const float sx[4] = {0, l, s.x - r, s.x}, sy[4] = {0, t, s.y - b, s.y};
    const float dx[4] = {dst.position.x, dst.position.x + l * fx, dst.end().x - r * fx,
                         dst.end().x};
    const float dy[4] = {dst.position.y, dst.position.y + t * fy, dst.end().y - b * fy,
                         dst.end().y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect2 src(region.src.position + Vec2{sx[col], sy[row]},
                      Vec2{sx[col + 1] - sx[col], sy[row + 1] - sy[row]});
            Rect2 out(dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]);
            // Drops slices without area, such as those of a zero margin or a middle that was
            // squeezed out.
            if (out.size.x <= 0.0f || out.size.y <= 0.0f) continue;
            draw_region(region, src, out, tint, false, false);
        }
}

// A nine-slice with two margins set to 0: the rows or columns belonging to those have no area and
// are skipped, which leaves three pieces in a line.
void Canvas::draw_three_slice(const TextureRegion& region, Rect2 dst, float start, float end,
                              Color tint, bool vertical) {
    if (vertical)
        draw_nine_slice(region, dst, Margins{0, start, 0, end}, tint);
    else
        draw_nine_slice(region, dst, Margins{start, 0, end, 0}, tint);
}

// Stretches the texture over the whole target; transform and silhouette play no part. There is a
// single pass, without the extra ones tint_passes() makes. The direct copy needs a texture of
// exactly the target's size, as own_copy() does not scale.
void Canvas::draw_fullscreen(const Texture& texture, BlendMode mode, Color tint) {
    flush_batch();
    const Pass pass[1] = {{tint * modulate_, mode}};
    const SDL_Rect whole{0, 0, texture.width(), texture.height()};
    if (whole.w == memory_.width() && whole.h == memory_.height() &&
        own_copy(texture.sdl(), whole, whole, pass))
        return;
    sdl_draws();
    SDL_Color k = to_sdl(tint * modulate_);
    SDL_SetTextureBlendMode(texture.sdl(), sdl_blend(mode));
    SDL_SetTextureColorMod(texture.sdl(), k.r, k.g, k.b);
    SDL_SetTextureAlphaMod(texture.sdl(), k.a);
    SDL_RenderCopy(renderer_, texture.sdl(), nullptr, nullptr);
}

// --- shapes

std::vector<Canvas::ScreenPoint> Canvas::to_screen_points(const std::vector<Vec2>& local,
                                                          SDL_Color c) const {
    std::vector<ScreenPoint> out;
    out.reserve(local.size());
    for (Vec2 p : local) out.push_back({to_screen(p), c});
    return out;
}

// Takes points already on the screen, with their final colours, and adds them to the untextured
// batch under the current blend mode.
void Canvas::fill_triangles(const std::vector<ScreenPoint>& pts, const std::vector<int>& idx) {
    if (idx.empty()) return;
    std::vector<SDL_Vertex> verts;
    verts.reserve(pts.size());
    for (const ScreenPoint& p : pts) verts.push_back(vertex(p.pos, p.color));
    batch(nullptr, blend_, verts.data(), static_cast<int>(verts.size()), idx.data(),
          static_cast<int>(idx.size()));
}

// Cuts the outline into a fan from point 0: five points give 0 1 2, 0 2 3 and 0 3 4. This fits
// convex outlines; draw_polygon() triangulates the others. Fewer than three points make no
// triangle.
void Canvas::fill_convex(const std::vector<ScreenPoint>& pts) {
    std::vector<int> idx;
    for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    fill_triangles(pts, idx);
}

// Smooths an outline by laying a band about one pixel wide along it, full colour on the outline
// and clear on the far side. The fill is left as it is. With outward false the band lies inside
// the ring, as the edge of a hole needs.
void Canvas::fringe(const std::vector<ScreenPoint>& in, bool outward) {
    // Points within 0.001 pixel of the one before are dropped, and at the end also those that meet
    // the first. Such an edge has no usable direction for a normal.
    std::vector<ScreenPoint> ring;
    for (const ScreenPoint& p : in)
        if (ring.empty() || (p.pos - ring.back().pos).length_squared() > 1e-6f) ring.push_back(p);
    while (ring.size() > 1 && (ring.front().pos - ring.back().pos).length_squared() <= 1e-6f)
        ring.pop_back();
    size_t n = ring.size();
    if (n < 3) return;
    // Twice the signed area, whose sign tells which way the ring runs. The normals are turned to
    // suit, so callers may pass either direction.
    float area = 0.0f;
    for (size_t i = 0; i < n; ++i) area += ring[i].pos.cross(ring[(i + 1) % n].pos);
    float side = (area >= 0.0f) == outward ? 1.0f : -1.0f;

    std::vector<ScreenPoint> pts;
    pts.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = ring[(i + n - 1) % n].pos, here = ring[i].pos, next = ring[(i + 1) % n].pos;
        Vec2 n0 = edge_normal(prev, here) * side, n1 = edge_normal(here, next) * side;
        Vec2 avg = (n0 + n1).normalized();
        // Dividing by d keeps the band one pixel away from both edges at a corner: at a right
        // angle d is 0.71 and the offset 1.41 long. From a turn of 120 degrees on, where d is 0.5
        // or less, the length stays at 2 so that sharp corners grow no spikes.
        float d = avg.dot(n1);
        Vec2 offset = d > 0.5f ? avg / d : avg * 2.0f;
        SDL_Color clear = ring[i].color;
        clear.a = 0;
        pts.push_back(ring[i]);
        pts.push_back({here + offset, clear});
    }
    std::vector<int> idx;
    idx.reserve(n * 6);
    for (int i = 0; i < static_cast<int>(n); ++i) {
        int j = (i + 1) % static_cast<int>(n);
        // Point i is at 2i and its clear partner at 2i + 1, so the edge from 0 to 1 makes the
        // triangles 0 2 3 and 0 3 1.
        idx.insert(idx.end(), {2 * i, 2 * j, 2 * j + 1, 2 * i, 2 * j + 1, 2 * i + 1});
    }
    fill_triangles(pts, idx);
}

// Fills the space between two lines whose points are paired by index; what the longer one has
// beyond the shorter is ignored. Three pairs make two pieces when open, and a third from the last
// pair back to the first when closed.
void Canvas::strip(const std::vector<ScreenPoint>& a, const std::vector<ScreenPoint>& b,
                   bool closed) {
    size_t n = std::min(a.size(), b.size());
    if (n < 2) return;
    std::vector<ScreenPoint> pts(a.begin(), a.begin() + static_cast<long>(n));
    pts.insert(pts.end(), b.begin(), b.begin() + static_cast<long>(n));
    std::vector<int> idx;
    int m = static_cast<int>(n);
    int edges = closed ? m : m - 1;
    for (int i = 0; i < edges; ++i) {
        int j = (i + 1) % m;
        idx.insert(idx.end(), {i, j, m + j, i, m + j, m + i});
    }
    fill_triangles(pts, idx);
}

// For convex outlines in local coordinates, as the fill is a fan.
void Canvas::fill_shape(const std::vector<Vec2>& local, Color color, bool antialiased) {
    if (local.size() < 3 || clipped_out()) return;
    Color c = final_color(color);
    if (c.a <= 0.0f) return;
    auto pts = to_screen_points(local, to_sdl(c));
    fill_convex(pts);
    if (antialiased) fringe(pts, true);
}

void Canvas::band(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Color color,
                  bool closed, bool antialiased) {
    if (clipped_out()) return;
    Color c = final_color(color);
    if (c.a <= 0.0f) return;
    auto a = to_screen_points(outer, to_sdl(c)), b = to_screen_points(inner, to_sdl(c));
    strip(a, b, closed);
    if (!antialiased) return;
    // A closed band has two separate edges: the outer one fades outward and the inner one into the
    // hole.
    if (closed) {
        fringe(a, true);
        fringe(b, false);
    } else {
        // An open band has a single edge all round. Going along the outer line and back along the
        // inner one makes it a ring, so the two ends are smoothed as well.
        std::vector<ScreenPoint> outline = a;
        outline.insert(outline.end(), b.rbegin(), b.rend());
        fringe(outline, true);
    }
}

void Canvas::draw_rect(Rect2 rect, Color color, bool filled, float width) {
    if (!filled) {
        // The outline lies inside the rectangle and takes at most half of its shorter side.
        float w = std::clamp(width, 0.0f, std::min(rect.size.x, rect.size.y) * 0.5f);
        if (w <= 0.0f) return;
        Vec2 p = rect.position, s = rect.size;
        // The side bars start below the top bar and end above the bottom one, so a see-through
        // colour is not laid twice at the corners. A 100 x 50 box with width 4 gives two bars of
        // 100 x 4 and two of 4 x 42.
        draw_rect({p.x, p.y, s.x, w}, color);
        draw_rect({p.x, p.y + s.y - w, s.x, w}, color);
        draw_rect({p.x, p.y + w, w, s.y - 2 * w}, color);
        draw_rect({p.x + s.x - w, p.y + w, w, s.y - 2 * w}, color);
        return;
    }
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
    std::vector<Vec2> corners = {rect.position,
                                 {rect.end().x, rect.position.y},
                                 rect.end(),
                                 {rect.position.x, rect.end().y}};
    if (!axis_aligned()) {
        fill_shape(corners, color, true);
        return;
    }
    if (clipped_out()) return;
    Color c = final_color(color);
    if (c.a <= 0.0f) return;
    Vec2 p0 = to_screen(rect.position), p1 = to_screen(rect.end());
    // Minimum and maximum put the edges in order under a mirroring transform before they are
    // rounded to whole pixels.
    float x0 = std::round(std::min(p0.x, p1.x)), x1 = std::round(std::max(p0.x, p1.x));
    float y0 = std::round(std::min(p0.y, p1.y)), y1 = std::round(std::max(p0.y, p1.y));
    if (x1 <= x0 || y1 <= y0) return;
    SDL_Color k = to_sdl(c);
    // The software renderer fills a large rectangle far faster than it rasterises triangles.
    if (software_ && (x1 - x0) * (y1 - y0) >= LARGE_FILL_PIXELS) {
        flush_batch();
        const SDL_Rect r{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                         static_cast<int>(y1 - y0)};
        if (own_fill(r, k, blend_)) return;
        sdl_draws(&r);
        SDL_SetRenderDrawBlendMode(renderer_, sdl_blend(blend_));
        SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
        SDL_RenderFillRect(renderer_, &r);
        return;
    }
    // Small fills, and those on an accelerated renderer, join the batch. Their corners are whole
    // pixels, so no fringe is needed.
    fill_convex({{{x0, y0}, k}, {{x1, y0}, k}, {{x1, y1}, k}, {{x0, y1}, k}});
}

void Canvas::draw_rounded_box(Rect2 rect, float radius, Color fill, float border_width,
                              Color border) {
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
    float bw = std::clamp(border_width, 0.0f, std::min(rect.size.x, rect.size.y) * 0.5f);
    bool has_border = bw > 0.0f && border.a > 0.0f;
    // A corner of less than half a screen pixel would not show, so plain rectangles on whole
    // pixels are drawn instead.
    if (radius * screen_scale() < 0.5f) {
        if (fill.a > 0.0f) draw_rect(rect, fill);
        if (has_border) draw_rect(rect, border, false, bw);
        return;
    }
    // The same number of steps serves the outer and inner outline, so that strip() finds their
    // points in pairs.
    int steps = std::clamp(arc_segments(radius * screen_scale(), PI * 0.5f), 2, 32);
    auto outer = rounded_rect_points(rect, radius, steps);
    // Under a border the fill gets no fringe of its own: the border covers that edge and smooths
    // it, and two fringes on one edge would add up.
    if (fill.a > 0.0f) fill_shape(outer, fill, !has_border);
    if (has_border)
        band(outer, rounded_rect_points(rect.grown(-bw), radius - bw, steps), border, true, true);
}

void Canvas::draw_line(Vec2 a, Vec2 b, Color color, float width, bool antialiased) {
    draw_polyline({a, b}, color, width, false, antialiased);
}

// Finds one offset for each point, takes it to either side and fills between the two lines, so
// bends are mitred. The work is done on screen points, which keeps the width even where the
// transform stretches one axis more than the other.
void Canvas::draw_polyline(const std::vector<Vec2>& points, Color color, float width, bool closed,
                           bool antialiased) {
    if (points.size() < 2 || width <= 0.0f || clipped_out()) return;
    Color c = final_color(color);
    if (c.a <= 0.0f) return;
    std::vector<Vec2> screen;
    // Neighbouring points that meet on the screen would make an edge without direction, so only
    // the first is kept.
    for (Vec2 p : points)
        if (screen.empty() || to_screen(p) != screen.back()) screen.push_back(to_screen(p));
    // A closed line that repeats its first point at the end would have such an edge there.
    if (closed && screen.size() > 2 && screen.front() == screen.back()) screen.pop_back();
    size_t n = screen.size();
    if (n < 2) return;
    float half = width * screen_scale() * 0.5f;
    // A straight screen-aligned segment without smoothing snaps to whole pixels.
    if (n == 2 && !antialiased && (screen[0].x == screen[1].x || screen[0].y == screen[1].y)) {
        Vec2 lo{std::min(screen[0].x, screen[1].x), std::min(screen[0].y, screen[1].y)};
        Vec2 hi{std::max(screen[0].x, screen[1].x), std::max(screen[0].y, screen[1].y)};
        // Widens the segment across its direction only: a level line at y 10 with half 1 covers 9
        // to 11, and its ends stay put. The two points differ, so just one of these two lines
        // applies.
        if (lo.x == hi.x) lo.x -= half, hi.x += half;
        if (lo.y == hi.y) lo.y -= half, hi.y += half;
        // The corners are already on the screen and the colour is already modulated, while
        // draw_rect() would apply both again. They are neutral for that one call and restored
        // afterwards.
        Transform2D saved = transform_;
        Color saved_mod = modulate_;
        transform_ = Transform2D();
        modulate_ = Color();
        draw_rect(Rect2(lo, hi - lo), c);
        transform_ = saved;
        modulate_ = saved_mod;
        return;
    }
    SDL_Color k = to_sdl(c);
    std::vector<ScreenPoint> left, right;
    for (size_t i = 0; i < n; ++i) {
        bool has_prev = closed || i > 0, has_next = closed || i + 1 < n;
        Vec2 n0 = has_prev ? edge_normal(screen[(i + n - 1) % n], screen[i]) : Vec2{};
        Vec2 n1 = has_next ? edge_normal(screen[i], screen[(i + 1) % n]) : Vec2{};
        // An end of an open line has one neighbour and uses its normal for both sides, which cuts
        // the line off square.
        if (!has_prev) n0 = n1;
        if (!has_next) n1 = n0;
        Vec2 avg = (n0 + n1).normalized();
        float d = avg.dot(n1);
        // The mitre of fringe() with a higher limit: a right-angled bend reaches 1.41 half-widths,
        // and no bend goes beyond 4.
        Vec2 offset = (d > 0.25f ? avg / d : avg * 4.0f) * half;
        left.push_back({screen[i] + offset, k});
        right.push_back({screen[i] - offset, k});
    }
    strip(left, right, closed);
    if (!antialiased) return;
    if (closed) {
        fringe(left, true);
        fringe(right, false);
    } else {
        // Down one side and back along the other, so the fringe also smooths both ends of the
        // line.
        std::vector<ScreenPoint> outline = left;
        outline.insert(outline.end(), right.rbegin(), right.rend());
        fringe(outline, true);
    }
}

void Canvas::draw_polygon(const std::vector<Vec2>& points, Color color, bool antialiased) {
    draw_polygon(points, std::vector<Color>(points.size(), color), antialiased);
}

void Canvas::draw_polygon(const std::vector<Vec2>& points, const std::vector<Color>& colors,
                          bool antialiased) {
    if (points.size() < 3 || colors.empty() || clipped_out()) return;
    std::vector<ScreenPoint> pts;
    std::vector<Vec2> positions;
    for (size_t i = 0; i < points.size(); ++i) {
        // Colours go by point, and a list that is too short repeats its last one. Alpha is not
        // tested here, as it may differ from point to point.
        Color c = final_color(colors[std::min(i, colors.size() - 1)]);
        pts.push_back({to_screen(points[i]), to_sdl(c)});
        positions.push_back(pts.back().pos);
    }
    // Triangulated from the screen positions, which were filled in step with pts, so the indices
    // fit both. The outline need not be convex.
    fill_triangles(pts, triangulate(positions));
    if (antialiased) fringe(pts, true);
}

void Canvas::draw_polygon_with_holes(const std::vector<Vec2>& outer,
                                     const std::vector<std::vector<Vec2>>& holes, Color color,
                                     bool antialiased) {
    if (outer.size() < 3 || clipped_out()) return;
    Color c = final_color(color);
    if (c.a <= 0.0f) return;
    SDL_Color k = to_sdl(c);
    std::vector<Vec2> screen_outer;
    for (Vec2 p : outer) screen_outer.push_back(to_screen(p));
    std::vector<std::vector<Vec2>> screen_holes;
    for (const auto& hole : holes) {
        screen_holes.emplace_back();
        for (Vec2 p : hole) screen_holes.back().push_back(to_screen(p));
    }
    // The triangulation returns its own list of points, and its indices count into that list
    // rather than into the outer ring or the holes.
    Triangulation tri = triangulate_with_holes(screen_outer, screen_holes);
    std::vector<ScreenPoint> pts;
    for (Vec2 p : tri.points) pts.push_back({p, k});
    fill_triangles(pts, tri.indices);
    if (!antialiased) return;
    auto ring_of = [&](const std::vector<Vec2>& ring) {
        std::vector<ScreenPoint> out;
        for (Vec2 p : ring) out.push_back({p, k});
        return out;
    };
    // Smoothing follows the original rings, outward round the shape and into each hole. fringe()
    // works out the direction of a ring itself and leaves out one with fewer than three distinct
    // points.
    fringe(ring_of(screen_outer), true);
    for (const auto& hole : screen_holes) fringe(ring_of(hole), false);
}

void Canvas::draw_circle(Vec2 center, float radius, Color color, bool filled, float width,
                         bool antialiased) {
    draw_ellipse(center, {radius, radius}, color, filled, width, antialiased);
}

void Canvas::draw_ellipse(Vec2 center, Vec2 radii, Color color, bool filled, float width,
                          bool antialiased) {
    if (radii.x <= 0.0f || radii.y <= 0.0f) return;
    // Taken from the larger radius in screen pixels, so an ellipse that is zoomed in gets more
    // segments.
    int segments = arc_segments(std::max(radii.x, radii.y) * screen_scale(), 2.0f * PI);
    if (filled) {
        auto pts = arc_points(center, radii, 0.0f, 2.0f * PI, segments);
        // The last point of a full turn falls on the first, and the outline closes without it.
        pts.pop_back();
        fill_shape(pts, color, antialiased);
        return;
    }
    // The outline is centred on the radius: radius 10 with width 4 covers 8 to 12. The inner edge
    // stops at 0 when the width is more than the ellipse can hold.
    float half = width * 0.5f;
    Vec2 out_r = radii + Vec2{half, half};
    Vec2 in_r{std::max(radii.x - half, 0.0f), std::max(radii.y - half, 0.0f)};
    auto outer = arc_points(center, out_r, 0.0f, 2.0f * PI, segments);
    auto inner = arc_points(center, in_r, 0.0f, 2.0f * PI, segments);
    outer.pop_back();
    inner.pop_back();
    band(outer, inner, color, true, antialiased);
}

void Canvas::draw_arc(Vec2 center, float radius, float start_angle, float end_angle, float width,
                      Color color, bool antialiased) {
    float sweep = end_angle - start_angle;
    if (width <= 0.0f || radius <= 0.0f || sweep == 0.0f) return;
    // From a full turn on there are no ends left to draw, so it becomes a ring without a seam. The
    // sweep may be negative, hence the absolute value.
    if (std::fabs(sweep) >= 2.0f * PI) {
        draw_ring(center, std::max(radius - width * 0.5f, 0.0f), radius + width * 0.5f, color,
                  antialiased);
        return;
    }
    // Measured at the outer edge, where the segments are longest. Both edges use this count, so
    // their points pair up in strip().
    int segments = arc_segments((radius + width * 0.5f) * screen_scale(), sweep);
    float outer_r = radius + width * 0.5f, inner_r = std::max(radius - width * 0.5f, 0.0f);
    band(arc_points(center, {outer_r, outer_r}, start_angle, end_angle, segments),
         arc_points(center, {inner_r, inner_r}, start_angle, end_angle, segments), color, false,
         antialiased);
}

void Canvas::draw_ring(Vec2 center, float inner_radius, float outer_radius, Color color,
                       bool antialiased) {
    if (outer_radius <= 0.0f || outer_radius <= inner_radius) return;
    // At 0 the inner points all fall on the centre; fringe() merges them into one and adds
    // nothing, so the result is a full disc.
    inner_radius = std::max(inner_radius, 0.0f);
    int segments = arc_segments(outer_radius * screen_scale(), 2.0f * PI);
    auto outer = arc_points(center, {outer_radius, outer_radius}, 0.0f, 2.0f * PI, segments);
    auto inner = arc_points(center, {inner_radius, inner_radius}, 0.0f, 2.0f * PI, segments);
    outer.pop_back();
    inner.pop_back();
    band(outer, inner, color, true, antialiased);
}

// --- text

void Canvas::draw_string(Vec2 pos, std::string_view utf8, const TextStyle& style) {
    // Without a text renderer nothing is drawn, and measure_string() answers with a zero size.
    if (text_ && !utf8.empty() && !clipped_out()) text_->draw_text(*this, pos, utf8, style);
}

Vec2 Canvas::measure_string(std::string_view utf8, const TextStyle& style) {
    return text_ ? text_->measure(utf8, style) : Vec2{};
}

}  // namespace engine
