/*
 * Feeds hand-made events to the request engine, against a world set by hand and a real ledger, and
 * checks what gets completed, counted and announced. A test writes a request into a guest's
 * record, sends events through handle, then reads the outcome from the ledger or from the recorded
 * progress signals. Ledger, world and recorded signals belong to the fixture and carry over from
 * step to step, so loops over cases put back whatever an earlier case could have left behind. The
 * last tests cover which milestone is the active one and the queries that read it.
 */
#include "game/progress/request_engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game::test {
namespace {

// The game as the engine sees it, set by hand.
class FakeWorld : public RequestWorld {
  public:
    const std::vector<std::string>& character_ids() const override { return ids; }
    const Record& character_data(std::string_view id) const override {
        // Static because the method returns a reference: a local record would be gone once the
        // call ended. A guest that is not in the map reads as an empty object, so it has no
        // milestones.
        static const Record none = Record::object();
        const auto it = guests.find(std::string(id));
        return it != guests.end() ? it->second : none;
    }
    // The guest asked about is ignored. One number stands for the crowd around whoever is handled,
    // which lets a test set it with a single assignment.
    int others_seated(std::string_view) const override { return others; }
    std::string weather() const override { return weather_now; }
    std::string season() const override { return season_now; }
    std::vector<std::string> seasonal_item_ids() const override { return seasonal; }
    std::string newest_secret_item() const override { return newest; }
    std::vector<std::string> item_ingredients(std::string_view item) const override {
        // The map is keyed by std::string, so the view is copied for the lookup. An item without a
        // list, such as the tea used below, has no ingredients and can't meet an ingredient
        // request.
        const auto it = ingredients.find(std::string(item));
        return it != ingredients.end() ? it->second : std::vector<std::string>{};
    }
    bool has_lore_item(std::string_view id) const override {
        return lore.contains(std::string(id));
    }
    bool storybook_filled(std::string_view) const override { return filled; }

    std::vector<std::string> ids = {"mochi", "clover"};
    std::map<std::string, Record> guests;
    int others = 0;
    std::string weather_now = "sunny";
    std::string season_now = "spring";
    std::vector<std::string> seasonal;
    std::string newest;
    // Both drinks contain milk and differ in the other ingredient, so a request for honey or mint
    // takes honey_latte and turns latte down.
    std::map<std::string, std::vector<std::string>> ingredients = {
        {"latte", {"milk", "coffee_beans"}}, {"honey_latte", {"milk", "honey"}}};
    std::set<std::string> lore;
    bool filled = false;
};

// Stars decide whether a serve counts at all. The cases below treat 0 as no serve, 1 as enough for
// a plain request and 3 as perfect, with 2 as the near miss for perfect.
RequestEvent serve(const char* item, int stars) {
    return RequestEvent{.event = "serve", .item_id = item, .stars = stars};
}
// Fields not named keep their defaults, which is enough for requests that look at the kind of
// event alone, such as magic, dialogue, questions and storybook.
RequestEvent of_kind(const char* kind) {
    return RequestEvent{.event = kind};
}
RequestEvent decor(const char* item) {
    return RequestEvent{.event = "decor", .item_id = item};
}
RequestEvent plant(const char* seed) {
    return RequestEvent{.event = "plant", .seed_id = seed};
}
RequestEvent order(bool before_seated) {
    return RequestEvent{.event = "order", .before_seated = before_seated};
}

class RequestEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Turns each emission into one line of text, so a whole history can be compared at once.
        // The first of three matches for milestone 10 reads "mochi 10 1/3", and a broken streak
        // reads "mochi 10 0/3".
        progressed_.connect([this](const std::string& id, int threshold, int done, int of) {
            seen_.push_back(id + " " + std::to_string(threshold) + " " + std::to_string(done) +
                            "/" + std::to_string(of));
        });
    }

    // Mochi's milestone 10 asks for this condition; later milestones are locked.
    void ask(const std::string& condition_json) {
        // Replaces the guest's whole record, so the request of an earlier case is gone. The ledger
        // isn't touched: a caller that asks twice must reset it too, or a milestone completed
        // before would still read as done.
        Record mochi = Record::object();
        mochi["milestones"] = Record::array(
            {{{"threshold", 10}, {"request_condition", Record::parse(condition_json)}}});
        world_.guests["mochi"] = mochi;
    }
    // Tied to milestone 10, the threshold that ask writes. Tests that write their own milestones
    // question the ledger directly for the others.
    bool done() const { return ledger_.is_completed("mochi", 10); }
    int counter() const { return ledger_.counter("mochi", 10); }

    FakeWorld world_;
    RelationshipLedger ledger_;
    RequestEngine::ProgressSignal progressed_;
    // Declared after the three members it is built from, since members are initialised in order of
    // declaration and destroyed in reverse. Tests assign new values to ledger_ and world_ and
    // never swap the objects themselves, so the engine keeps working on the same ones.
    RequestEngine engine_{ledger_, world_, progressed_};
    std::vector<std::string> seen_;
};

// Each row runs twice, once with an event that must complete the request and once with a near miss
// that must not. No row names a count, so one matching event is enough to complete.
TEST_F(RequestEngineTest, EachTypeHoldsForItsEventAndFailsForANearMiss) {
    using Setup = std::function<void(FakeWorld&)>;
    // Stands in for a row without a setup, because calling an empty std::function throws.
    const Setup as_is = [](FakeWorld&) {};
    struct Case {
        const char* condition;
        RequestEvent passing;
        RequestEvent failing;
        Setup world = nullptr;          // before both events
        Setup failing_world = nullptr;  // before the failing one only
    };
    // The rainy, autumn, show_item and storybook rows send the same event both times, so only the
    // world can make the difference. Several other near misses carry 3 stars, which shows that a
    // better serve does not make up for the wrong item.
    const std::vector<Case> cases = {
        {R"({"type": "serve_any"})", serve("tea", 1), serve("tea", 0)},
        {R"({"type": "serve_perfect"})", serve("tea", 3), serve("tea", 2)},
        {R"({"type": "serve_item", "item_id": "latte"})", serve("latte", 1), serve("tea", 3)},
        {R"({"type": "serve_item_perfect", "item_id": "latte"})", serve("latte", 3),
         serve("latte", 2)},
        {R"({"type": "serve_on_weather", "weather": "rainy"})", serve("tea", 1), serve("tea", 1),
         [](FakeWorld& w) { w.weather_now = "rainy"; },
         [](FakeWorld& w) { w.weather_now = "stormy"; }},
        {R"({"type": "serve_item_on_weather", "item_id": "latte", "weather": "stormy"})",
         serve("latte", 2), serve("tea", 2), [](FakeWorld& w) { w.weather_now = "stormy"; }},
        {R"({"type": "serve_item_on_season", "item_id": "latte", "season": "autumn"})",
         serve("latte", 1), serve("latte", 1), [](FakeWorld& w) { w.season_now = "autumn"; },
         [](FakeWorld& w) { w.season_now = "winter"; }},
        {R"({"type": "serve_seasonal"})", serve("pumpkin_latte", 1), serve("latte", 3),
         [](FakeWorld& w) { w.seasonal = {"pumpkin_latte"}; }},
        {R"({"type": "serve_new"})", serve("acorn_cocoa", 1), serve("latte", 3),
         [](FakeWorld& w) { w.newest = "acorn_cocoa"; }},
        // Nothing secret can be made: any served item is new enough.
        {R"({"type": "serve_new"})", serve("latte", 1), serve("latte", 0)},
        {R"({"type": "serve_ingredient", "ingredients": ["honey", "mint"]})",
         serve("honey_latte", 1), serve("latte", 3)},
        {R"({"type": "magic"})", of_kind("magic"), of_kind("dialogue")},
        {R"({"type": "dialogue"})", of_kind("dialogue"), of_kind("questions")},
        {R"({"type": "questions"})", of_kind("questions"), of_kind("magic")},
        {R"({"type": "place_decor", "decor_id": "lamp"})", decor("lamp"), decor("rug")},
        {R"({"type": "plant_any", "seeds": ["mint_seeds", "rose_seeds"]})", plant("rose_seeds"),
         plant("carrot_seeds")},
        {R"({"type": "order_before_seated"})", order(true), order(false)},
        {R"({"type": "show_item", "item_id": "acorn_charm"})", serve("tea", 1), serve("tea", 1),
         [](FakeWorld& w) { w.lore = {"acorn_charm"}; }, [](FakeWorld& w) { w.lore.clear(); }},
        {R"({"type": "storybook"})", of_kind("storybook"), of_kind("storybook"),
         [](FakeWorld& w) { w.filled = true; }, [](FakeWorld& w) { w.filled = false; }},
    };
    for (const Case& c : cases) {
        for (const bool pass : {true, false}) {
            // The passing run comes first and leaves milestone 10 completed. Without a new ledger
            // the near miss after it would read as done, and without a new world it would inherit
            // the weather, season or items of another row.
            world_ = FakeWorld{};
            ledger_ = RelationshipLedger{};
            ask(c.condition);
            (c.world ? c.world : as_is)(world_);
            // Runs after the shared setup, so it can overrule it. In the first weather row the sky
            // is set to rainy, then to stormy, and the serve that just passed must now fail.
            if (!pass && c.failing_world) c.failing_world(world_);
            engine_.handle("mochi", pass ? c.passing : c.failing);
            EXPECT_EQ(done(), pass) << c.condition << (pass ? " passing" : " failing");
        }
    }
}

TEST_F(RequestEngineTest, LockedUnknownAndMissingRequestsNeverHold) {
    // Three ways of having no usable request: a type that is locked, a type the engine does not
    // know, and a condition without a type. Each one meets three different kinds of event, so none
    // slips through by its kind.
    for (const char* condition : {R"({"type": "locked"})", R"({"type": "serve_anything"})", "{}"}) {
        ledger_ = RelationshipLedger{};
        ask(condition);
        for (const RequestEvent& event : {serve("tea", 3), of_kind("magic"), of_kind("dialogue")})
            engine_.handle("mochi", event);
        EXPECT_FALSE(done()) << condition;
    }
    world_.guests.clear();  // a guest the data does not hold
    engine_.handle("mochi", serve("tea", 3));
    EXPECT_FALSE(done());
    // The recorded signals were not cleared on the way, so this one check covers all the events
    // above: none of them was announced as progress.
    EXPECT_TRUE(seen_.empty());
}

// Counters move with each matching event; only a failing event of the type's own kind
// breaks a streak, and completion itself is silent.
TEST_F(RequestEngineTest, CountersAndStreaksFollowTheirEvents) {
    struct Step {
        RequestEvent event;
        // Other guests seated when the event arrives. The default of 0 lets steps leave it out
        // unless the crowd matters.
        int others = 0;
    };
    struct Case {
        const char* name;
        const char* condition;
        std::vector<Step> steps;
        // The exact announcements in order. An event that changes nothing adds no line, and
        // neither does the one that completes the request.
        std::vector<std::string> seen;
        bool completed;
        // Where the counter stands at the end. A request completed by counting keeps its full
        // count, 3 of 3, while one with count 1 completes without the counter ever leaving 0.
        int counter;
    };
    // The first two rows send the same latte, latte, tea, latte. With a streak the counter goes 1,
    // 2, 0, 1 and the request stays open; without one it goes 1, 2, 2, 3 and completes.
    const std::vector<Case> cases = {
        {"a streak breaks on another item",
         R"({"type": "serve_item", "item_id": "latte", "count": 3, "streak": true})",
         {{serve("latte", 2)}, {serve("latte", 2)}, {serve("tea", 2)}, {serve("latte", 2)}},
         {"mochi 10 1/3", "mochi 10 2/3", "mochi 10 0/3", "mochi 10 1/3"},
         false,
         1},
        {"without a streak another item changes nothing",
         R"({"type": "serve_item", "item_id": "latte", "count": 3})",
         {{serve("latte", 2)}, {serve("latte", 2)}, {serve("tea", 2)}, {serve("latte", 2)}},
         {"mochi 10 1/3", "mochi 10 2/3"},
         true,
         3},
        {"a 0-star serve of the right item is no serve and breaks the streak",
         R"({"type": "serve_item", "item_id": "latte", "count": 3, "streak": true})",
         {{serve("latte", 3)}, {serve("latte", 0)}},
         {"mochi 10 1/3", "mochi 10 0/3"},
         false,
         0},
        {"a serve neither counts nor breaks an order streak; a late order does",
         R"({"type": "order_before_seated", "count": 2, "streak": true})",
         {{order(true)}, {serve("tea", 3)}, {serve("tea", 0)}, {order(false)}},
         {"mochi 10 1/2", "mochi 10 0/2"},
         false,
         0},
        {"a crowd breaks a streak that wants nobody else",
         R"({"type": "serve_any", "count": 2, "streak": true, "others_max": 0})",
         {{serve("tea", 2)}, {serve("tea", 2), 1}},
         {"mochi 10 1/2", "mochi 10 0/2"},
         false,
         0},
        {"a failing event of another kind leaves a streak alone",
         R"({"type": "serve_any", "count": 2, "streak": true})",
         {{serve("tea", 1)}, {order(false)}, {of_kind("magic")}, {serve("tea", 1)}},
         {"mochi 10 1/2"},
         true,
         2},
        {"a streak on a type without a break kind never breaks",
         R"({"type": "place_decor", "decor_id": "lamp", "count": 2, "streak": true})",
         {{decor("lamp")}, {decor("rug")}, {decor("lamp")}},
         {"mochi 10 1/2"},
         true,
         2},
        {"count 1 completes silently",
         R"({"type": "serve_any", "count": 1})",
         {{serve("tea", 1)}},
         {},
         true,
         0},
    };
    for (const Case& c : cases) {
        seen_.clear();
        ledger_ = RelationshipLedger{};
        ask(c.condition);
        for (const Step& step : c.steps) {
            // Set before every step, because the crowd is judged at the moment of the event. In
            // the crowd row the second serve meets one other guest where none is allowed, so 1/2
            // falls back to 0/2.
            world_.others = step.others;
            engine_.handle("mochi", step.event);
        }
        EXPECT_EQ(seen_, c.seen) << c.name;
        EXPECT_EQ(done(), c.completed) << c.name;
        EXPECT_EQ(counter(), c.counter) << c.name;
    }
}

// Both bounds are inclusive: a maximum of 2 holds at 2 and fails at 3, a minimum of 1 fails at 0
// and holds at 1. With both set to 1, exactly one other guest will do.
TEST_F(RequestEngineTest, CrowdBoundsCountOtherSeatedGuestsWhateverTheEvent) {
    struct Case {
        const char* condition;
        int others;
        bool holds;
    };
    const std::vector<Case> cases = {
        {R"({"type": "serve_any", "others_max": 2})", 2, true},
        {R"({"type": "serve_any", "others_max": 2})", 3, false},
        {R"({"type": "serve_any", "others_min": 1})", 0, false},
        {R"({"type": "serve_any", "others_min": 1})", 1, true},
        {R"({"type": "serve_any", "others_min": 1, "others_max": 1})", 2, false},
        {R"({"type": "serve_any", "others_min": 1, "others_max": 1})", 1, true},
        {R"({"type": "dialogue", "others_max": 0})", 1, false},
    };
    for (const Case& c : cases) {
        ledger_ = RelationshipLedger{};
        ask(c.condition);
        world_.others = c.others;
        // The event has to suit the request, so that the crowd alone can make it fail. A serve
        // would never match the dialogue row and would pass that check for the wrong reason.
        const bool dialogue = std::string(c.condition).find("dialogue") != std::string::npos;
        engine_.handle("mochi", dialogue ? of_kind("dialogue") : serve("tea", 1));
        EXPECT_EQ(done(), c.holds) << c.condition << " with " << c.others;
    }
}

TEST_F(RequestEngineTest, OnlyTheActiveRequestListens) {
    world_.guests["mochi"] = Record::parse(R"({"milestones": [
        {"threshold": 10, "request_condition": {"type": "dialogue"}},
        {"threshold": 20, "request_condition": {"type": "serve_any"}}]})");
    engine_.handle("mochi", serve("tea", 3));  // the request of 20 is not active yet
    EXPECT_FALSE(ledger_.is_completed("mochi", 20));
    // Meets the request of 10 and completes it at once, as no count is given. From here the same
    // serve that was ignored above is listened to.
    engine_.handle("mochi", of_kind("dialogue"));
    EXPECT_TRUE(ledger_.is_completed("mochi", 10));
    // Completed but not yet crossed: 10 is done, so 20 is the active request now.
    engine_.handle("mochi", serve("tea", 3));
    EXPECT_TRUE(ledger_.is_completed("mochi", 20));
    // Nine above the last completed threshold, which confirms that both completions reached the
    // ledger through the engine.
    EXPECT_EQ(ledger_.cap("mochi"), 29);
}

TEST_F(RequestEngineTest, TheQueriesReadTheActiveRequest) {
    // The first request needs two matches, so a single questions event leaves it half done and
    // still active. That gives the reset below something to undo.
    world_.guests["mochi"] = Record::parse(R"({"milestones": [
        {"threshold": 10, "request_condition": {"type": "questions", "per_visit": true, "count": 2,
            "questions": [{"prompt": "a"}, {"prompt": "b"}]}},
        {"threshold": 20, "request_condition": {"type": "magic", "others_max": 1}}]})");
    world_.guests["clover"] = Record::parse(R"({"milestones": [
        {"threshold": 10, "request_condition": {"type": "serve_on_weather", "weather": "stormy"}}]})");

    EXPECT_EQ(engine_.get_active_questions("mochi").size(), 2u);
    EXPECT_TRUE(engine_.questions_per_visit("mochi"));
    EXPECT_EQ(engine_.get_question_progress("mochi"), 0);
    engine_.handle("mochi", of_kind("questions"));
    EXPECT_EQ(engine_.get_question_progress("mochi"), 1);
    engine_.reset_active_request("mochi");
    engine_.reset_active_request("mochi");  // nothing left to reset: silent
    EXPECT_EQ(engine_.get_question_progress("mochi"), 0);
    // Two lines from three calls: the event, the first reset, and nothing for the second reset,
    // whose counter was already at 0.
    EXPECT_EQ(seen_, (std::vector<std::string>{"mochi 10 1/2", "mochi 10 0/2"}));

    // No guest is named in this query, so it has to look through the world's guests. Here clover
    // wants stormy weather while mochi's active request has none.
    EXPECT_TRUE(engine_.is_weather_request_active("stormy"));
    EXPECT_FALSE(engine_.is_weather_request_active("rainy"));

    world_.others = 2;
    EXPECT_FALSE(engine_.magic_request_blocked_by_crowd("mochi"));  // its magic is not active
    // Completed in the ledger without any event. The queries below still move on to the request of
    // 20, so they work out the active request when asked.
    ledger_.complete("mochi", 10);
    EXPECT_TRUE(engine_.get_active_questions("mochi").empty());
    EXPECT_FALSE(engine_.questions_per_visit("mochi"));
    EXPECT_TRUE(engine_.magic_request_blocked_by_crowd("mochi"));
    // The magic request allows one other guest, so a crowd of 2 blocks it and a crowd of 1 does
    // not.
    world_.others = 1;
    EXPECT_FALSE(engine_.magic_request_blocked_by_crowd("mochi"));
    EXPECT_FALSE(engine_.magic_request_blocked_by_crowd("clover"));
}

}  // namespace
}  // namespace game::test
