#pragma once
// Eight pixels at a time for the hottest of pixel_blends.h's rows, where the
// processor has AVX2 (this file's twin is built for it); the arithmetic is
// the four-at-a-time one, lane for lane.

#include <cstdint>

namespace engine::pixels::avx2 {

// True when these were built and the processor runs them.
bool available();
// Each handles the multiples of eight pixels and returns how many it did.
int blend(uint32_t* dst, const uint32_t* src, int count);
int blend_modulated(uint32_t* dst, const uint32_t* src, int count, uint64_t modulation_lanes);
int multiply(uint32_t* dst, const uint32_t* src, int count);
// A colour blended over the row: each lane times `keep`, plus the premultiplied colour.
int fill_blend(uint32_t* dst, int count, uint64_t add_lanes, uint16_t keep);

}  // namespace engine::pixels::avx2
