#pragma once
// Every picture the journal reads by name, relative to the content folder: the book, its
// tabs, the guest profile's and the story spread's trim, and each guest's small head with
// its silhouette (in journal_constants.h's folder). The pages name their pictures from
// here, and the content check walks the whole list.

#include <string>
#include <string_view>
#include <vector>

namespace game::journal_art {

inline constexpr std::string_view BOOK = "assets/UI/journal_book.png";
inline constexpr std::string_view MENU_TAB = "assets/UI/menu_tab/";
inline constexpr std::string_view PROFILE = "assets/UI/characters_profiles/Profile_page/";
inline constexpr std::string_view SUB_TAB = "assets/UI/characters_profiles/Profile_page/tab/";
inline constexpr std::string_view GIFT = "assets/UI/characters_profiles/Profile_page/gift/";
inline constexpr std::string_view SECRET_MENU =
    "assets/UI/characters_profiles/Profile_page/secret_menu/";
inline constexpr std::string_view GUEST_LIST =
    "assets/UI/characters_profiles/Profile_page/Guest_List/";
inline constexpr std::string_view STORY = "assets/UI/characters_profiles/story_page/";

// Side tabs by section, in the book's order; each keeps its one picture open or closed.
inline constexpr std::string_view SIDE_TABS[] = {"guset_tab_selecte.png", "drink_tab_normal.png",
                                                 "food_tab_normal.png", "crop_tab_normal.png",
                                                 "skill_tab_normal.png"};
// Sub-tab bases; the file adds "_selected.png" or "_normal.png".
inline constexpr std::string_view SUB_TABS[] = {"profile_tab", "story_tab", "journal_tab"};

std::string path(std::string_view folder, std::string_view file);
std::string sub_tab(std::string_view base, bool selected);
std::string guest_row(bool selected);
// "full", "half" or "empty".
std::string heart(std::string_view state);
std::string avatar_small(std::string_view guest_id);
std::string avatar_silhouette(std::string_view guest_id);

// Every picture above, the avatars for each of the given guests.
std::vector<std::string> all_pictures(const std::vector<std::string>& guest_ids);

}  // namespace game::journal_art
