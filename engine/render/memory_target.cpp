/*
 * Keeps a render target's pixels both in memory and in its SDL texture, copying across just the
 * rectangle one side drew and the other lacks. To draw here, a caller takes `pixels`, writes, then
 * reports the area through `drew`; SDL's draws are announced through `before_sdl_draws`, which
 * uploads the pending part first. A whole-target colour can wait in `cleared_` until `settle`
 * writes it.
 */
#include "engine/render/memory_target.h"

#include <algorithm>

#include "engine/render/pixel_blends.h"

namespace engine {

void MemoryTarget::bind(SDL_Renderer* renderer, SDL_Texture* target) {
    renderer_ = renderer;
    target_ = target;
    width_ = height_ = 0;
    Uint32 format = 0;
    if (target && (SDL_QueryTexture(target, &format, nullptr, &width_, &height_) != 0 ||
                   format != SDL_PIXELFORMAT_ARGB8888)) {
        target_ = nullptr;
        width_ = height_ = 0;
    }
    // Copies to and from SDL's surfaces run several times slower from an address
    // off their alignment.
    constexpr size_t ALIGN = 64 / sizeof(uint32_t);
    storage_.assign(static_cast<size_t>(width_) * height_ + ALIGN, 0);
    const auto address = reinterpret_cast<uintptr_t>(storage_.data());
    // Skips to the next 64-byte boundary: an address 4 pixels past one moves on by 12, and one
    // already on it by 0, thanks to the outer remainder. The 16 spare pixels of storage leave room
    // for this.
    pixels_ = storage_.data() + (ALIGN - address / sizeof(uint32_t) % ALIGN) % ALIGN;
    ours_ = SDL_Rect{0, 0, 0, 0};
    // The texture's present content counts as SDL's, so the first `pixels` reads it in.
    theirs_ = SDL_Rect{0, 0, width_, height_};
    cleared_.reset();
}

// Grows `into` to the box around both. The box can take in pixels neither rect covers, so each
// side has to catch up with the other before it draws.
void MemoryTarget::unite(SDL_Rect& into, const SDL_Rect& rect) {
    if (rect.w <= 0 || rect.h <= 0) return;
    if (into.w <= 0 || into.h <= 0) {
        into = rect;
        return;
    }
    SDL_UnionRect(&into, &rect, &into);
}

bool MemoryTarget::covers_whole(const SDL_Rect& rect) const {
    return rect.x <= 0 && rect.y <= 0 && rect.x + rect.w >= width_ && rect.y + rect.h >= height_;
}

void MemoryTarget::settle() {
    if (!cleared_) return;
    pixels::fill(pixels_, width_ * height_, *cleared_);
    cleared_.reset();
}

uint32_t* MemoryTarget::pixels() {
    if (!target_) return nullptr;
    settle();
    if (theirs_.w > 0 && theirs_.h > 0) {
        // Reading the bound target runs SDL's queued draws first.
        SDL_Texture* bound = SDL_GetRenderTarget(renderer_);
        if (bound != target_) SDL_SetRenderTarget(renderer_, target_);
        SDL_RenderReadPixels(renderer_, &theirs_, SDL_PIXELFORMAT_ARGB8888,
                             pixels_ + static_cast<size_t>(theirs_.y) * width_ + theirs_.x,
                             width_ * 4);
        if (bound != target_) SDL_SetRenderTarget(renderer_, bound);
        theirs_ = SDL_Rect{0, 0, 0, 0};
    }
    return pixels_;
}

void MemoryTarget::drew(const SDL_Rect& rect) {
    SDL_Rect cut;
    const SDL_Rect whole{0, 0, width_, height_};
    if (SDL_IntersectRect(&rect, &whole, &cut) == SDL_TRUE) unite(ours_, cut);
}

void MemoryTarget::clear(uint32_t argb) {
    paint_whole(argb);
    settle();
}

void MemoryTarget::paint_whole(uint32_t argb) {
    if (!target_) return;
    // Draws SDL still holds would land after the clear.
    SDL_RenderFlush(renderer_);
    cleared_ = argb;
    // A read-back left pending would run after the fill and bring the old picture back over it.
    theirs_ = SDL_Rect{0, 0, 0, 0};
    ours_ = SDL_Rect{0, 0, width_, height_};
}

// Has to come before `pixels`, which would settle the waiting colour and lose the saving. A rect
// short of the whole target keeps the colour, since the uncovered part still needs it.
void MemoryTarget::overwriting(const SDL_Rect& rect) {
    if (covers_whole(rect)) cleared_.reset();
}

void MemoryTarget::before_sdl_draws(const SDL_Rect* rect) {
    if (!target_) return;
    hand_over();
    const SDL_Rect whole{0, 0, width_, height_};
    SDL_Rect cut = whole;
    if (rect && SDL_IntersectRect(rect, &whole, &cut) != SDL_TRUE) return;
    unite(theirs_, cut);
}

void MemoryTarget::hand_over() {
    if (!target_ || ours_.w <= 0 || ours_.h <= 0) return;
    settle();
    // What SDL drew before is older than what was drawn here.
    SDL_RenderFlush(renderer_);
    SDL_UpdateTexture(target_, &ours_, pixels_ + static_cast<size_t>(ours_.y) * width_ + ours_.x,
                      width_ * 4);
    ours_ = SDL_Rect{0, 0, 0, 0};
}

}  // namespace engine
