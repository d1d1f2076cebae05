/*
 * Blends, multiplies and fills pixel rows in up to three stages that share one running index:
 * eight pixels at a time where AVX2 is available, then four with SSE2, then one by one. A row of
 * 15 can thus go as 8, 4 and 3. The stages have to agree to the byte, or a pixel's result would
 * depend on its place in the row. Two roundings are in use: `blend` and `blend_solid` shift right
 * by 8, while the other blends and multiplies divide by 255, rounding down.
 */
#include "engine/render/pixel_blends.h"

#include "engine/render/pixel_blends_avx2.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::pixels {

namespace {

// x / 255, rounded down as SDL's integer division rounds, for x up to 255 * 255.
constexpr uint32_t div255(uint32_t x) {
    // Multiplies by 32897 / 2^23, just above 1/255: 254 gives 0, 255 gives 1 and 65025 gives 255.
    // The product for 65025 still fits in 32 bits.
    return (x * 0x8081u) >> 23;
}

constexpr uint32_t channel(uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xffu;
}

// Rounds down after each step, so the order matters: modulate, weight by the modulated alpha, then
// add the kept target. With source alpha 200 and m.a 128, a is 100 and keep 155; a colour of 255
// modulated by 128 gives 128, then 50, and over a target of 200 adds 121 to make 171. The two
// parts are at most a and 255 - a, so no channel carries into the next.
uint32_t blend_modulated_pixel(uint32_t dst, uint32_t src, Modulation m) {
    const uint32_t a = div255(channel(src, 24) * m.a), keep = 255 - a;
    const uint32_t mod[3] = {m.b, m.g, m.r};
    uint32_t out = (a + div255(keep * channel(dst, 24))) << 24;
    for (int i = 0; i < 3; ++i) {
        const uint32_t s = div255(div255(channel(src, i * 8) * mod[i]) * a);
        out |= (s + div255(keep * channel(dst, i * 8))) << (i * 8);
    }
    return out;
}

uint32_t multiply_pixel(uint32_t dst, uint32_t src) {
    uint32_t out = dst & 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8)
        out |= div255(channel(src, shift) * channel(dst, shift)) << shift;
    return out;
}

// The colour is weighted first and added after the target is scaled: 255 at alpha 128 over 100
// gives 128 + 49 = 177.
uint32_t fill_blend_pixel(uint32_t dst, Modulation c) {
    const uint32_t keep = 255 - c.a;
    const uint32_t add[4] = {div255(c.b * c.a), div255(c.g * c.a), div255(c.r * c.a), c.a};
    uint32_t out = 0;
    for (int i = 0; i < 4; ++i) out |= (div255(keep * channel(dst, i * 8)) + add[i]) << (i * 8);
    return out;
}

// c.a plays no part; the target's alpha is kept.
uint32_t fill_multiply_pixel(uint32_t dst, Modulation c) {
    const uint32_t mod[3] = {c.b, c.g, c.r};
    uint32_t out = dst & 0xff000000u;
    for (int i = 0; i < 3; ++i) out |= div255(channel(dst, i * 8) * mod[i]) << (i * 8);
    return out;
}

#if defined(__SSE2__)

// Four pixels at a time, each widened to four 16-bit lanes (B, G, R, A).
__m128i load(const uint32_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
void store(uint32_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}
// The high half of the 16-bit product is a shift by 16, and 7 more make the scalar version's 23.
// The multiply has to be unsigned, as lanes reach 65025.
__m128i div255(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}
// Each pixel's alpha in all four of its lanes.
__m128i alpha_lanes(__m128i wide) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, _MM_SHUFFLE(3, 3, 3, 3)),
                               _MM_SHUFFLE(3, 3, 3, 3));
}
const __m128i ZERO = _mm_setzero_si128();
const __m128i ALL_255 = _mm_set1_epi16(255);
// Or-ed over a pixel's lanes, it makes the alpha lane 255 and leaves the colours alone, since no
// lane exceeds 255.
const __m128i ALPHA_255 = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);

// The MMX blit's arithmetic: colour lanes weighted by alpha, the alpha lane by 255.
__m128i mmx_blend(__m128i s, __m128i d) {
    const __m128i a = alpha_lanes(s);
    const __m128i weight = _mm_or_si128(a, ALPHA_255), keep = _mm_xor_si128(a, ALL_255);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, weight), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d, keep), 8));
}

// The alpha is taken after modulation, so it already includes m.a. A clear source pixel gives back
// the target exactly, as d * 255 / 255 is d; no mask is needed for it.
__m128i modulated_blend(__m128i s, __m128i d, __m128i mod) {
    s = div255(_mm_mullo_epi16(s, mod));
    const __m128i a = alpha_lanes(s);
    s = div255(_mm_mullo_epi16(s, _mm_or_si128(a, ALPHA_255)));
    return _mm_add_epi16(s, div255(_mm_mullo_epi16(d, _mm_xor_si128(a, ALL_255))));
}

// Runs `wide` on two pixels per call and leaves `done` at the first pixel not handled, for the
// scalar loop to go on from. Both rows are loaded before the store, so fills can pass `dst` as
// `src` too.
template <class Wide>
void each_four(uint32_t* dst, const uint32_t* src, int count, int& done, Wide wide) {
    for (; done + 4 <= count; done += 4) {
        const __m128i s = load(src + done), d = load(dst + done);
        const __m128i lo = wide(_mm_unpacklo_epi8(s, ZERO), _mm_unpacklo_epi8(d, ZERO));
        const __m128i hi = wide(_mm_unpackhi_epi8(s, ZERO), _mm_unpackhi_epi8(d, ZERO));
        store(dst + done, _mm_packus_epi16(lo, hi));
    }
}

__m128i lanes_of(Modulation m) {
    // Arguments run from the highest lane down, which puts blue in the lowest, as in a widened
    // pixel.
    return _mm_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
}

#endif

}  // namespace

void blend(uint32_t* dst, const uint32_t* src, int count) {
    int i = avx2::available() ? avx2::blend(dst, src, count) : 0;
#if defined(__SSE2__)
    const __m128i alpha_mask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; i + 4 <= count; i += 4) {
        const __m128i s = load(src + i);
        const __m128i alpha = _mm_and_si128(s, alpha_mask);
        const __m128i clear = _mm_cmpeq_epi32(alpha, ZERO);
        const __m128i opaque = _mm_cmpeq_epi32(alpha, alpha_mask);
        const int clear_bits = _mm_movemask_epi8(clear), opaque_bits = _mm_movemask_epi8(opaque);
        if (clear_bits == 0xffff) continue;
        if (opaque_bits == 0xffff) {
            store(dst + i, s);
            continue;
        }
        const __m128i d = load(dst + i);
        const __m128i mixed =
            _mm_packus_epi16(mmx_blend(_mm_unpacklo_epi8(s, ZERO), _mm_unpacklo_epi8(d, ZERO)),
                             mmx_blend(_mm_unpackhi_epi8(s, ZERO), _mm_unpackhi_epi8(d, ZERO)));
        // In a mixed group, clear pixels keep the target, opaque ones take the source, and the
        // rest take the blend.
        const __m128i partial = _mm_andnot_si128(_mm_or_si128(clear, opaque), mixed);
        store(dst + i, _mm_or_si128(_mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(opaque, s)),
                                    partial));
    }
#endif
    for (; i < count; ++i) dst[i] = blend_pixel(dst[i], src[i]);
}

void blend_solid(uint32_t* dst, int count, uint32_t argb) {
    const uint32_t a = argb >> 24;
    if (a == 0) return;
    // Copied outright because the shift by 8 would darken an opaque colour by one step.
    if (a == 255) {
        fill(dst, count, argb);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    const __m128i s = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(argb)), ZERO);
    each_four(dst, dst, count, i, [&s](__m128i, __m128i d) { return mmx_blend(s, d); });
#endif
    for (; i < count; ++i) dst[i] = blend_pixel(dst[i], argb);
}

void blend_modulated(uint32_t* dst, const uint32_t* src, int count, Modulation m) {
    // One 16-bit lane per channel with blue lowest, the layout `lanes_of` gives each pixel.
    const uint64_t lanes = static_cast<uint64_t>(m.a) << 48 | static_cast<uint64_t>(m.r) << 32 |
                           static_cast<uint64_t>(m.g) << 16 | m.b;
    int i = avx2::available() ? avx2::blend_modulated(dst, src, count, lanes) : 0;
#if defined(__SSE2__)
    const __m128i mod = lanes_of(m);
    const __m128i alpha_mask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; i + 4 <= count; i += 4) {
        const __m128i s = load(src + i);
        // Fully clear pixels leave the target as it was: glyphs are mostly clear.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alpha_mask), ZERO)) == 0xffff)
            continue;
        const __m128i d = load(dst + i);
        store(dst + i,
              _mm_packus_epi16(
                  modulated_blend(_mm_unpacklo_epi8(s, ZERO), _mm_unpacklo_epi8(d, ZERO), mod),
                  modulated_blend(_mm_unpackhi_epi8(s, ZERO), _mm_unpackhi_epi8(d, ZERO), mod)));
    }
#endif
    for (; i < count; ++i) dst[i] = blend_modulated_pixel(dst[i], src[i], m);
}

void multiply(uint32_t* dst, const uint32_t* src, int count) {
    int i = avx2::available() ? avx2::multiply(dst, src, count) : 0;
#if defined(__SSE2__)
    each_four(dst, src, count, i, [](__m128i s, __m128i d) {
        // The source's alpha lane becomes 255, so the target's alpha is multiplied by 255 / 255
        // and survives.
        return div255(_mm_mullo_epi16(d, _mm_or_si128(s, ALPHA_255)));
    });
#endif
    for (; i < count; ++i) dst[i] = multiply_pixel(dst[i], src[i]);
}

void fill(uint32_t* dst, int count, uint32_t argb) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i colour = _mm_set1_epi32(static_cast<int>(argb));
    for (; i + 4 <= count; i += 4) store(dst + i, colour);
#endif
    for (; i < count; ++i) dst[i] = argb;
}

void fill_blend(uint32_t* dst, int count, Modulation c) {
    // Weighted once, as it is the same for the whole row. The scalar tail still gets the plain
    // `c`, because `fill_blend_pixel` does its own weighting.
    const Modulation premultiplied{static_cast<uint8_t>(div255(c.r * c.a)),
                                   static_cast<uint8_t>(div255(c.g * c.a)),
                                   static_cast<uint8_t>(div255(c.b * c.a)), c.a};
    const uint64_t lanes = static_cast<uint64_t>(premultiplied.a) << 48 |
                           static_cast<uint64_t>(premultiplied.r) << 32 |
                           static_cast<uint64_t>(premultiplied.g) << 16 | premultiplied.b;
    int i = avx2::available()
                ? avx2::fill_blend(dst, count, lanes, static_cast<uint16_t>(255 - c.a))
                : 0;
#if defined(__SSE2__)
    const __m128i add = lanes_of(premultiplied), keep = _mm_set1_epi16(255 - c.a);
    each_four(dst, dst, count, i, [&](__m128i, __m128i d) {
        return _mm_add_epi16(div255(_mm_mullo_epi16(d, keep)), add);
    });
#endif
    for (; i < count; ++i) dst[i] = fill_blend_pixel(dst[i], c);
}

void fill_multiply(uint32_t* dst, int count, Modulation c) {
    int i = 0;
#if defined(__SSE2__)
    // Alpha 255 here keeps the target's alpha, matching the scalar tail, which ignores c.a.
    const __m128i mod = lanes_of(Modulation{c.r, c.g, c.b, 255});
    each_four(dst, dst, count, i,
              [&mod](__m128i, __m128i d) { return div255(_mm_mullo_epi16(d, mod)); });
#endif
    for (; i < count; ++i) dst[i] = fill_multiply_pixel(dst[i], c);
}

}  // namespace engine::pixels
