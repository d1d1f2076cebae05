#pragma once
// Collects the whole story from the services into the save file's one JSON object.
// The object sorts its members, nested ones included, as the file wants them.

#include <nlohmann/json.hpp>

#include <array>
#include <string_view>

namespace game {

class Services;

// The top-level keys in the order they are gathered (and loaded).
inline constexpr std::array<std::string_view, 54> SAVE_KEYS = {
    "relationship_points",
    "unlocked_dialogue",
    "completed_requests",
    "unlocked_secret_items",
    "request_progress",
    "decor_likes_rewarded",
    "last_conversation_day",
    "pending_gifts",
    "keepsakes",
    "scrapbook",
    "journal_decor",
    "journal_photos",
    "photos",
    "magic",
    "storybook",
    "inventory",
    "owned_items",
    "gold",
    "empathy_charges",
    "placed_decor",
    "room_skins",
    "room_skin_variants",
    "furniture_layout",
    "unplaced_fixtures",
    "fixture_variants",
    "unlocked_areas",
    "purchased_upgrades",
    "pending_deliveries",
    "last_gift_day",
    "observer_interactions",
    "garden",
    "garden_inventory",
    "hive_stock",
    "skill_xp",
    "active_menu",
    "tutorial_seen",
    "brews_done",
    "nook_mess",
    "revealed_recipes",
    "unseen_storybook",
    "unseen_items",
    "unseen_stories",
    "seen_menu_items",
    "season",
    "day",
    "player_name",
    "current_hour",
    "coffee_machine_ready",
    "stove_ready",
    "cafe_open",
    "garden_tended_today",
    "pilot_mode",
    "quests",
    "favours",
};

class SaveGatherer {
  public:
    explicit SaveGatherer(const Services& services) : services_(services) {}

    nlohmann::json gather() const;

  private:
    void gather_relationships(nlohmann::json& out) const;
    void gather_journal(nlohmann::json& out) const;
    void gather_stock_and_rooms(nlohmann::json& out) const;
    void gather_progress(nlohmann::json& out) const;
    void gather_day(nlohmann::json& out) const;

    const Services& services_;
};

}  // namespace game
