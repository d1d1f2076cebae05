#pragma once
// Between our outlines and Clipper's integer paths: points are scaled to
// 1/1024 pixel, so conversions of whole and half pixels are exact.

#include <vector>

#include "clipper.hpp"
#include "engine/core/math.h"

namespace engine::clipper_paths {

// Finite points only, clamped far inside Clipper's range (which it would
// otherwise answer with an exception).
ClipperLib::Path to_path(const std::vector<Vec2>& outline);
// What the outline covers (non-zero), as rings wound the same way as every
// other outline's, so that a union never cancels the overlap of two outlines
// of opposite winding (a piece and its mirror image).
ClipperLib::Paths covered(const std::vector<Vec2>& outline);
std::vector<Vec2> from_path(const ClipperLib::Path& path);
std::vector<std::vector<Vec2>> from_paths(const ClipperLib::Paths& paths);

// Rings grown by `pixels` (shrunk when negative) with round corners whose
// chords stay within a quarter pixel of the true arcs. Outer rings must wind
// as covered() winds them, holes the other way.
ClipperLib::Paths grown(const ClipperLib::Paths& rings, float pixels);

}  // namespace engine::clipper_paths
