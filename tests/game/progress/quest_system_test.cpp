/*
 * Drives the quest system through the fixture's services and checks the daily draw, progress,
 * claims, labels and the saved form. Tests of the draw hand over a pool with use_pool and call
 * roll_daily; tests of progress and payment write a whole list with set_quests, then raise the
 * signals or notify calls that advance it. Results are read back in list order through progress
 * and drawn_types, and through events_, where the four quest signals leave a line each in the
 * order they fire. A draw happens once per calendar day, so a test that wants another moves
 * state().day first.
 */
#include "engine/core/log.h"
#include "engine/io/content.h"
#include "game/progress/quest_types.h"
#include "tests/game/progress/friendship_fixture.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace game::test {
namespace {

// A pool entry has no reward of its own. The amount comes from the table in use_pool by
// difficulty, so an entry marked "hard" is drawn with a reward of 80.
Record def(const char* id, const char* type, const char* difficulty, int target = 1) {
    return Record{{"id", id}, {"type", type}, {"difficulty", difficulty}, {"target", target}};
}

class QuestTest : public FriendshipTest {
  protected:
    // All four listeners append to the same list, so a test can compare the order across different
    // signals, such as "completed serve" before "claimed serve 25".
    void SetUp() override {
        FriendshipTest::SetUp();
        quests().quest_progressed.connect(
            [this](const std::string& id) { events_.push_back("progressed " + id); });
        quests().quest_completed.connect(
            [this](const std::string& id) { events_.push_back("completed " + id); });
        quests().quest_claimed.connect([this](const std::string& id, int gold) {
            events_.push_back("claimed " + id + " " + std::to_string(gold));
        });
        quests().quests_rolled.connect([this] { events_.push_back("rolled"); });
    }

    // Sets the book directly, so no data file is needed. Difficulties outside the three in the
    // reward table have no amount here.
    void use_pool(std::initializer_list<Record> pool) {
        quests().set_book(QuestBook::from_json(
            Record{{"pool", Record(pool)},
                   {"reward_by_difficulty", {{"easy", 20}, {"medium", 40}, {"hard", 80}}}}));
    }
    // Today's list in its saved form, as one quest a test can write down whole.
    void set_quests(std::initializer_list<Record> list) {
        // The saved day is the calendar's current day, so the list counts as already drawn.
        // Loading replaces the previous list, which lets a loop over cases start each one with the
        // progress written in its own records.
        quests().load_data(Record{{"rolled_day", state().day}, {"quests", Record(list)}});
    }
    // Writes every field of a saved quest. With the defaults it is unfinished, unclaimed and worth
    // 10.
    Record quest(const char* id, const char* type, int target, int progress = 0,
                 bool claimed = false, int reward = 10) {
        return Record{{"id", id},          {"type", type},         {"target", target},
                      {"reward", reward},  {"difficulty", "easy"}, {"progress", progress},
                      {"claimed", claimed}};
    }
    // One number per quest in list order, so the result lines up with the order of the records
    // given to set_quests.
    std::vector<int> progress() const {
        std::vector<int> out;
        for (const DailyQuest& q : services_->quest_system().get_quests())
            out.push_back(q.progress);
        return out;
    }
    std::vector<std::string> drawn_types() const {
        std::vector<std::string> out;
        for (const DailyQuest& q : services_->quest_system().get_quests()) out.push_back(q.type);
        return out;
    }

    std::vector<std::string> events_;
};

// A day's list holds two easy, two medium and one hard quest, in that order. The easy tier has
// exactly two types, so both must appear; the medium tier has three, and the one already used
// leaves comfort and tend.
TEST_F(QuestTest, EachTierDrawsAFreshTypeWhileItHasOne) {
    use_pool({def("serve", "serve", "easy", 5), def("chat", "chat", "easy", 2),
              def("serve_more", "serve", "medium", 10), def("comfort", "comfort", "medium", 2),
              def("tend", "tend", "medium"), def("gift", "gift", "hard")});
    // The draw is random, so one day could pass by luck. Thirty days repeat it, and the day has to
    // change each time or roll_daily would keep the old list.
    for (int day = 1; day <= 30; ++day) {
        state().day = day;
        quests().roll_daily();
        const std::vector<std::string> types = drawn_types();
        // Stops the test on a short list, because the checks below index up to position 4.
        ASSERT_EQ(types.size(), 5u) << day;
        // Compared as a set because the two easy types may come in either order.
        EXPECT_EQ(std::set<std::string>(types.begin(), types.begin() + 2),
                  (std::set<std::string>{"serve", "chat"}));
        // Serve was drawn as easy already, so the medium tier keeps to its other types.
        EXPECT_NE(types[2], "serve");
        EXPECT_NE(types[3], "serve");
        EXPECT_NE(types[2], types[3]);
        EXPECT_EQ(types[4], "gift");
        const std::vector<DailyQuest>& drawn = quests().get_quests();
        EXPECT_EQ(drawn[0].difficulty, "easy");
        EXPECT_EQ(drawn[4].difficulty, "hard");
        EXPECT_EQ(drawn[4].reward, 80);
    }
}

// Two easy and two medium places are filled from one definition each, giving serve twice and chat
// twice. The pool has no hard entry, so the fifth place is left out and the list has four quests.
TEST_F(QuestTest, AOneEntryTierDrawsItTwiceAndAnEmptyTierIsSkipped) {
    use_pool({def("serve", "serve", "easy", 5), def("chat", "chat", "medium", 2)});
    quests().roll_daily();
    EXPECT_EQ(drawn_types(), (std::vector<std::string>{"serve", "serve", "chat", "chat"}));
}

// Both hard entries belong to rooms that are locked at first, so the hard place stays empty and
// four quests are drawn.
TEST_F(QuestTest, QuestsOfALockedRoomAreNotDrawn) {
    use_pool({def("serve", "serve", "easy"), def("chat", "chat", "easy"),
              def("gift", "gift", "medium"), def("comfort", "comfort", "medium"),
              def("cocktails", "cocktail", "hard", 3), def("books", "book", "hard", 3)});
    quests().roll_daily();
    EXPECT_EQ(quests().get_quests().size(), 4u);
    state().day = 2;
    // Opening moonlit_terrace frees the cocktail type alone. Book still waits for reading_nook, so
    // the fifth quest can only be the cocktail one.
    state().unlocked_areas.push_back("moonlit_terrace");
    quests().roll_daily();
    ASSERT_EQ(quests().get_quests().size(), 5u);
    EXPECT_EQ(quests().get_quests().back().type, "cocktail");
    EXPECT_TRUE(quest_type_available("book", {"reading_nook"}));
    EXPECT_FALSE(quest_type_available("book", {"moonlit_terrace"}));
    // A type with no room attached is available even when no area is unlocked.
    EXPECT_TRUE(quest_type_available("no_such_type", {}));
}

TEST_F(QuestTest, OneDrawADayAndANewDayReplacesEveryQuestUnpaid) {
    use_pool({def("serve", "serve", "easy", 1)});
    state().day = 3;
    quests().roll_daily();
    // A copy, not a reference, so that the second roll on the same day is compared with the list
    // as it was.
    const std::vector<DailyQuest> first = quests().get_quests();
    quests().roll_daily();
    EXPECT_EQ(quests().get_quests(), first);
    EXPECT_EQ(events_, (std::vector<std::string>{"rolled"}));
    // The pool's one entry fills both easy places with a target of 1, so a single served order
    // completes both quests and leaves them ready to claim.
    services().order_system().order_served.emit("fox", 2);
    EXPECT_TRUE(quests().has_claimable());
    const auto gold = state().gold;
    state().day = 4;
    // The new day discards the two complete quests: nothing is claimable, both replacements start
    // at 0, and the gold shows that the unclaimed rewards were not paid out.
    quests().roll_daily();
    EXPECT_EQ(quests().rolled_day(), 4);
    EXPECT_FALSE(quests().has_claimable());
    EXPECT_EQ(progress(), (std::vector<int>{0, 0}));
    EXPECT_EQ(state().gold, gold);
}

// Any order with at least one star counts for serve, and three stars count for serve_perfect.
// Handmade also needs the serve to be by hand, and handmade_no_recipe needs that and no recipe
// used. An order with no stars advances none of them, even when made by hand.
TEST_F(QuestTest, AServeAdvancesTheQuestsItsStarsAndMakingEarn) {
    struct Case {
        const char* name;
        int stars;
        bool by_hand;
        bool recipe_used;
        std::vector<int> progress;  // serve, serve_perfect, handmade, handmade_no_recipe
    };
    const Case cases[] = {
        {"three stars by hand from memory", 3, true, false, {1, 1, 1, 1}},
        {"three stars by hand with the recipe", 3, true, true, {1, 1, 1, 0}},
        {"three stars by the pilot", 3, false, false, {1, 1, 0, 0}},
        {"one star by hand", 1, true, false, {1, 0, 1, 1}},
        {"no stars by hand", 0, true, false, {0, 0, 0, 0}},
    };
    OrderSystem& orders = services().order_system();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_quests({quest("a", "serve", 5), quest("b", "serve_perfect", 5),
                    quest("c", "handmade", 5), quest("d", "handmade_no_recipe", 5)});
        // Both flags are set before the signal because order_served carries only the guest and the
        // stars; the quest system has to read the rest from the order system while it handles the
        // signal.
        orders.last_serve_by_hand = c.by_hand;
        orders.last_serve_recipe_used = c.recipe_used;
        orders.order_served.emit("fox", c.stars);
        EXPECT_EQ(progress(), c.progress);
    }
}

TEST_F(QuestTest, EveryEventAdvancesItsOwnType) {
    struct Case {
        const char* type;
        std::function<void()> happen;
        int progress;
    };
    CharacterManager& roster = services().character_manager();
    // Some cases call the owning system, others emit its signal directly. A harvest counts by
    // quantity, so 3 plants give 3 and 0 gives none. Comfort counts when the first value is 2.0
    // and the second is lower: 2.0 after 1.5 counts, 1.9 after 1.0 falls short, and 2.0 after 2.0
    // is no change. Resonance counts only when its flag is true, and both gift signals feed the
    // one gift type.
    const Case cases[] = {
        {"tend", [&] { quests().notify_tend(); }, 1},
        {"cocktail", [&] { quests().notify_cocktail_served(); }, 1},
        {"harvest", [&] { services().garden_system().plant_harvested.emit("s", "mint", 3); }, 3},
        {"harvest", [&] { services().garden_system().plant_harvested.emit("s", "ghost", 0); }, 0},
        {"place",
         [&] {
             services().decoration_system().place_decor("rug", {0, 0});
         },
         1},
        {"chat", [&] { relationships_.converse("fox"); }, 1},
        {"comfort", [&] { roster.comfort_changed.emit("fox", 2.0, 1.5); }, 1},
        {"comfort", [&] { roster.comfort_changed.emit("fox", 1.9, 1.0); }, 0},
        {"comfort", [&] { roster.comfort_changed.emit("fox", 2.0, 2.0); }, 0},
        {"magic", [&] { magic().resonance_resolved.emit("fox", true); }, 1},
        {"magic", [&] { magic().resonance_resolved.emit("fox", false); }, 0},
        {"gift", [&] { relationships_.conversation_gift.emit("fox", "mint"); }, 1},
        {"gift", [&] { relationships_.milestone_gift.emit("fox", "acorn"); }, 1},
        {"milestone", [&] { relationships_.milestone.emit("fox", 20); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A target of 9 lies above every case's amount, so no result is cut off at the target. The
        // second quest has a type that no event matches and must stay at 0, which shows that an
        // event does not advance the whole list.
        set_quests({quest("q", c.type, 9), quest("other", "no_such_type", 9)});
        c.happen();
        EXPECT_EQ(progress(), (std::vector<int>{c.progress, 0}));
    }
}

TEST_F(QuestTest, ShelvingFourBooksAtOnceCompletesAThreeBookQuestOnce) {
    set_quests({quest("books", "book", 3), quest("more_books", "book", 9)});
    // Zero and negative counts are ignored without a signal, so they cannot take progress back.
    quests().notify_books_shelved(0);
    quests().notify_books_shelved(-2);
    EXPECT_TRUE(events_.empty());
    // The first quest would go from 0 to 4 but is held at its target of 3 and reports "completed"
    // in place of "progressed". The next book adds nothing to it and reports nothing for it, while
    // the other quest goes from 4 to 5.
    quests().notify_books_shelved(4);
    quests().notify_books_shelved(1);
    EXPECT_EQ(progress(), (std::vector<int>{3, 5}));
    EXPECT_EQ(events_, (std::vector<std::string>{"completed books", "progressed more_books",
                                                 "progressed more_books"}));
    // The label shows the target, which is 3 both before and after the quest is finished.
    EXPECT_EQ(quests().quest_label(quests().get_quests()[0]),
              "Shelve 3 loose books in the reading nook");
}

TEST_F(QuestTest, AClaimPaysOnceAndOnlyForACompleteQuest) {
    set_quests({quest("serve", "serve", 2, 1, false, 25), quest("tend", "tend", 1)});
    const auto gold = state().gold;
    // A claim returns the gold it paid. A quest at 1 of 2 and an id that is not in the list both
    // give 0 and leave no line in events_.
    EXPECT_EQ(quests().claim("serve"), 0);
    EXPECT_EQ(quests().claim("nothing"), 0);
    EXPECT_FALSE(quests().has_claimable());
    // Takes serve from 1 to 2, its target. The tend quest is untouched, which is why all_claimed
    // is still false after serve has been paid.
    services().order_system().order_served.emit("fox", 1);
    EXPECT_TRUE(quests().has_claimable());
    EXPECT_EQ(quests().claim("serve"), 25);
    EXPECT_EQ(quests().claim("serve"), 0);
    EXPECT_EQ(state().gold, gold + 25);
    EXPECT_FALSE(quests().all_claimed());
    quests().notify_tend();
    EXPECT_EQ(quests().claim("tend"), 10);
    EXPECT_TRUE(quests().all_claimed());
    EXPECT_EQ(events_, (std::vector<std::string>{"completed serve", "claimed serve 25",
                                                 "completed tend", "claimed tend 10"}));
}

// Mend: a tier that drew one definition twice gives two records of that id; a claim takes
// the first of them that is complete and not yet claimed, so each pays once.
TEST_F(QuestTest, TwoRecordsOfOneIdArePaidOneAfterTheOther) {
    // The targets differ so that the two records finish at different times: the first order
    // completes one record and brings the other to 1 of 2.
    set_quests(
        {quest("serve", "serve", 1, 0, false, 20), quest("serve", "serve", 2, 0, false, 20)});
    services().order_system().order_served.emit("fox", 2);
    EXPECT_EQ(quests().claim("serve"), 20);
    // The first record is already claimed and the second is not complete, so the id is found but
    // nothing is paid until another order is served.
    EXPECT_EQ(quests().claim("serve"), 0);
    services().order_system().order_served.emit("fox", 2);
    EXPECT_EQ(quests().claim("serve"), 20);
    EXPECT_TRUE(quests().all_claimed());
}

TEST_F(QuestTest, LabelsAndIconsFollowTheType) {
    struct Case {
        Record quest;
        const char* label;
        const char* icon;
    };
    // A tend quest with a target of 1 shows no number, while the serve and magic labels include
    // theirs. An unknown type falls back to the quest's id as the label and to a general icon.
    const Case cases[] = {
        {quest("a", "tend", 1), "Tend the garden", "🌱"},
        {quest("b", "serve", 12), "Serve 12 customers", "☕"},
        {quest("c", "magic", 2), "Use the magic sense 2 times", "✨"},
        {quest("mystery", "juggle", 3), "mystery", "📜"},
    };
    for (const Case& c : cases) {
        const DailyQuest q = DailyQuest::from_json(c.quest);
        EXPECT_EQ(quests().quest_label(q), c.label);
        EXPECT_EQ(QuestSystem::quest_icon(q), c.icon);
    }
}

TEST_F(QuestTest, TheSavedListComesBackAsItWas) {
    const Record saved = Record::parse(R"({"rolled_day": 7, "quests": [
        {"id": "a", "type": "serve", "target": 5, "reward": 20, "difficulty": "easy",
         "progress": 2, "claimed": false},
        {"id": "b", "type": "tend", "target": 1, "reward": 20, "difficulty": "easy",
         "progress": 1, "claimed": true}]})");
    quests().load_data(saved);
    // Saving straight after loading must give back an equal record, including the day, partial
    // progress and the claimed flag.
    EXPECT_EQ(quests().get_save_data(), saved);
    // Without a rolled_day the day becomes 0. The entry 4 is not an object and is skipped, and the
    // quest that has only an id gets a target of 1.
    quests().load_data(Record::parse(R"({"quests": [{"id": "c"}, 4]})"));
    EXPECT_EQ(quests().rolled_day(), 0);
    ASSERT_EQ(quests().get_quests().size(), 1u);
    EXPECT_EQ(quests().get_quests()[0].target, 1);
    quests().load_data(Record::object());
    EXPECT_TRUE(quests().get_quests().empty());
}

TEST_F(QuestTest, AMissingOrBrokenDataFileIsLoggedAndLeavesThePoolEmpty) {
    struct Case {
        const char* text;  // null: no file
        const char* logged;
    };
    const Case cases[] = {
        {nullptr, "QuestSystem: failed to open data/quests.json"},
        {"[1, 2]", "QuestSystem: data/quests.json is not a JSON object"},
        {"{not json", "QuestSystem: data/quests.json is not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        engine::test::TempDir dir;
        std::filesystem::create_directories(dir.path() / "data");
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the content is read. A null text leaves the folder without the file.
        if (c.text) std::ofstream(dir.path() / QUESTS_FILE) << c.text;
        engine::Content content(dir.path());
        // Capturing starts before link and start_service, so a message logged by either one is
        // caught.
        engine::LogCapture log;
        // A separate system is used here because it has to be linked to content rooted in this
        // case's temporary folder.
        QuestSystem quests;
        quests.link(
            {&state(), &services().locale(), &content, &rng_, &relationships_, nullptr, {}});
        quests.start_service();
        EXPECT_TRUE(log.contains(c.logged));
        // Rolling with an empty pool must still work and simply gives an empty list.
        quests.roll_daily();
        EXPECT_TRUE(quests.get_quests().empty());
    }
}

}  // namespace
}  // namespace game::test
