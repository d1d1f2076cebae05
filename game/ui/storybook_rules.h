#pragma once
// The storybook's rules, plain so they can be tested without drawing: how its views map
// to spreads and sides in landscape and portrait, which swipes turn a page and when a
// turn may start, how the stories are dealt into pages, and where a keepsake sticker sits
// on the memory page (its clamp, its default slot and its fixed tilt).

#include "engine/core/math.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace game::storybook {

inline constexpr float SWIPE_MIN = 48;
inline constexpr float CLAMP_X = 0.06f;
inline constexpr float CLAMP_TOP = 0.07f;
inline constexpr float CLAMP_BOTTOM = 0.93f;
inline constexpr float FRAME_LEFT = 0.74f;
inline constexpr float FRAME_BOTTOM = 0.38f;
inline constexpr float SLOT_X[2] = {0.56f, 0.68f};
inline constexpr float SLOT_Y[2] = {0.1f, 0.26f};
inline constexpr float SLOT_LAP = 0.03f;

// "♥" repeated once per 20 points, 0 to 5.
int header_hearts(int points);

// The views of a book whose stories fill `pages` pages: the profile spread, then the
// story spreads (landscape) or pages (portrait, one page at a time).
class Paging {
  public:
    void deal(int pages);
    int pages() const { return pages_; }
    bool portrait() const { return portrait_; }
    int view() const { return view_; }
    int view_count() const;
    int spread() const { return portrait_ ? view_ / 2 : view_; }
    // 0 for the left page, 1 for the right; always 0 in landscape.
    int side() const { return portrait_ ? view_ % 2 : 0; }
    // The story page on a side of the current spread, or -1 on the profile spread or
    // where the stories have run out.
    int story_page(int side) const;
    // Keeps the spread and side; answers whether the orientation flipped.
    bool set_portrait(bool portrait);
    void show(int view);

    // Whether a turn to `view` starts: not while one runs, nor to the current view or
    // past the ends. The turn runs until `finish_turn`.
    bool begin_turn(int view);
    void finish_turn() { turning_ = false; }
    bool turning() const { return turning_; }
    // +1 for the next view, -1 for the previous, 0 when the travel is no swipe.
    static int swipe_step(engine::Vec2 travel);

  private:
    int pages_ = 0;
    int view_ = 0;
    bool portrait_ = false;
    bool turning_ = false;
};

// Story block heights into pages of `limit` height with `gap` between blocks; a story is
// never split, and one taller than a page gets a page of its own.
std::vector<std::vector<int>> deal_pages(const std::vector<float>& heights, float limit, float gap);

// A spot on the memory page kept inside its edges and out of the photo frame's corner.
engine::Vec2 clamp_spot(engine::Vec2 spot);
// The place of the i-th keepsake of a giver that has no spot.
engine::Vec2 default_slot(int index);
// Degrees, -5 to +5, the same for an id on every platform and run.
int sticker_tilt(std::string_view item_id);

// Drops the spots whose keepsake the player no longer holds.
void prune_spots(nlohmann::json& scrapbook, const std::vector<std::string>& keepsakes);

}  // namespace game::storybook
