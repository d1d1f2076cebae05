#pragma once
// Untextured, alpha-blended triangles drawn on pixels in memory exactly as
// SDL 2.26's software renderer draws them from SDL_RenderGeometry: pairs
// forming an upright single-colour rectangle become a blended rectangle
// fill, the rest go through its integer rasteriser (whole-pixel vertices,
// top-left rule, colours interpolated per pixel). SDL paints each triangle
// into a fresh surface of its bounding box and blits that; here each covered
// pixel is blended in place, with the same result.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// `pixels` (`width` x `height`) are 0xAARRGGBB, `pitch` pixels a row; nothing
// outside `clip` changes.
void fill_triangles(uint32_t* pixels, int pitch, int width, int height, const SDL_Rect& clip,
                    const std::vector<SDL_Vertex>& verts, const std::vector<int>& indices);

}  // namespace engine
