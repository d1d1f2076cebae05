#pragma once
// The canvas's own target held in memory as well, for the software renderer:
// SDL gives no pointer to a target texture's pixels, and the canvas's own
// blits (see pixel_blends.h) need one. Whichever side drew last owns a part:
// before SDL draws on the target, what was drawn here is handed over; before
// drawing here again, what SDL drew is read back. A frame drawn here
// throughout costs one hand-over, when the frame's owner flushes.

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class MemoryTarget {
  public:
    // The target texture to keep in step with (null: none, and `pixels` gives null).
    void bind(SDL_Renderer* renderer, SDL_Texture* target);
    bool bound() const { return target_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    int pitch() const { return width_; }  // in pixels

    // The pixels to draw on here, with everything SDL drew read back first.
    uint32_t* pixels();
    // `rect` (target pixels) was drawn on here.
    void drew(const SDL_Rect& rect);
    // The whole target set to one 0xAARRGGBB colour, as SDL clears it.
    void clear(uint32_t argb);
    // The same, with the pixels set only when next read or handed over, so that a picture
    // drawn over the whole target first costs the colour nothing. (A clear is set at once:
    // the previous frame has just read the pixels, so the fill runs from the cache.)
    void paint_whole(uint32_t argb);
    // `rect` is about to be drawn over without reading what is there (an opaque copy).
    void overwriting(const SDL_Rect& rect);

    // SDL is about to draw on the target, within `rect` when given.
    void before_sdl_draws(const SDL_Rect* rect = nullptr);
    // Hands what was drawn here to the texture.
    void hand_over();

  private:
    static void unite(SDL_Rect& into, const SDL_Rect& rect);
    bool covers_whole(const SDL_Rect& rect) const;
    // Sets the pixels to the colour `paint_whole` left waiting.
    void settle();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> storage_;
    uint32_t* pixels_ = nullptr;       // in `storage_`, on a 64-byte boundary
    SDL_Rect ours_{0, 0, 0, 0};        // drawn here, not yet in the texture
    SDL_Rect theirs_{0, 0, 0, 0};      // drawn by SDL, not yet read back
    std::optional<uint32_t> cleared_;  // the whole target's colour, not yet in `storage_`
};

}  // namespace engine
