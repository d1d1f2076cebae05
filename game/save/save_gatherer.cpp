/*
 * Builds the JSON object of a save from the live game state and the progress services. The full
 * gather walks SAVE_BLOCKS and hands one shared object to a method for each block, which adds that
 * block's keys. Values are written as they stand; limits and defaults are applied by SaveLoader
 * when it reads them back. The key names and the kind of JSON value under each must therefore
 * match what the loader expects, or it falls back to a default.
 */
#include "game/save/save_gatherer.h"

#include "game/progress/favour_system.h"
#include "game/progress/magic_system.h"
#include "game/progress/quest_system.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

namespace game {

namespace {

using Json = nlohmann::json;

// A record of another service, copied into the sorted form.
Json sorted(const Record& record) {
    // Parentheses, not braces: nlohmann::json may take a braced value as a list and wrap the
    // record in an array.
    return Json(record);
}

template <class T>
Json list_of(const std::vector<T>& records) {
    // Starts as an array because a default Json is null; an empty list is then saved as [].
    Json out = Json::array();
    for (const T& r : records) out.push_back(r.to_json());
    return out;
}

}  // namespace

Json SaveGatherer::gather() const {
    Json out = Json::object();
    for (SaveBlock block : SAVE_BLOCKS) gather(block, out);
    return out;
}

// Assigning by key replaces an earlier value, so a block can be gathered again into the same
// object. A new block needs a case here and an entry in SAVE_BLOCKS, or the full gather passes it
// by.
void SaveGatherer::gather(SaveBlock block, Json& out) const {
    switch (block) {
        case SaveBlock::relationships:
            return gather_relationships(out);
        case SaveBlock::journal:
            return gather_journal(out);
        case SaveBlock::rooms:
            return gather_rooms(out);
        case SaveBlock::stock:
            return gather_stock(out);
        case SaveBlock::garden:
            return gather_garden(out);
        case SaveBlock::guests:
            return gather_guests(out);
        case SaveBlock::progress:
            return gather_progress(out);
        case SaveBlock::day:
            return gather_day(out);
    }
}

void SaveGatherer::gather_relationships(Json& out) const {
    // The loader hands these eight parts to the service in one call and replaces any part of the
    // wrong kind, object or array, with an empty one.
    const RelationshipSystem& rel = services_.relationship_system();
    out["relationship_points"] = sorted(rel.get_save_points());
    out["unlocked_dialogue"] = sorted(rel.get_save_milestones());
    out["completed_requests"] = sorted(rel.get_save_completed_requests());
    out["unlocked_secret_items"] = sorted(rel.get_save_secret_items());
    out["request_progress"] = sorted(rel.get_save_request_progress());
    out["decor_likes_rewarded"] = sorted(rel.get_save_decor_likes());
    out["last_conversation_day"] = sorted(rel.get_save_last_conversation());
    out["pending_gifts"] = sorted(rel.get_save_pending_gifts());
}

void SaveGatherer::gather_journal(Json& out) const {
    const GameState& s = services_.game_state();
    out["keepsakes"] = s.keepsakes;
    out["scrapbook"] = s.scrapbook;
    out["journal_decor"] = s.journal_decor;
    out["journal_photos"] = s.journal_photos;
    out["photos"] = s.photos;
    out["magic"] = sorted(services_.magic_system().get_save_data());
    out["storybook"] = sorted(services_.storybook_system().get_save_data());
}

void SaveGatherer::gather_rooms(Json& out) const {
    const GameState& s = services_.game_state();
    out["placed_decor"] = list_of(s.placed_decor);
    out["room_skins"] = s.room_skins;
    out["room_skin_variants"] = s.room_skin_variants;
    // Converted by the counterpart of fixture_layout_from_json, which the loader uses; the two
    // must change together.
    out["furniture_layout"] = fixture_layout_to_json(s.furniture_layout);
    out["unplaced_fixtures"] = s.unplaced_fixtures;
    out["fixture_variants"] = s.fixture_variants;
    // An empty list stays empty on loading; only a value that is no array brings back the opening
    // areas.
    out["unlocked_areas"] = s.unlocked_areas;
}

void SaveGatherer::gather_stock(Json& out) const {
    const GameState& s = services_.game_state();
    out["inventory"] = sorted(s.inventory.to_json());
    out["owned_items"] = s.owned_items;
    out["gold"] = s.gold;
    // The maximum is not saved. The loader limits the charges to the state's current one, so 7
    // saved under a maximum of 5 come back as 5.
    out["empathy_charges"] = s.empathy_charges;
    out["purchased_upgrades"] = s.purchased_upgrades;
    out["pending_deliveries"] = list_of(s.pending_deliveries);
}

void SaveGatherer::gather_garden(Json& out) const {
    const GameState& s = services_.game_state();
    out["garden"] = s.garden;
    // Seeds at 0 may be written here but are dropped on loading: counts of 3 and 0 come back as
    // the 3 alone.
    out["garden_inventory"] = sorted(s.garden_inventory.to_json());
    out["hive_stock"] = sorted(s.hive_stock.to_json());
}

void SaveGatherer::gather_guests(Json& out) const {
    const GameState& s = services_.game_state();
    out["last_gift_day"] = s.last_gift_day;
    out["observer_interactions"] = s.observer_interactions;
}

void SaveGatherer::gather_progress(Json& out) const {
    const GameState& s = services_.game_state();
    out["skill_xp"] = s.skill_xp;
    out["active_menu"] = s.active_menu;
    out["tutorial_seen"] = s.tutorial_seen;
    // Has to be written even at 0, since a missing value is read as BREW_COUNTDOWN_BREWS and not
    // as a fresh start.
    out["brews_done"] = s.brews_done;
    out["nook_mess"] = s.nook_mess;
    out["revealed_recipes"] = s.revealed_recipes;
    out["unseen_storybook"] = s.unseen_storybook;
    out["unseen_items"] = s.unseen_items;
    out["unseen_stories"] = s.unseen_stories;
    // Here an empty array and a missing key differ: without the key, the loader counts everything
    // that can be made now as already seen.
    out["seen_menu_items"] = s.seen_menu_items;
}

void SaveGatherer::gather_day(Json& out) const {
    const GameState& s = services_.game_state();
    out["season"] = s.season;
    // SaveCode::decode refuses a story without this key as WRONG_DATA, so it must stay at the top
    // level.
    out["day"] = s.day;
    out["player_name"] = s.player_name;
    out["current_hour"] = s.current_hour;
    // The flags must stay booleans; the loader reads any other kind, even the number 1, as false.
    out["coffee_machine_ready"] = s.coffee_machine_ready;
    out["stove_ready"] = s.stove_ready;
    out["cafe_open"] = s.cafe_open;
    out["garden_tended_today"] = s.garden_tended_today;
    out["pilot_mode"] = s.pilot_mode;
    out["quests"] = sorted(services_.quest_system().get_save_data());
    out["favours"] = sorted(services_.favour_system().get_save_data());
}

}  // namespace game
