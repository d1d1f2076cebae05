#include "engine/render/atlas_packer.h"

#include <algorithm>

namespace engine {

AtlasPacker::AtlasPacker(int page_size, int padding)
    : page_size_(std::clamp(page_size, 1, MAX_PAGE_SIZE)), padding_(std::max(padding, 0)) {}

std::optional<AtlasPacker::Placement> AtlasPacker::insert(int width, int height) {
    if (width <= 0 || height <= 0 || width > page_size_ || height > page_size_) return std::nullopt;
    int w = std::min(width + padding_, page_size_), h = std::min(height + padding_, page_size_);
    for (int p = 0; p < page_count(); ++p)
        if (auto placed = place_on(p, w, h)) return placed;
    pages_.emplace_back();
    return place_on(page_count() - 1, w, h);
}

std::optional<AtlasPacker::Placement> AtlasPacker::place_on(int page_index, int w, int h) {
    Page& page = pages_[page_index];
    // The lowest shelf that fits wastes the least height.
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves) {
        if (shelf.height < h || shelf.used + w > page_size_) continue;
        if (!best || shelf.height < best->height) best = &shelf;
    }
    // A much taller shelf would waste most of its row: open a new one when there is room.
    if (best && best->height > h * 2 && page.top + h <= page_size_) best = nullptr;
    if (!best) {
        if (page.top + h > page_size_) return std::nullopt;
        page.shelves.push_back({page.top, h, 0});
        page.top += h;
        best = &page.shelves.back();
    }
    Placement placed{page_index, best->used, best->y};
    best->used += w;
    return placed;
}

}  // namespace engine
