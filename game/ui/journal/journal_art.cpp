/*
 * Builds the paths of the journal's pictures and lists them all for checking. The small builders
 * join a folder, a name and a state suffix, and all_pictures calls the same builders, so the list
 * and a page using them agree on a path. Nothing here looks at the disk.
 */
#include "game/ui/journal/journal_art.h"

#include "game/ui/journal/journal_constants.h"
#include "game/ui/journal/journal_tab_look.h"

namespace game::journal_art {

namespace {

// These tables hold bare file names, and add_all puts the folder in front. They are what
// all_pictures knows of each folder, so a new picture has to be entered here to be listed.
constexpr std::string_view PROFILE_PICTURES[] = {
    "name_ribbon.png",        "portrait_frame.png",      "icon_species.png",
    "icon_role.png",          "icon_friendship.png",     "perfect_serve_badge.png",
    "next_level_panel.png",   "relation_like_panel.png", "relation_dislike_panel.png",
    "memory_photo_frame.png", "deco_paperclip.png",      "icon_favorite_food.png",
    "memory_entry_panel.png"};
constexpr std::string_view GIFT_PICTURES[] = {"icon_gift.png", "gift_panel.png",
                                              "gift_available.png", "gift_locked_slot.png"};
constexpr std::string_view SECRET_PICTURES[] = {"icon_secret_menu.png", "secret_menu_card.png",
                                                "deco_sparkle_small.png"};
constexpr std::string_view STORY_PICTURES[] = {"story_content_panel.png", "story_title_ribbon.png",
                                               "icon_story_book.png",     "deco_tape_pink.png",
                                               "deco_heart_small.png",    "story_page_prev.png",
                                               "story_page_next.png"};

// N comes from the array itself, so a table can grow without a count to keep in step.
template <std::size_t N>
void add_all(std::vector<std::string>& out, std::string_view folder,
             const std::string_view (&files)[N]) {
    for (std::string_view file : files) out.push_back(path(folder, file));
}

}  // namespace

std::string path(std::string_view folder, std::string_view file) {
    // No separator is added, so the folder must end in a slash.
    return std::string(folder) + std::string(file);
}

std::string sub_tab(std::string_view base, bool selected) {
    // Journal::style_sub_tabs puts the same path together itself, so a change to the suffixes
    // belongs in both places.
    return std::string(journal::UI_DIR) + journal::SUB_TAB_DIR + std::string(base) +
           (selected ? "_selected.png" : "_normal.png");
}

std::string guest_row(bool selected) {
    return path(GUEST_LIST,
                selected ? "guest_list_item_selected.png" : "guest_list_item_normal.png");
}

std::string heart(std::string_view state) {
    // HEART_ART is relative to UI_DIR and ends inside the file name, so "half" completes it to
    // "friendship_heart_half.png". AVATAR_DIR, by contrast, already starts at the content folder.
    return std::string(journal::UI_DIR) + journal::HEART_ART + std::string(state) + ".png";
}

std::string avatar_small(std::string_view guest_id) {
    return path(journal::AVATAR_DIR, std::string(guest_id) + "_avatar_small.png");
}

std::string avatar_silhouette(std::string_view guest_id) {
    return path(journal::AVATAR_DIR, std::string(guest_id) + "_avatar_small_silhouette.png");
}

// Without guests the list holds just the fixed pictures; each id adds two more, the head and its
// silhouette, and a repeated id is listed again.
std::vector<std::string> all_pictures(const std::vector<std::string>& guest_ids) {
    std::vector<std::string> out{std::string(BOOK)};
    for (std::string_view file : journal::SIDE_TAB_ART)
        out.push_back(std::string(journal::UI_DIR) + journal::SIDE_TAB_DIR + std::string(file));
    for (std::string_view base : journal::SUB_TAB_ART) {
        // Both states are listed, as either can be on screen.
        out.push_back(sub_tab(base, true));
        out.push_back(sub_tab(base, false));
    }
    add_all(out, PROFILE, PROFILE_PICTURES);
    add_all(out, GIFT, GIFT_PICTURES);
    add_all(out, SECRET_MENU, SECRET_PICTURES);
    out.push_back(guest_row(false));
    out.push_back(guest_row(true));
    out.push_back(path(GUEST_LIST, "scroll_up.png"));
    out.push_back(path(GUEST_LIST, "scroll_down.png"));
    for (std::string_view state : {"full", "half", "empty"}) out.push_back(heart(state));
    add_all(out, STORY, STORY_PICTURES);
    for (const std::string& id : guest_ids) {
        out.push_back(avatar_small(id));
        out.push_back(avatar_silhouette(id));
    }
    return out;
}

}  // namespace game::journal_art
