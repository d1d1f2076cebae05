#pragma once
// The software renderer's blends on rows of 0xAARRGGBB pixels, worked out as
// SDL 2.26 works them out, to the byte, but several pixels at a time: SDL's
// own loops take one pixel per step, and most of ours (modulated, multiplied,
// filled) go through its generic per-pixel loop. Each function names the SDL
// path it stands in for; tests hold each one against SDL.

#include <cstdint>

namespace engine::pixels {

// A colour modulation, 255 in a channel leaving it as it is.
struct Modulation {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool none() const { return (r & g & b & a) == 255; }
};

// A picture over the target with plain alpha blending (SDL's MMX blit of
// per-pixel alpha: fully clear pixels skipped, fully opaque ones copied).
void blend(uint32_t* dst, const uint32_t* src, int count);
// One 0xAARRGGBB colour blended over `count` pixels as `blend` blends a picture of it.
void blend_solid(uint32_t* dst, int count, uint32_t argb);
// The same with a colour and alpha modulation (SDL's generic modulate-and-blend
// loop, which premultiplies in integer steps of its own).
void blend_modulated(uint32_t* dst, const uint32_t* src, int count, Modulation m);
// A picture multiplying the target's colour (alpha kept), unmodulated.
void multiply(uint32_t* dst, const uint32_t* src, int count);

// `count` pixels set to one colour.
void fill(uint32_t* dst, int count, uint32_t argb);
// One colour over `count` pixels, as SDL fills a rectangle with blending.
void fill_blend(uint32_t* dst, int count, Modulation colour);
// One colour multiplying `count` pixels' colour, as SDL fills with the modulate mode.
void fill_multiply(uint32_t* dst, int count, Modulation colour);

// One pixel of `blend`: the triangle filler's blends go through it.
inline uint32_t blend_pixel(uint32_t dst, uint32_t src) {
    const uint32_t a = src >> 24;
    if (a == 0) return dst;
    if (a == 255) return src;
    const uint32_t keep = 255 - a;
    uint32_t out = (((a * 255) >> 8) + (((dst >> 24) * keep) >> 8)) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t s = (src >> shift) & 0xff, d = (dst >> shift) & 0xff;
        out |= (((s * a) >> 8) + ((d * keep) >> 8)) << shift;
    }
    return out;
}

}  // namespace engine::pixels
