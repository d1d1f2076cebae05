// Mochi from stranger to best friend with the shipped guest data, one request a day,
// each through the entry point its caller uses: the order service's serves, a chat
// and a conversation's end, the garden's planting, the decoration model's placing,
// the magic sense's serve resonance and the quiz's passed test. The story is saved,
// loaded into a fresh run and saved again after every day, to the same bytes.

#include "engine/io/content.h"
#include "game/day/season_system.h"
#include "game/decor/decoration_system.h"
#include "game/garden/garden_system.h"
#include "game/orders/order_system.h"
#include "game/progress/magic_system.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "tests/game/save/save_fixture.h"

#include <cstdlib>
#include <filesystem>

namespace game::test {
namespace {

constexpr const char* MOCHI = "mochi";

std::filesystem::path content_root() {
    const char* dir = std::getenv("BW_CONTENT_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::current_path();
}

class FriendshipWalkTest : public SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        restart(&content_);
        hear();
        state().player_name = "Wren";
    }

    RelationshipSystem& relationships() { return services().relationship_system(); }
    int points() { return relationships().get_points(MOCHI); }

    // The signals of this run; a fresh run is heard again.
    void hear() {
        RelationshipSystem& r = relationships();
        r.milestone_reached.connect([this](const std::string& id, int threshold) {
            if (id == MOCHI) reached_on_.emplace_back(threshold, state().day);
        });
        r.secret_item_unlocked.connect(
            [this](const std::string&, const std::string& item) { secrets_.push_back(item); });
        r.request_progressed.connect([this](const std::string&, int threshold, int done, int of) {
            progress_.push_back(std::to_string(threshold) + ": " + std::to_string(done) + "/" +
                                std::to_string(of));
        });
    }

    // A gain far past the next milestone (a favour's reward, say) stops one below it.
    void expect_waits_below(int threshold) {
        relationships().add_points(MOCHI, 30);
        EXPECT_EQ(points(), threshold - 1) << "waiting below " << threshold;
        EXPECT_FALSE(relationships().is_milestone_unlocked(MOCHI, threshold));
    }

    void expect_crossed(int threshold) {
        EXPECT_TRUE(relationships().is_request_completed(MOCHI, threshold)) << threshold;
        EXPECT_TRUE(relationships().is_milestone_unlocked(MOCHI, threshold)) << threshold;
        EXPECT_GE(points(), threshold);
    }

    void serve(const char* item, double accuracy) {
        ServePayload payload;
        payload.item_id = item;
        payload.accuracy = accuracy;
        services().order_system().serve_order(MOCHI, payload);
    }

    // The chat menu counts the day's conversation on every chat.
    void chat() { relationships().notify_conversation(MOCHI); }

    // Sleep: the story is saved, a fresh run loads it and saves the same bytes; then
    // the calendar turns and the morning's gifts are handed over.
    void sleep() {
        ASSERT_TRUE(saves().save());
        const std::string saved = text_of("save_0.json");
        restart(&content_);
        hear();
        ASSERT_TRUE(saves().load_save());
        ASSERT_TRUE(saves().save());
        EXPECT_EQ(text_of("save_0.json"), saved) << "after day " << state().day;
        services().season_system().advance_day();
        for (const DeliveredGift& gift : relationships().process_due_gifts())
            delivered_.emplace_back(gift.item_id, state().day);
    }

    int reached_day(int threshold) const {
        for (const auto& [m, day] : reached_on_) {
            if (m == threshold) return day;
        }
        return -1;
    }

    engine::Content content_{content_root()};
    std::vector<std::pair<int, int>> reached_on_;
    std::vector<std::string> secrets_;
    std::vector<std::string> progress_;
    std::vector<std::pair<std::string, int>> delivered_;
};

TEST_F(FriendshipWalkTest, MochiBecomesABestFriendThroughHerTenRequests) {
    // 10: a hot cocoa.
    expect_waits_below(10);
    serve("hot_cocoa", 0.5);
    expect_crossed(10);
    sleep();

    // 20: three serves in a row.
    expect_waits_below(20);
    for (int i = 0; i < 3; ++i) serve("latte", 0.5);
    EXPECT_EQ(progress_, (std::vector<std::string>{"20: 1/3", "20: 2/3"}));
    expect_crossed(20);
    sleep();

    // 30: a perfect cinnamon roll; her cocoa can be made while she waits for it.
    expect_waits_below(30);
    EXPECT_TRUE(relationships().is_secret_item_unlocked("acorn_cocoa"));
    serve("cinnamon_roll", 0.5);
    EXPECT_FALSE(relationships().is_request_completed(MOCHI, 30));
    serve("cinnamon_roll", 1.0);
    expect_crossed(30);
    sleep();

    // 40: a talk, heard to the end of the timeline; tomorrow's chat crosses.
    expect_waits_below(40);
    chat();
    relationships().notify_dialogue(MOCHI);
    sleep();
    chat();
    expect_crossed(40);
    sleep();

    // 50: something planted from her list.
    expect_waits_below(50);
    ASSERT_TRUE(services().garden_system().plant_seed_at("wildberry_seeds", 0));
    chat();
    expect_crossed(50);
    sleep();

    // 60: the pastry display put out, which she likes too.
    expect_waits_below(60);
    services().decoration_system().place_decor("pastry_display", {420, 380});
    chat();
    expect_crossed(60);
    sleep();

    // 70: two serves with honey; her bun can be made while she waits.
    expect_waits_below(70);
    EXPECT_TRUE(relationships().is_secret_item_unlocked("honey_nut_bun"));
    serve("honeycomb_latte", 0.5);
    serve("honeycomb_latte", 0.5);
    EXPECT_EQ(progress_.back(), "70: 1/2");
    expect_crossed(70);
    sleep();

    // 80: a resonance; her right response is a hot cocoa, served.
    expect_waits_below(80);
    MagicSystem& magic = services().magic_system();
    magic.notify_seated(MOCHI);
    magic.begin_serve_resonance(MOCHI, "hot_cocoa");
    serve("hot_cocoa", 0.5);
    EXPECT_EQ(services().storybook_system().get_entry(MOCHI).memories,
              std::vector<std::string>{"resonance"});
    EXPECT_TRUE(relationships().is_request_completed(MOCHI, 80));
    chat();
    expect_crossed(80);
    sleep();

    // 90: something new, her newest secret item that the pantry can make.
    expect_waits_below(90);
    for (const char* ingredient : {"flour", "honey", "almonds"})
        state().pantry().add_to_inventory(ingredient, 2);
    ASSERT_EQ(relationships().newest_available_secret_item(), "honey_nut_bun");
    serve("latte", 0.5);
    EXPECT_FALSE(relationships().is_request_completed(MOCHI, 90));
    serve("honey_nut_bun", 0.5);
    expect_crossed(90);
    sleep();

    // 100: her trust test, passed whole; the chat that opened it counts no conversation.
    expect_waits_below(100);
    EXPECT_EQ(relationships().get_active_questions(MOCHI).size(), 3u);
    EXPECT_FALSE(relationships().questions_per_visit(MOCHI));
    relationships().notify_questions(MOCHI);
    EXPECT_TRUE(relationships().get_active_questions(MOCHI).empty());
    sleep();
    chat();
    expect_crossed(100);
    EXPECT_EQ(points(), RELATIONSHIP_MAX);
    relationships().add_points(MOCHI, 10);
    EXPECT_EQ(points(), RELATIONSHIP_MAX);
    EXPECT_EQ(state().resolve_dialogue("Morning, {player}!", MOCHI), "Morning, Wren!");
    for (int day = 0; day < 3; ++day) sleep();

    std::vector<int> reached;
    for (const auto& [threshold, day] : reached_on_) reached.push_back(threshold);
    EXPECT_EQ(reached, std::vector<int>(MILESTONES.begin(), MILESTONES.end()));
    EXPECT_EQ(secrets_, (std::vector<std::string>{"acorn_cocoa", "honey_nut_bun"}));

    const StorybookEntry& book = services().storybook_system().get_entry(MOCHI);
    std::vector<std::string> stories;
    for (int threshold : MILESTONES) stories.push_back("mochi_" + std::to_string(threshold));
    EXPECT_EQ(book.stories, stories);
    for (const std::string& story : stories)
        EXPECT_TRUE(content_.exists("dialogue/" + story + ".tl")) << story;
    EXPECT_EQ(state().unseen_stories.size(), stories.size());

    // Her five milestone gifts, each on a morning after its milestone, in order.
    const std::vector<std::pair<const char*, int>> gifts = {{"coco_powder", 10},
                                                            {"chestnut", 30},
                                                            {"mochi_acorn_charm", 50},
                                                            {"chestnut_sapling", 70},
                                                            {"honey", 90}};
    ASSERT_EQ(delivered_.size(), gifts.size());
    for (size_t i = 0; i < gifts.size(); ++i) {
        EXPECT_EQ(delivered_[i].first, gifts[i].first);
        EXPECT_GT(delivered_[i].second, reached_day(gifts[i].second)) << gifts[i].first;
        EXPECT_LE(delivered_[i].second, reached_day(gifts[i].second) + 3) << gifts[i].first;
    }
    EXPECT_TRUE(state().has_lore_item("mochi_acorn_charm"));
    EXPECT_TRUE(relationships().get_save_pending_gifts().empty());
}

}  // namespace
}  // namespace game::test
