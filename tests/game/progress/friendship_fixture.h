/*
 * Builds the service registry anew for each test, then points three of its services at the two
 * fakes below. What a fake answers comes from plain maps, sets and lists that a test fills before
 * it acts, and what the services tell it lands in plain lists to read afterwards. The links hand
 * out pointers to members of the fixture, so those members must outlive the registry. Linking
 * comes before start_all, and a test body runs after both.
 */
#pragma once
// Favours, quests and the magic sense in a fresh registry, each linked to stand-ins for
// the relationships and the guests so a test sets points, conversations, crowds, who can
// visit and who is seated, and sees every call the services make of them. The game state,
// the storybook, the locale and the Rng are the registry's own.

#include "engine/core/rng.h"
#include "game/decor/decoration_system.h"
#include "game/garden/garden_system.h"
#include "game/guests/character_manager.h"
#include "game/guests/guest_comfort.h"
#include "game/orders/order_system.h"
#include "game/progress/favour_system.h"
#include "game/progress/magic_system.h"
#include "game/progress/quest_system.h"
#include "game/progress/relationship_events.h"
#include "game/progress/roster_facts.h"
#include "game/progress/storybook_system.h"
#include "tests/game/boot/services_fixture.h"

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game::test {

struct FakeRelationshipEvents : RelationshipEvents {
    // Each accessor hands out the member itself, so a test that emits on the field reaches whoever
    // connected through the interface.
    GuestSignal& conversation_logged() override { return logged; }
    MilestoneSignal& milestone_reached() override { return milestone; }
    GiftSignal& conversation_gift_received() override { return conversation_gift; }
    GiftSignal& milestone_gift_received() override { return milestone_gift; }

    // Points are kept as doubles and floored on reading: 9.9 reads as 9, and an id never set reads
    // as 0.
    int get_points(std::string_view id) const override {
        const auto it = points.find(id);
        return it != points.end() ? static_cast<int>(std::floor(it->second)) : 0;
    }
    void add_points(std::string_view id, int amount) override {
        // Both logs the call and applies it, so a test can tell one award of 5, logged as "fox+5",
        // from several that add up to it.
        added.push_back(std::string(id) + "+" + std::to_string(amount));
        points[std::string(id)] += amount;
    }
    bool has_conversed_today(std::string_view id) const override {
        return conversed_today.contains(std::string(id));
    }
    void notify_magic(std::string_view id) override { magic_events.emplace_back(id); }
    bool magic_request_blocked_by_crowd(std::string_view id) const override {
        return crowd_blocked.contains(std::string(id));
    }

    // A counted conversation, as the relationship service announces it.
    void converse(const std::string& id) {
        // The set is filled before the signal goes out, so a listener that asks
        // has_conversed_today during the emit already gets true.
        conversed_today.insert(id);
        logged.emit(id);
    }

    GuestSignal logged;
    MilestoneSignal milestone;
    GiftSignal conversation_gift;
    GiftSignal milestone_gift;
    std::map<std::string, double, std::less<>> points;
    std::set<std::string> conversed_today;
    std::set<std::string> crowd_blocked;
    std::vector<std::string> added;
    std::vector<std::string> magic_events;
};

struct FakeRoster : RosterFacts {
    // An unknown id gets the shared empty object, never an exception.
    const Record& get_character_data(std::string_view id) const override {
        const auto it = records.find(id);
        return it != records.end() ? it->second : none();
    }
    const Record& get_secret_menu_item(std::string_view) const override { return none(); }
    const Record& get_gift_config() const override { return none(); }
    const std::vector<std::string>& get_all_character_ids() const override { return ids; }
    bool can_visit(std::string_view id) const override { return !locked.contains(std::string(id)); }
    const std::vector<std::string>& get_seated_ids() const override { return seated; }

    void add(const std::string& id, Record record) {
        // The id is written into the record, so test data may leave it out. Adding an id twice
        // replaces its record but lists the id twice.
        record["id"] = id;
        records[id] = std::move(record);
        ids.push_back(id);
    }

    static const Record& none() {
        static const Record empty = Record::object();
        return empty;
    }

    std::map<std::string, Record, std::less<>> records;
    std::vector<std::string> ids;
    std::set<std::string> locked;
    std::vector<std::string> seated;
};

class FriendshipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        services_ = std::make_unique<ServiceRoot>(
            ServiceContext{clock_, rng_, nullptr, engine::UserDir(user_dir_.path())});
        Services& s = *services_;
        // Local pointers that the lambdas below copy; capturing them by reference would dangle
        // once SetUp returns.
        DecorationSystem* decor = &s.decoration_system();
        s.favour_system().link(
            {&s.game_state(), &s.locale(), &relationships_, &guests_, &rng_, &decor->decor_placed,
             [decor](std::string_view id) { return decor->is_item_placed(id); }});
        s.magic_system().link({&s.game_state(), &relationships_, &guests_, &s.storybook_system(),
                               &rng_, &s.order_system().order_served});
        OrderSystem* orders = &s.order_system();
        s.quest_system().link(
            {&s.game_state(), &s.locale(), nullptr, &rng_, &relationships_,
             &s.magic_system().resonance_resolved,
             QuestWork{
                 &orders->order_served,
                 [orders] {
                     // Built anew on each call, so the flags are those at the moment of asking,
                     // not those at link time.
                     return ServeFlags{orders->last_serve_by_hand, orders->last_serve_recipe_used};
                 },
                 &s.garden_system().plant_harvested, &decor->decor_placed,
                 &s.character_manager().comfort_changed, COMFORT_MAX}});
        s.start_all();
    }

    GameState& state() { return services_->game_state(); }
    MagicSystem& magic() { return services_->magic_system(); }
    FavourSystem& favours() { return services_->favour_system(); }
    QuestSystem& quests() { return services_->quest_system(); }
    Services& services() { return *services_; }
    void use_catalogue(const Record& merged) { state().catalogue().load_merged(merged); }

    engine::test::TempDir user_dir_;
    engine::TestClock clock_;
    // A fixed seed: every test starts from the same random sequence.
    engine::Rng rng_{20261231};
    FakeRelationshipEvents relationships_;
    FakeRoster guests_;
    // Declared last so that it is destroyed first, while the fakes, the clock, the Rng and the
    // folder it was given still exist.
    std::unique_ptr<Services> services_;
};

}  // namespace game::test
