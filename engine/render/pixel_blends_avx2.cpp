/*
 * Handles the leading multiple of eight pixels of a row and returns the index where the caller's
 * narrower loops take over. Each row function widens pixels to 16-bit lanes, does the sums and
 * packs them back to bytes. The rounding has to stay equal to the SSE2 and scalar code in
 * pixel_blends.cpp, or a visible step could appear where one loop hands over to the next. Built
 * without AVX2, it reports itself unavailable and its row functions handle no pixels.
 */
#include "engine/render/pixel_blends_avx2.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace engine::pixels::avx2 {

#if defined(__AVX2__)

namespace {

__m256i load(const uint32_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
void store(uint32_t* p, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}
// Exact for lanes up to 65025, the largest product of two bytes; the cast to short only carries
// the bit pattern.
__m256i div255(__m256i x) {
    return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))),
                             7);
}
// Both shuffles work within each 128-bit half, and a half holds two widened pixels, so each pixel
// gets its own alpha.
__m256i alpha_lanes(__m256i wide) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(wide, _MM_SHUFFLE(3, 3, 3, 3)),
                                  _MM_SHUFFLE(3, 3, 3, 3));
}
const __m256i ZERO = _mm256_setzero_si256();
const __m256i ALL_255 = _mm256_set1_epi16(255);
// 255 in bits 48 to 55 of each 64-bit pixel, which is the alpha lane.
const __m256i ALPHA_255 = _mm256_set1_epi64x(0x00ff000000000000ll);
const __m256i ALPHA_MASK = _mm256_set1_epi32(static_cast<int>(0xff000000u));

// Inexact at the ends: alpha 0 would turn a target of 255 into 254, and alpha 255 would do the
// same to the source. `blend` masks both cases out.
__m256i mmx_blend(__m256i s, __m256i d) {
    const __m256i a = alpha_lanes(s);
    const __m256i weight = _mm256_or_si256(a, ALPHA_255), keep = _mm256_xor_si256(a, ALL_255);
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, weight), 8),
                            _mm256_srli_epi16(_mm256_mullo_epi16(d, keep), 8));
}

__m256i modulated_blend(__m256i s, __m256i d, __m256i mod) {
    s = div255(_mm256_mullo_epi16(s, mod));
    const __m256i a = alpha_lanes(s);
    // The alpha lane is multiplied by 255 and divided by it again, so it stays the modulated alpha
    // while the colours are weighted.
    s = div255(_mm256_mullo_epi16(s, _mm256_or_si256(a, ALPHA_255)));
    return _mm256_add_epi16(s, div255(_mm256_mullo_epi16(d, _mm256_xor_si256(a, ALL_255))));
}

}  // namespace

// To be asked before calling the row functions, whose instructions a processor without AVX2 can't
// run. The answer is worked out once and kept.
bool available() {
    static const bool runs = __builtin_cpu_supports("avx2");
    return runs;
}

int blend(uint32_t* dst, const uint32_t* src, int count) {
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = load(src + i);
        const __m256i alpha = _mm256_and_si256(s, ALPHA_MASK);
        const __m256i clear = _mm256_cmpeq_epi32(alpha, ZERO);
        const __m256i opaque = _mm256_cmpeq_epi32(alpha, ALPHA_MASK);
        const unsigned clear_bits = static_cast<unsigned>(_mm256_movemask_epi8(clear));
        const unsigned opaque_bits = static_cast<unsigned>(_mm256_movemask_epi8(opaque));
        // The compare sets all four bytes of a clear pixel, so 32 set bits mean eight clear pixels
        // and the target needs neither reading nor writing.
        if (clear_bits == 0xffffffffu) continue;
        if (opaque_bits == 0xffffffffu) {
            store(dst + i, s);
            continue;
        }
        const __m256i d = load(dst + i);
        // Unpacking takes pixels 0, 1, 4, 5 into the low part and 2, 3, 6, 7 into the high one.
        // Packing also works per 128-bit half, which puts them back in order without a permute.
        const __m256i mixed = _mm256_packus_epi16(
            mmx_blend(_mm256_unpacklo_epi8(s, ZERO), _mm256_unpacklo_epi8(d, ZERO)),
            mmx_blend(_mm256_unpackhi_epi8(s, ZERO), _mm256_unpackhi_epi8(d, ZERO)));
        const __m256i partial = _mm256_andnot_si256(_mm256_or_si256(clear, opaque), mixed);
        store(dst + i, _mm256_or_si256(
                           _mm256_or_si256(_mm256_and_si256(clear, d), _mm256_and_si256(opaque, s)),
                           partial));
    }
    return i;
}

int blend_modulated(uint32_t* dst, const uint32_t* src, int count, uint64_t modulation_lanes) {
    // Four copies of the 64-bit pattern, one for each widened pixel in a register.
    const __m256i mod = _mm256_set1_epi64x(static_cast<long long>(modulation_lanes));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = load(src + i);
        // Just a short cut: a clear pixel in a mixed group also comes out of `modulated_blend`
        // unchanged.
        if (static_cast<unsigned>(_mm256_movemask_epi8(
                _mm256_cmpeq_epi32(_mm256_and_si256(s, ALPHA_MASK), ZERO))) == 0xffffffffu)
            continue;
        const __m256i d = load(dst + i);
        store(dst + i, _mm256_packus_epi16(modulated_blend(_mm256_unpacklo_epi8(s, ZERO),
                                                           _mm256_unpacklo_epi8(d, ZERO), mod),
                                           modulated_blend(_mm256_unpackhi_epi8(s, ZERO),
                                                           _mm256_unpackhi_epi8(d, ZERO), mod)));
    }
    return i;
}

int multiply(uint32_t* dst, const uint32_t* src, int count) {
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i s = load(src + i), d = load(dst + i);
        // With the source's alpha forced to 255, the target's alpha comes through unchanged.
        const __m256i lo =
            div255(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, ZERO),
                                      _mm256_or_si256(_mm256_unpacklo_epi8(s, ZERO), ALPHA_255)));
        const __m256i hi =
            div255(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, ZERO),
                                      _mm256_or_si256(_mm256_unpackhi_epi8(s, ZERO), ALPHA_255)));
        store(dst + i, _mm256_packus_epi16(lo, hi));
    }
    return i;
}

// `keep` is 255 less the colour's alpha, and `add_lanes` is already weighted by that alpha, so a
// sum stays within 255: keep 127 and an added 128 over a target of 255 give 127 + 128 = 255.
int fill_blend(uint32_t* dst, int count, uint64_t add_lanes, uint16_t keep) {
    const __m256i add = _mm256_set1_epi64x(static_cast<long long>(add_lanes));
    const __m256i kept = _mm256_set1_epi16(static_cast<short>(keep));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i d = load(dst + i);
        const __m256i lo =
            _mm256_add_epi16(div255(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, ZERO), kept)), add);
        const __m256i hi =
            _mm256_add_epi16(div255(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, ZERO), kept)), add);
        store(dst + i, _mm256_packus_epi16(lo, hi));
    }
    return i;
}

#else

bool available() {
    return false;
}
// Zero pixels done, so a caller's own loops start from the beginning of the row.
int blend(uint32_t*, const uint32_t*, int) {
    return 0;
}
int blend_modulated(uint32_t*, const uint32_t*, int, uint64_t) {
    return 0;
}
int multiply(uint32_t*, const uint32_t*, int) {
    return 0;
}
int fill_blend(uint32_t*, int, uint64_t, uint16_t) {
    return 0;
}

#endif

}  // namespace engine::pixels::avx2
