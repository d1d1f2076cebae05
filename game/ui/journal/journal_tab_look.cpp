/*
 * Pure layout and naming rules for the journal's tabs: it works out a tab's rectangle and opacity
 * from a TabLayout, its index and its picture size, and turns a section and sub-tab into a page
 * name. It keeps no state.
 */
#include "game/ui/journal/journal_tab_look.h"

#include "game/ui/journal/journal_constants.h"

#include <algorithm>

namespace game::journal {

namespace {

// Where the book picture's spine meets the left page.
constexpr float SPINE_OFFSET = 237;

}  // namespace

TabLook side_tab_look(const TabLayout& layout, int index, bool open, engine::Vec2 picture) {
    // Closed tabs end at this x and the open one ends side_tab_pull further right. With a picture
    // 100 wide and the default layout, open spans edge - 86 to edge + 14, closed edge - 40 to
    // edge.
    const float edge = BOOK_RECT.position.x + SPINE_OFFSET + layout.side_tab_tuck;
    const float y = layout.side_tab_top + layout.side_tab_step * static_cast<float>(index);
    if (open) return {{edge - picture.x + layout.side_tab_pull, y, picture.x, picture.y}, 1.0f};
    const float width = std::min(layout.side_tab_closed_width, picture.x);
    return {{edge - width, y, width, picture.y}, 0.82f};
}

TabLook sub_tab_look(const TabLayout& layout, int index, bool open, engine::Vec2 picture,
                     float row_y) {
    const float x = layout.sub_tab_x0 + layout.sub_tab_step * static_cast<float>(index);
    if (open) return {{x, layout.sub_tab_y, picture.x, picture.y}, 1.0f};
    const float y = layout.sub_tab_y + layout.sub_tab_drop;
    // Taking off row_y brings the book's top into the row's own coordinates. The cut tab ends 1
    // unit inside the book, leaving no gap, unless the 12 minimum makes it longer.
    const float height = std::max(12.0f, BOOK_RECT.position.y - row_y - y + 1);
    return {{x, y, picture.x, height}, 0.85f};
}

// The sub-tab counts only for guests, and an unknown section falls back to GuestProfile.
std::string_view page_for(std::string_view section, std::string_view sub_tab) {
    if (section == "guests") {
        if (sub_tab == "story") return "GuestStory";
        if (sub_tab == "decor") return "GuestDecor";
        return "GuestProfile";
    }
    if (section == "drinks") return "Drinks";
    if (section == "food") return "Food";
    if (section == "plants") return "Plants";
    if (section == "skills") return "Skills";
    return "GuestProfile";
}

bool is_section(std::string_view section) {
    return std::find(SECTIONS.begin(), SECTIONS.end(), section) != SECTIONS.end();
}

}  // namespace game::journal
