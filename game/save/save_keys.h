#pragma once
// The save file's 54 top-level keys in one table, each in the block of the story it
// belongs to. The gatherer writes, and the loader reads, block by block in the order of
// SAVE_BLOCKS, and each block touches only its own keys.

#include <array>
#include <string_view>
#include <vector>

namespace game {

enum class SaveBlock { relationships, journal, rooms, stock, garden, guests, progress, day };

// The load order: the menu's seen items need the pantry and the unlocked secret items,
// and the end of the load (SaveLoader::finish) needs every block.
inline constexpr std::array<SaveBlock, 8> SAVE_BLOCKS = {
    SaveBlock::relationships, SaveBlock::journal, SaveBlock::rooms,    SaveBlock::stock,
    SaveBlock::garden,        SaveBlock::guests,  SaveBlock::progress, SaveBlock::day};

struct SaveKey {
    std::string_view key;
    SaveBlock block;
};

inline constexpr std::array<SaveKey, 54> SAVE_KEYS = {{
    {"relationship_points", SaveBlock::relationships},
    {"unlocked_dialogue", SaveBlock::relationships},
    {"completed_requests", SaveBlock::relationships},
    {"unlocked_secret_items", SaveBlock::relationships},
    {"request_progress", SaveBlock::relationships},
    {"decor_likes_rewarded", SaveBlock::relationships},
    {"last_conversation_day", SaveBlock::relationships},
    {"pending_gifts", SaveBlock::relationships},
    {"keepsakes", SaveBlock::journal},
    {"scrapbook", SaveBlock::journal},
    {"journal_decor", SaveBlock::journal},
    {"journal_photos", SaveBlock::journal},
    {"photos", SaveBlock::journal},
    {"magic", SaveBlock::journal},
    {"storybook", SaveBlock::journal},
    {"placed_decor", SaveBlock::rooms},
    {"room_skins", SaveBlock::rooms},
    {"room_skin_variants", SaveBlock::rooms},
    {"furniture_layout", SaveBlock::rooms},
    {"unplaced_fixtures", SaveBlock::rooms},
    {"fixture_variants", SaveBlock::rooms},
    {"unlocked_areas", SaveBlock::rooms},
    {"inventory", SaveBlock::stock},
    {"owned_items", SaveBlock::stock},
    {"gold", SaveBlock::stock},
    {"empathy_charges", SaveBlock::stock},
    {"purchased_upgrades", SaveBlock::stock},
    {"pending_deliveries", SaveBlock::stock},
    {"garden", SaveBlock::garden},
    {"garden_inventory", SaveBlock::garden},
    {"hive_stock", SaveBlock::garden},
    {"last_gift_day", SaveBlock::guests},
    {"observer_interactions", SaveBlock::guests},
    {"skill_xp", SaveBlock::progress},
    {"active_menu", SaveBlock::progress},
    {"tutorial_seen", SaveBlock::progress},
    {"brews_done", SaveBlock::progress},
    {"nook_mess", SaveBlock::progress},
    {"revealed_recipes", SaveBlock::progress},
    {"unseen_storybook", SaveBlock::progress},
    {"unseen_items", SaveBlock::progress},
    {"unseen_stories", SaveBlock::progress},
    {"seen_menu_items", SaveBlock::progress},
    {"season", SaveBlock::day},
    {"day", SaveBlock::day},
    {"player_name", SaveBlock::day},
    {"current_hour", SaveBlock::day},
    {"coffee_machine_ready", SaveBlock::day},
    {"stove_ready", SaveBlock::day},
    {"cafe_open", SaveBlock::day},
    {"garden_tended_today", SaveBlock::day},
    {"pilot_mode", SaveBlock::day},
    {"quests", SaveBlock::day},
    {"favours", SaveBlock::day},
}};

// The keys of the block, in table order.
inline std::vector<std::string_view> save_keys_of(SaveBlock block) {
    std::vector<std::string_view> keys;
    for (const SaveKey& entry : SAVE_KEYS)
        if (entry.block == block) keys.push_back(entry.key);
    return keys;
}

inline bool is_save_key_of(std::string_view key, SaveBlock block) {
    for (const SaveKey& entry : SAVE_KEYS)
        if (entry.key == key) return entry.block == block;
    return false;
}

}  // namespace game
