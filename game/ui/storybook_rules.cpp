/*
 * Computes the storybook's numbers and lists without touching a node. Paging alone keeps state:
 * deal sets the page count, then a turn goes through begin_turn, show and finish_turn. The other
 * functions depend only on their arguments, and prune_spots rewrites the one it is given.
 */
#include "game/ui/storybook_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game::storybook {

int header_hearts(int points) {
    return std::clamp(points / 20, 0, 5);
}

void Paging::deal(int pages) {
    pages_ = std::max(0, pages);
    view_ = 0;
}

int Paging::view_count() const {
    // Five story pages make 7 views in portrait, and 4 in landscape, where the last spread is half
    // empty.
    return portrait_ ? 2 + pages_ : 1 + (pages_ + 1) / 2;
}

int Paging::story_page(int side) const {
    const int s = spread();
    if (s == 0) return -1;
    const int page = 2 * (s - 1) + side;
    return page < pages_ ? page : -1;
}

bool Paging::set_portrait(bool portrait) {
    if (portrait == portrait_) return false;
    // Read before the flip, as both depend on portrait_. Portrait view 5 becomes landscape view 2.
    const int spread_now = spread();
    const int side_now = side();
    portrait_ = portrait;
    show(portrait ? spread_now * 2 + side_now : spread_now);
    return true;
}

void Paging::show(int view) {
    view_ = std::clamp(view, 0, view_count() - 1);
}

bool Paging::begin_turn(int view) {
    if (turning_ || view == view_ || view < 0 || view >= view_count()) return false;
    turning_ = true;
    return true;
}

int Paging::swipe_step(engine::Vec2 travel) {
    const float dx = std::abs(travel.x);
    // Mostly sideways travel is needed: (-60, 30) gives 1, while (-60, 45) gives 0 because 60 is
    // under 67.5.
    if (dx < SWIPE_MIN || dx < 1.5f * std::abs(travel.y)) return 0;
    return travel.x < 0 ? 1 : -1;
}

std::vector<std::vector<int>> deal_pages(const std::vector<float>& heights, float limit,
                                         float gap) {
    std::vector<std::vector<int>> pages;
    float used = 0;
    for (int i = 0; i < static_cast<int>(heights.size()); ++i) {
        const float height = heights[i];
        // With a limit of 400 and a gap of 10, heights 200, 150 and 100 give the pages {0, 1} and
        // {2}, since 360 + 10 + 100 is too much.
        if (pages.empty() || (!pages.back().empty() && used + gap + height > limit)) {
            pages.emplace_back();
            used = 0;
        }
        used += height + (pages.back().empty() ? 0 : gap);
        pages.back().push_back(i);
    }
    return pages;
}

engine::Vec2 clamp_spot(engine::Vec2 spot) {
    engine::Vec2 out{std::clamp(spot.x, CLAMP_X, 1.0f - CLAMP_X),
                     std::clamp(spot.y, CLAMP_TOP, CLAMP_BOTTOM)};
    if (out.x > FRAME_LEFT && out.y < FRAME_BOTTOM) {
        // Leaves the frame by the nearer edge: (0.8, 0.3) moves to x 0.74.
        if (out.x - FRAME_LEFT < FRAME_BOTTOM - out.y)
            out.x = FRAME_LEFT;
        else
            out.y = FRAME_BOTTOM;
    }
    return out;
}

engine::Vec2 default_slot(int index) {
    // Every four keepsakes start a shifted lap: index 5 lands at (0.71, 0.13).
    const int slot = index % 4;
    const float lap = SLOT_LAP * static_cast<float>(index / 4);
    return {SLOT_X[slot % 2] + lap, SLOT_Y[slot / 2] + lap};
}

int sticker_tilt(std::string_view item_id) {
    // FNV-1a over the id's bytes: fixed by the id alone.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : item_id) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash % 11u) - 5;
}

void prune_spots(nlohmann::json& scrapbook, const std::vector<std::string>& keepsakes) {
    if (!scrapbook.is_array()) return;
    nlohmann::json kept = nlohmann::json::array();
    for (const nlohmann::json& spot : scrapbook) {
        // Entries that are no object or lack a text id are dropped too.
        const auto id = spot.is_object() ? spot.find("item_id") : spot.end();
        if (id == spot.end() || !id->is_string()) continue;
        if (std::find(keepsakes.begin(), keepsakes.end(), id->get<std::string>()) !=
            keepsakes.end())
            kept.push_back(spot);
    }
    scrapbook = std::move(kept);
}

}  // namespace game::storybook
