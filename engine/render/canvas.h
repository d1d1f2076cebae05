#pragma once
// Immediate drawing on an SDL renderer: sprites with nearest filtering,
// shapes and text, under the current item's transform and inherited modulate.
//
// Untextured shapes are gathered into one geometry batch and sent together;
// any other kind of draw, a clip change or a target change sends the batch
// first, so paint order always holds.
//
// On the software renderer, pictures drawn at whole scales come from copies
// enlarged ahead (see ScaledCopies), and what is drawn on the canvas's own
// target is worked out in memory where SDL's software loops are slow (see
// MemoryTarget, pixel_blends.h and software_triangles.h), pixel for pixel as
// SDL would draw it.
//
// Tints above 1 brighten: the picture is drawn once with the tint capped at
// 1, then again additively with the excess (each pass adds up to 1 more).

#include <SDL.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/memory_target.h"
#include "engine/render/scaled_copies.h"
#include "engine/render/text_backend.h"
#include "engine/render/texture.h"

namespace engine {

enum class BlendMode {
    MIX,       // ordinary alpha blending
    ADD,       // light: adds colour times alpha
    MULTIPLY,  // darkens the target by the colour (alpha ignored)
    REPLACE,   // writes colour and alpha as they are
};

struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class Canvas {
  public:
    // Draws into `target` (the logical canvas), or into the renderer's own
    // output when it is null.
    explicit Canvas(SDL_Renderer* renderer, SDL_Texture* target = nullptr);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // SDL's software renderer: scaling and some blends cost it far more than a GPU.
    bool is_software() const { return software_; }
    Vec2 size() const;  // of the current target

    // --- state
    void set_transform(const Transform2D& t) { transform_ = t; }
    const Transform2D& transform() const { return transform_; }
    void set_modulate(Color c) { modulate_ = c; }
    Color modulate() const { return modulate_; }
    void set_blend_mode(BlendMode mode) { blend_ = mode; }
    BlendMode blend_mode() const { return blend_; }
    // While set, everything draws in this one colour with its own coverage
    // (alpha): the light map's masks are painted this way.
    void set_silhouette(std::optional<Color> color);
    const std::optional<Color>& silhouette() const { return silhouette_; }
    // On (the default), the software renderer draws what it can on the canvas's
    // own target in memory; off, everything goes through SDL. The pictures are
    // the same either way: tests hold one against the other.
    void set_own_blits(bool on);
    void set_text_backend(TextBackend* backend) { text_ = backend; }
    TextBackend* text_backend() const { return text_; }

    // Clip rectangles are in the current transform (their screen bounding box
    // is used) and nest: each one is cut by the one outside it.
    void push_clip(Rect2 rect);
    void pop_clip();

    // --- textures and targets
    std::shared_ptr<Texture> create_texture(const Image& image);
    bool update_texture(Texture& texture, int x, int y, const Image& image);
    std::shared_ptr<Texture> create_target(int width, int height);
    // A texture whose pixels the program writes each frame (ARGB8888).
    std::shared_ptr<Texture> create_streaming(int width, int height);
    // Hands `write` the texture's pixels (0xAARRGGBB, `pitch` pixels a row); false when
    // the texture cannot be written.
    bool write_pixels(Texture& texture,
                      const std::function<void(uint32_t* pixels, int pitch)>& write);
    void set_target(Texture* target);  // null: back to the canvas's own target
    // What `paint` draws on a clear picture of that size, with a fresh state (no
    // transform, tint, blend or clip), in straight alpha like a loaded picture; the
    // state and the target are put back as they were. For a drawing kept as a picture
    // between frames. Empty when no target can be made.
    Image paint_image(int width, int height, const std::function<void()>& paint);
    // The canvas's own target changes (the logical canvas turned to portrait);
    // textures made through this canvas stay valid.
    void set_main_target(SDL_Texture* target);
    Texture* target() const { return target_override_; }
    SDL_Texture* main_target() const { return main_target_; }
    // Pixels of the main target per logical unit: above 1 when the frame is drawn at
    // the window's own resolution (the tree renderer scales its view by it, and text
    // is rasterised at it); 1 for the logical canvas.
    void set_output_scale(float scale) { output_scale_ = scale; }
    float output_scale() const { return output_scale_; }

    void clear(Color color);
    // Sends what is batched and hands what was drawn in memory to the target;
    // the frame's owner calls it before presenting or reading the target.
    void flush();
    // Sends what is batched on to the GPU without waiting, so a software GL
    // (which draws only what it was handed) draws it on its threads while the
    // rest of the frame is built. Only a flush elsewhere.
    void submit();
    Image read_pixels();

    // --- pictures
    void draw_texture(const TextureRegion& region, Vec2 pos, Color tint = {}, bool flip_h = false,
                      bool flip_v = false);
    void draw_texture_rect(const TextureRegion& region, Rect2 dst, Color tint = {},
                           bool flip_h = false, bool flip_v = false);
    // Corners: top-left, top-right, bottom-right, bottom-left.
    void draw_texture_quad(const TextureRegion& region, const std::array<Vec2, 4>& corners,
                           Color tint = {});
    // Margins are in the picture's pixels; the corners keep their size and the
    // middle stretches (corners shrink evenly when `dst` is too small).
    void draw_nine_slice(const TextureRegion& region, Rect2 dst, Margins margins, Color tint = {});
    void draw_three_slice(const TextureRegion& region, Rect2 dst, float start, float end,
                          Color tint = {}, bool vertical = false);
    // The whole texture over the whole target, ignoring the transform.
    void draw_fullscreen(const Texture& texture, BlendMode mode, Color tint = {});

    // --- shapes
    void draw_rect(Rect2 rect, Color color, bool filled = true, float width = 1.0f);
    void draw_rounded_box(Rect2 rect, float radius, Color fill, float border_width = 0.0f,
                          Color border = {0, 0, 0, 0});
    void draw_line(Vec2 a, Vec2 b, Color color, float width = 1.0f, bool antialiased = false);
    void draw_polyline(const std::vector<Vec2>& points, Color color, float width = 1.0f,
                       bool closed = false, bool antialiased = false);
    void draw_polygon(const std::vector<Vec2>& points, Color color, bool antialiased = true);
    void draw_polygon(const std::vector<Vec2>& points, const std::vector<Color>& colors,
                      bool antialiased = true);
    void draw_polygon_with_holes(const std::vector<Vec2>& outer,
                                 const std::vector<std::vector<Vec2>>& holes, Color color,
                                 bool antialiased = true);
    void draw_circle(Vec2 center, float radius, Color color, bool filled = true, float width = 1.0f,
                     bool antialiased = true);
    void draw_ellipse(Vec2 center, Vec2 radii, Color color, bool filled = true, float width = 1.0f,
                      bool antialiased = true);
    // Angles in radians; positive turns clockwise on screen (y down).
    void draw_arc(Vec2 center, float radius, float start_angle, float end_angle, float width,
                  Color color, bool antialiased = true);
    void draw_ring(Vec2 center, float inner_radius, float outer_radius, Color color,
                   bool antialiased = true);

    // --- text, through the installed text backend (nothing without one)
    void draw_string(Vec2 pos, std::string_view utf8, const TextStyle& style);
    Vec2 measure_string(std::string_view utf8, const TextStyle& style);

  private:
    struct ScreenPoint {
        Vec2 pos;
        SDL_Color color;
    };

    SDL_Color to_sdl(Color c) const;
    Color final_color(Color c) const {
        c = c * modulate_;
        return silhouette_ ? Color(silhouette_->r, silhouette_->g, silhouette_->b, c.a) : c;
    }
    SDL_Texture* source(Texture& texture);
    bool clipped_out() const { return !clip_stack_.empty() && clip_stack_.back().w <= 0; }
    bool axis_aligned() const { return transform_.x.y == 0.0f && transform_.y.x == 0.0f; }
    Vec2 to_screen(Vec2 p) const { return transform_.xform(p); }
    float screen_scale() const;

    void draw_region(const TextureRegion& region, Rect2 src, Rect2 dst, Color tint, bool flip_h,
                     bool flip_v);
    void copy_aligned(const std::shared_ptr<Texture>& texture, Rect2 src, Rect2 dst, Color c,
                      bool flip_h, bool flip_v);
    const Texture* scaled_copy(const std::shared_ptr<Texture>& texture, const SDL_Rect& src,
                               const SDL_Rect& dst);
    // Draws `paint` into `target` from a clear start, then returns to the current target.
    void paint_into(Texture& target, const std::function<void()>& paint);
    void textured_quad(SDL_Texture* tex, Vec2 tex_size, Rect2 src,
                       const std::array<Vec2, 4>& screen, Color c, bool flip_h, bool flip_v,
                       bool cover = false);

    void batch(SDL_Texture* tex, BlendMode mode, const SDL_Vertex* verts, int vcount,
               const int* idx, int icount);
    // Sends what is batched (paint order), keeping what was drawn in memory there.
    void flush_batch();
    void send_batch();
    void send_triangles(int first_index, int index_count);
    void fill_triangles(const std::vector<ScreenPoint>& pts, const std::vector<int>& idx);
    void fill_convex(const std::vector<ScreenPoint>& pts);
    void fringe(const std::vector<ScreenPoint>& ring, bool outward);
    void strip(const std::vector<ScreenPoint>& a, const std::vector<ScreenPoint>& b, bool closed);
    void fill_shape(const std::vector<Vec2>& local, Color c, bool antialiased);
    void band(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, Color c, bool closed,
              bool antialiased);
    std::vector<ScreenPoint> to_screen_points(const std::vector<Vec2>& local, SDL_Color c) const;
    void apply_clip();

    // The canvas's own target in memory, when the software renderer draws there
    // now; null otherwise.
    // Whether the canvas draws on its main target in memory (see MemoryTarget).
    bool owns_target() const;
    uint32_t* own_pixels();
    SDL_Rect own_clip() const;
    // SDL is about to draw on the current target, within `rect` when given.
    void sdl_draws(const SDL_Rect* rect = nullptr);
    // `src` of `tex` (the same size as `dst`) drawn in memory pass by pass;
    // false, with nothing drawn, when a pass or the texture needs SDL. `known`
    // is the texture's own record, when at hand (its opaque parts and ink). `flip`
    // takes SDL's flip bits; a flipped copy is drawn in memory when it blends (MIX).
    template <class PassList>
    bool own_copy(SDL_Texture* tex, const SDL_Rect& src, const SDL_Rect& dst,
                  const PassList& passes, const Texture* known = nullptr, int flip = 0);
    bool own_fill(const SDL_Rect& rect, SDL_Color colour, BlendMode mode);
    bool own_triangles();
    // The batch's vertices' bounding box in whole pixels, with a margin.
    SDL_Rect batch_reach() const;

    SDL_Renderer* renderer_;
    SDL_Texture* main_target_;
    Texture* target_override_ = nullptr;
    Transform2D transform_;
    Color modulate_;
    BlendMode blend_ = BlendMode::MIX;
    TextBackend* text_ = nullptr;
    std::optional<Color> silhouette_;
    std::vector<SDL_Rect> clip_stack_;

    std::vector<SDL_Vertex> batch_verts_;
    std::vector<int> batch_indices_;
    std::vector<int> sent_indices_;  // one draw's part of the batch, from its first vertex
    SDL_Texture* batch_texture_ = nullptr;
    BlendMode batch_blend_ = BlendMode::MIX;

    float output_scale_ = 1.0f;
    bool software_ = false;
    bool own_blits_ = true;
    void (*gl_flush_)() = nullptr;  // glFlush on an OpenGL renderer
    ScaledCopies scaled_;
    MemoryTarget memory_;
};

}  // namespace engine
