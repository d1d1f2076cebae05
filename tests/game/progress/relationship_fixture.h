/*
 * Supplies the shared test data and a recorder for the relationship tests. SetUp loads the
 * catalogue and roster into the services and connects five signals to note, which turns each one
 * into a line in seen_. A test then places Fox at a chosen score with start_at, acts on the
 * relationship system and compares seen_ with the lines it expects, in order.
 */
#pragma once
// A registry with two guests whose milestones all ask for a conversation's end: Fox
// carries secret items, stories and gifts at 10, 20 and 30; Owl likes nothing and wants
// a lamp put out. Signals are written down as "name guest value" lines.

#include "tests/game/boot/services_fixture.h"

#include "game/guests/character_manager.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"

#include <string>
#include <vector>

namespace game::test {

// The two gift chances are 1.0 and 0.0, so a chance gift is certain in the first range and
// impossible in the second, and tests need no luck. The conversation gifts include two odd
// entries: lamp, which the catalogue lists as a decoration, and rose_seeds, which has no
// threshold.
inline Record friendship_roster() {
    Record roster = Record::parse(R"({
        "gift_probability_config": {"relationship_50_to_70": 1.0, "relationship_70_to_90": 0.0},
        "batches": [{"id": "first", "characters": [
            {"id": "fox", "appearance_boost_items": ["lamp"],
             "secret_menu_items": [{"id": "gate_brew", "ingredients": ["milk"]},
                                   {"id": "fox_tart", "ingredients": ["honey"]}],
             "conversation_gifts": [{"item_id": "mint_seeds", "unlock_threshold": 60},
                                    {"item_id": "honey", "unlock_threshold": 50},
                                    {"item_id": "lamp", "unlock_threshold": 0},
                                    {"item_id": "rose_seeds"}],
             "milestones": [
                {"threshold": 10, "unlocked_item": "gate_brew", "dialogue_key": "fox_10",
                 "gift_item": {"type": "ingredient", "id": "honey", "quantity": 3}},
                {"threshold": 20, "unlocked_item": "fox_tart", "dialogue_key": "fox_20",
                 "gift_item": {"type": "lore", "id": "acorn"}},
                {"threshold": 30, "dialogue_key": "fox_30",
                 "gift_item": {"type": "seed", "id": "mint_seeds", "quantity": 2}},
                {"threshold": 40, "gift_item": {"type": "none", "id": "honey"}}]},
            {"id": "owl", "milestones": [
                {"threshold": 10, "request_condition": {"type": "place_decor", "decor_id": "lamp"}}]}
        ]}]
    })");
    // Gives Fox's first four milestones the same dialogue request. The loop variable is a
    // reference, since a copy would leave the roster unchanged.
    for (Record& milestone : roster["batches"][0]["characters"][0]["milestones"])
        milestone["request_condition"] = {{"type", "dialogue"}};
    // Adds six more milestones, 50 to 100 in steps of 10, with no item or gift. Fox's score
    // therefore meets an open request at every ten until a test marks it done.
    for (int threshold = 50; threshold <= 100; threshold += 10)
        roster["batches"][0]["characters"][0]["milestones"].push_back(
            {{"threshold", threshold}, {"request_condition", {{"type", "dialogue"}}}});
    return roster;
}

// The ids have to match those in the roster. Delivered gifts report the name found here, so the
// honey gift is expected as "Honey"; milk and rose_seeds have no name.
inline Record friendship_catalogue() {
    return Record::parse(R"({
        "ingredients": [{"id": "milk"}, {"id": "honey", "name": "Honey"}],
        "seeds": [{"id": "mint_seeds", "name": "Mint seeds"}, {"id": "rose_seeds"}],
        "decorations": [{"id": "lamp", "name": "Lamp"}],
        "lore_items": [{"id": "acorn", "name": "Acorn charm"}]
    })");
}

class RelationshipTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        use_catalogue(friendship_catalogue());
        // The roster is loaded before the listeners are connected, so seen_ holds nothing that
        // loading might announce.
        services().character_manager().load_roster(friendship_roster());
        RelationshipSystem& r = relationships();
        r.milestone_reached.connect(
            [this](const std::string& id, int m) { note("milestone " + id, m); });
        r.secret_item_unlocked.connect(
            [this](const std::string& id, const std::string& item) { note("secret " + id, item); });
        r.conversation_logged.connect([this](const std::string& id) { note("talk", id); });
        r.conversation_gift_received.connect(
            [this](const std::string& id, const std::string& item) { note("gift " + id, item); });
        // Milestone gifts are written as "delivered" and conversation gifts as "gift", which keeps
        // the two apart in seen_.
        r.milestone_gift_received.connect([this](const std::string& id, const std::string& item) {
            note("delivered " + id, item);
        });
    }

    RelationshipSystem& relationships() { return services().relationship_system(); }
    StorybookSystem& storybook() { return services().storybook_system(); }
    int points(const char* id) { return relationships().get_points(id); }

    // Fox at these points, with these requests done.
    void start_at(double points, const std::vector<int>& done = {},
                  const std::vector<int>& reached = {}) {
        // load_data takes the reached milestones before the completed requests, the reverse of
        // this helper's own parameters. Both hold lists of thresholds, so swapping them would
        // compile and quietly change the test.
        relationships().load_data(Record{{"fox", points}}, Record{{"fox", reached}},
                                  Record{{"fox", done}});
    }

    template <class T>
    void note(const std::string& what, const T& value) {
        std::string line = what + " ";
        // The number needs its own branch because adding an int to a string compiles but appends
        // it as a single character.
        if constexpr (std::is_same_v<T, int>)
            line += std::to_string(value);
        else
            line += value;
        seen_.push_back(line);
    }

    // Lines pile up for the whole test, so a loop over cases has to clear the list before each
    // action.
    std::vector<std::string> seen_;
};

}  // namespace game::test
