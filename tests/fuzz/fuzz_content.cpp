// One of the item data files or the guest data replaced by hostile text (a modded or
// damaged install), the rest as shipped (cut short, as every story target has them):
// the game starts on it, every guest is befriended and a day's quests are done
// through it and that story round-trips, and a saved story loads and round-trips over it.

#include "engine/io/json_util.h"
#include "game/guests/character_manager.h"
#include "game/progress/quest_book.h"
#include "game/progress/quest_system.h"
#include "game/progress/relationship_system.h"
#include "game/save/save_system.h"
#include "game/state/game_state.h"
#include "game/state/item_catalogue.h"
#include "tests/fuzz/story_run.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

namespace {

// The first byte of an input picks the file, the rest is its text.
constexpr std::array<std::string_view, 9> FILES = {
    game::ITEM_DATA_FILES[0], game::ITEM_DATA_FILES[1], game::ITEM_DATA_FILES[2],
    game::ITEM_DATA_FILES[3], game::ITEM_DATA_FILES[4], game::ITEM_DATA_FILES[5],
    game::ITEM_DATA_FILES[6], game::CHARACTERS_FILE,    game::QUESTS_FILE,
};

constexpr std::array<std::string_view, 10> LISTS = {
    "ingredients", "drinks",    "food",     "modifiers", "seasonal_items",
    "decorations", "furniture", "upgrades", "seeds",     "lore_items",
};

// Every record a list holds is the one its id finds, and each answers its look-ups.
void check_catalogue(const game::ItemCatalogue& catalogue) {
    game::OwnedUpgrades every_upgrade;
    for (std::string_view list : LISTS) {
        for (const game::Record& record : catalogue.list(list)) {
            const std::string id = game::record_text(record, "id");
            if (id.empty()) continue;
            FUZZ_CHECK(game::record_text(catalogue.find_in(list, id), "id") == id);
            (void)catalogue.get_item_display_name(id);
            (void)catalogue.get_item_icon(id, catalogue.get_variant_count(id) - 1);
            (void)catalogue.get_item_sprite(id);
            (void)catalogue.get_skin_layer(id);
            if (list == "upgrades") every_upgrade.push_back(id);
        }
    }
    (void)catalogue.shop_price(every_upgrade, 100);
    (void)catalogue.brew_speed_multiplier(every_upgrade);
    (void)catalogue.perfect_accuracy(every_upgrade);
    (void)catalogue.roll_pilot_accuracy(every_upgrade, 0.5);
}

void check_guests(game::CharacterManager& guests) {
    const std::vector<std::string> all = guests.get_all_character_ids();
    for (const std::string& id : all) {
        FUZZ_CHECK(!guests.get_character_data(id).empty());
        (void)guests.get_weight(id);
        (void)guests.get_portrait_path(id);
    }
    for (const std::string& id : guests.get_eligible_character_ids())
        FUZZ_CHECK(std::find(all.begin(), all.end(), id) != all.end());
    (void)guests.check_batch_unlock();
}

// Every guest befriended to the top through the guest data's own milestones: each
// request's item served, every other request event reported, each request completed,
// the gifts handed over.
void befriend_everyone(game::Services& services) {
    game::RelationshipSystem& friends = services.relationship_system();
    for (const std::string& id : services.character_manager().get_all_character_ids()) {
        for (int step = 0; step < 10; ++step) {
            const game::Record milestone = friends.get_active_milestone(id);
            const game::Record* condition = engine::find_member(milestone, "request_condition");
            const std::string item = condition ? game::record_text(*condition, "item_id") : "";
            friends.notify_serve(id, item, 3, step % 2 == 1);
            friends.notify_order_taken(id, step % 2 == 0);
            friends.notify_magic(id);
            friends.notify_dialogue(id);
            friends.notify_questions(id);
            friends.notify_conversation(id);
            friends.try_conversation_gift(id);
            (void)friends.grant_conversation_gift(id);
            const long long threshold = game::record_int(milestone, "threshold", -1);
            if (threshold >= INT_MIN && threshold <= INT_MAX)
                friends.complete_request(id, int(threshold));
            friends.add_points(id, 10);
        }
    }
    (void)friends.process_due_gifts();
}

// A day's quests drawn from the quest data, every kind of work reported, each claimed.
void work_the_quests(game::QuestSystem& quests) {
    quests.roll_daily();
    quests.notify_tend();
    quests.notify_cocktail_served();
    quests.notify_books_shelved(3);
    const std::vector<game::DailyQuest> drawn = quests.get_quests();
    for (const game::DailyQuest& quest : drawn) {
        (void)quests.quest_label(quest);
        (void)game::QuestSystem::quest_icon(quest);
        (void)quests.claim(quest.id);
    }
    (void)quests.has_claimable();
    (void)quests.all_claimed();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::QuietLog quiet;
    static fuzz::StoryRun run;
    static const std::string story =
        engine::read_file(fuzz::source_path("tests/fixtures/saves/nook_unlocked.json")).value();
    if (size == 0) return 0;
    const std::string_view file = FILES[data[0] % FILES.size()];
    run.put_content(file, fuzz::as_text(data + 1, size - 1));

    run.restart();
    run.fresh();
    check_catalogue(run.services().game_state().catalogue());
    check_guests(run.services().character_manager());
    befriend_everyone(run.services());
    work_the_quests(run.services().quest_system());
    FUZZ_CHECK(run.services().save_system().save());
    FUZZ_CHECK(run.check_slot_round_trip());
    FUZZ_CHECK(
        engine::atomic_write(run.user_dir().file("save_0.json"), story, {.keep_backup = false}));
    FUZZ_CHECK(run.check_slot_round_trip());

    run.put_content(file, run.shipped(file));
    return 0;
}
