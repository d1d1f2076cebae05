#pragma once
// A software renderer drawing into a plain surface: no window, pixels read back.

#include <SDL.h>

#include <memory>

#include "engine/render/canvas.h"

namespace engine::test {

class SoftCanvas {
  public:
    SoftCanvas(int w, int h) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        canvas_ = std::make_unique<Canvas>(renderer_);
        canvas_->clear(Color(0, 0, 0, 1));
    }
    ~SoftCanvas() {
        canvas_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SoftCanvas(const SoftCanvas&) = delete;
    SoftCanvas& operator=(const SoftCanvas&) = delete;

    Canvas& canvas() { return *canvas_; }
    Image pixels() { return canvas_->read_pixels(); }
    uint32_t at(int x, int y) { return pixels().get_rgba8(x, y); }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Canvas> canvas_;
};

// A picture with a distinct colour in each quadrant, for flip and crop checks.
inline Image quadrant_image(int w, int h) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool right = x >= w / 2, bottom = y >= h / 2;
            uint32_t c = !right && !bottom  ? 0xff0000ff
                         : right && !bottom ? 0x00ff00ff
                         : !right           ? 0x0000ffff
                                            : 0xffffffff;
            img.set_rgba8(x, y, c);
        }
    return img;
}

}  // namespace engine::test
