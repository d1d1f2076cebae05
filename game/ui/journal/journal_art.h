#pragma once
// Every picture the journal reads by name, relative to the content folder: the book, its
// tabs (named in journal_tab_look.h), the guest profile's and the story spread's trim, and
// each guest's small head with its silhouette (in journal_constants.h's folder). The pages name
// their pictures from here, and the content check walks the whole list.

#include <string>
#include <string_view>
#include <vector>

namespace game::journal_art {

inline constexpr std::string_view BOOK = "assets/UI/journal_book.png";
inline constexpr std::string_view PROFILE = "assets/UI/characters_profiles/Profile_page/";
inline constexpr std::string_view GIFT = "assets/UI/characters_profiles/Profile_page/gift/";
inline constexpr std::string_view SECRET_MENU =
    "assets/UI/characters_profiles/Profile_page/secret_menu/";
inline constexpr std::string_view GUEST_LIST =
    "assets/UI/characters_profiles/Profile_page/Guest_List/";
inline constexpr std::string_view STORY = "assets/UI/characters_profiles/story_page/";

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
