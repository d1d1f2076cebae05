#pragma once
// Where the journal's side tabs and sub-tabs stand and how much of each shows: the open
// side tab sticks out past the spine, closed ones show only their outer strip; the open
// sub-tab stands up whole, closed ones sit lower and are cut at the book's top edge.

#include "engine/core/math.h"

#include <array>
#include <string_view>

namespace game::journal {

inline constexpr std::array<std::string_view, 5> SECTIONS = {"guests", "drinks", "food", "plants",
                                                             "skills"};
inline constexpr std::array<std::string_view, 5> SECTION_NAMES = {"Guests", "Drinks", "Food",
                                                                  "Plants", "Skills"};
inline constexpr std::array<std::string_view, 5> SIDE_TAB_ART = {
    "guset_tab_selecte.png", "drink_tab_normal.png", "food_tab_normal.png", "crop_tab_normal.png",
    "skill_tab_normal.png"};
inline constexpr const char* SIDE_TAB_DIR = "menu_tab/";

inline constexpr std::array<std::string_view, 3> SUB_TABS = {"profile", "story", "decor"};
inline constexpr std::array<std::string_view, 3> SUB_TAB_NAMES = {"Profile", "Story", "Decorate"};
inline constexpr std::array<std::string_view, 3> SUB_TAB_ART = {"profile_tab", "story_tab",
                                                                "journal_tab"};
inline constexpr const char* SUB_TAB_DIR = "characters_profiles/Profile_page/tab/";

struct TabLayout {
    float side_tab_top = 150;
    float side_tab_step = 74;
    float side_tab_tuck = 8;
    float side_tab_pull = 14;
    float side_tab_closed_width = 40;
    float sub_tab_y = 66;
    float sub_tab_x0 = 330;
    float sub_tab_step = 70;
    float sub_tab_drop = 4;
};

struct TabLook {
    engine::Rect2 rect;
    float opacity = 1;
};

// `picture` is the tab's picture at its shown scale.
TabLook side_tab_look(const TabLayout& layout, int index, bool open, engine::Vec2 picture);
// `row_y` is the sub-tab row's own y on the stage.
TabLook sub_tab_look(const TabLayout& layout, int index, bool open, engine::Vec2 picture,
                     float row_y);

// The page object a section and sub-tab show.
std::string_view page_for(std::string_view section, std::string_view sub_tab);

bool is_section(std::string_view section);

}  // namespace game::journal
