/*
 * Follows favours that guests ask of the player, from the daily offer through accepting, readiness
 * and completion or expiry. FavourSystem keeps the active ones and sends the signals, which the
 * fixture collects as text in events_; CharacterFavour finds possible targets and builds offers
 * from them. Both read the same state, guests and relationships, so a test changes the pantry, the
 * decorations, a conversation or the day and looks at what follows. Most tests skip the random
 * offer and load an active favour with give.
 */
#include "game/progress/character_favour.h"
#include "tests/game/progress/friendship_fixture.h"

#include <map>

namespace game::test {
namespace {

// Fox likes honey and Owl; Owl likes Fox; Newt likes Mole, whose batch is still locked.
// The storeroom holds a rug, two vases (surface pieces), a wall skin and a piece without art.
class FavourTest : public FriendshipTest {
  protected:
    // The catalogue must be loaded before any favour is used, since targets are looked up in it.
    // Each guest starts at 20 points, above the 15 needed to ask, and vase is listed twice in
    // owned_items because each entry is one stored copy.
    void SetUp() override {
        FriendshipTest::SetUp();
        ContentAccess art;
        // Stands in for the art files: a path containing "missing" does not exist, which leaves
        // ghost_lamp without art.
        art.exists = [](const std::string& path) {
            return path.find("missing") == std::string::npos;
        };
        state().catalogue().load_merged(Record::parse(R"({
            "ingredients": [{"id": "honey", "name": "Honey"}, {"id": "milk", "name": "Milk"}],
            "decorations": [
                {"id": "rug", "name": "Rug", "sprite": "rug.png"},
                {"id": "vase", "name": "Vase", "placement": "surface", "sprite": "vase.png"},
                {"id": "stripes", "name": "Stripes", "effect": "wall_skin", "sprite": "s.png"},
                {"id": "ghost_lamp", "name": "Ghost Lamp", "sprite": "missing.png"}]})"),
                                        art);
        guests_.add("fox", Record::parse(
                               R"({"name": "Fox", "liked_items": ["honey", "acorn"],
                                   "liked_characters": ["owl", "fox"]})"));
        guests_.add("owl", Record::parse(R"({"name": "Owl", "liked_characters": ["fox"]})"));
        guests_.add("newt", Record::parse(R"({"name": "Newt", "liked_characters": ["mole"]})"));
        guests_.add("mole", Record::parse(R"({"name": "Mole"})"));
        guests_.add("yak", Record::parse(R"({"name": "Yak"})"));
        guests_.locked = {"mole"};
        relationships_.points = {{"fox", 20}, {"owl", 20}, {"newt", 20}, {"mole", 20}, {"yak", 20}};
        state().owned_items = {"rug", "vase", "stripes", "ghost_lamp", "vase"};
        state().day = 4;
        // These three signals share one signature and can be connected in a loop. name is captured
        // by value because it ends with each pass, while the listeners live on.
        for (auto* signal :
             {&favours().favour_accepted, &favours().favour_ready, &favours().favour_expired}) {
            const std::string name = signal == &favours().favour_accepted ? "accepted"
                                     : signal == &favours().favour_ready  ? "ready"
                                                                          : "expired";
            signal->connect(
                [this, name](const std::string& id) { events_.push_back(name + " " + id); });
        }
        favours().favour_completed.connect([this](const std::string& id, int gold, int points) {
            events_.push_back("completed " + id + " " + std::to_string(gold) + "g " +
                              std::to_string(points));
        });
    }

    // An active favour as if accepted on `day`.
    void give(const std::string& guest, const char* kind, const std::string& target, int count,
              int day) {
        // load_data replaces the whole list, so the present favours are read back and the new one
        // is added to them. Going through load_data instead of accept needs no offer and puts no
        // "accepted" entry in events_. The favour runs out after day + 3, so one given on day 4
        // lasts through day 7.
        Record active = favours().get_save_data()["active"];
        active.push_back(
            FavourRecord{{kind, target, count}, guest, 0, day, day + 3, false}.to_json());
        favours().load_data(Record{{"active", active}});
    }
    // Today's offer, rolled until the chance gives one (the roll is once a day).
    FavourOffer offer_for(const std::string& guest) {
        // The loop's end is worked out from state().day on each pass, so the real day is put back
        // after each look; otherwise the end would move along with the loop. Starting on day 4 it
        // tries days 4 to 203. On success the day stays at the one that gave the offer, so that
        // later calls still see it; on failure it is unchanged and the offer is empty.
        for (int day = state().day; day < state().day + 200; ++day) {
            const int today = state().day;
            state().day = day;
            FavourOffer offer = favours().pending_offer(guest);
            state().day = today;
            if (!offer.empty()) {
                state().day = day;
                return offer;
            }
        }
        return {};
    }
    // The builder reads the live state rather than a copy: tests change the decorations, points
    // and locks after making one and see the new targets.
    CharacterFavour builder() { return CharacterFavour(state(), guests_, relationships_); }

    std::vector<std::string> events_;
};

TEST_F(FavourTest, AGuestNeedsFifteenPointsAndAsksAtMostOnceADay) {
    // One point short, 200 days bring no offer, so it is the points that hold it back and not the
    // daily chance. At 15 the same search succeeds.
    relationships_.points["fox"] = 14;
    EXPECT_TRUE(offer_for("fox").empty());
    relationships_.points["fox"] = 15;
    const FavourOffer offer = offer_for("fox");
    ASSERT_FALSE(offer.empty());
    // The same offer all day, whatever the chance would say on a second roll.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(favours().pending_offer("fox"), offer);
    // Declining is not asking again: the offer stays for the rest of the day.
    const FavourRecord accepted = favours().accept("fox");
    // Compares only the offer part of the record; the guest and the days are added on accepting.
    EXPECT_EQ(static_cast<const FavourOffer&>(accepted), offer);
    EXPECT_EQ(accepted.asked_day, state().day);
    EXPECT_EQ(accepted.expires_day, state().day + FavourSystem::FAVOUR_DAYS);
    EXPECT_TRUE(favours().pending_offer("fox").empty());
    EXPECT_TRUE(favours().accept("fox").empty());
    EXPECT_EQ(events_.front(), "accepted fox");
}

TEST_F(FavourTest, ThreeActiveFavoursHideEveryOfferIncludingOnesRolledEarlier) {
    // The offer is rolled while there is still room and the day is left where it was found, so the
    // empty result below comes from the three favours and not from chance. accept applies the same
    // limit, so an offer seen earlier cannot become a fourth favour.
    const FavourOffer yak = offer_for("yak");
    ASSERT_FALSE(yak.empty());
    give("fox", CharacterFavour::KIND_TALK, "owl", 1, state().day);
    give("owl", CharacterFavour::KIND_TALK, "fox", 1, state().day);
    give("newt", CharacterFavour::KIND_PLACE, "rug", 1, state().day);
    EXPECT_TRUE(favours().pending_offer("yak").empty());
    EXPECT_TRUE(favours().accept("yak").empty());
}

TEST_F(FavourTest, BringingTwoOfFiveIsReadyAndHandingItInLeavesThreeAndPays) {
    // One honey of the two asked for: the favour is not ready, and complete refuses without taking
    // the one there is.
    state().inventory = CountMap{{"honey", 1}};
    const int gold = static_cast<int>(state().gold);
    give("fox", CharacterFavour::KIND_BRING, "honey", 2, state().day);
    EXPECT_FALSE(favours().has_ready_favour("fox"));
    EXPECT_FALSE(favours().complete("fox").has_value());
    // has_ready_favour answers from the pantry as it is now but sends nothing. get_active is the
    // call that notices the change and announces it.
    state().inventory.set("honey", 5);
    // Pantry changes alone announce nothing; the board's look-up does.
    EXPECT_TRUE(favours().has_ready_favour("fox"));
    EXPECT_TRUE(events_.empty());
    favours().get_active();
    EXPECT_EQ(events_, (std::vector<std::string>{"ready fox"}));
    // Completing takes the 2 asked for and not all 5, adds 60 gold and 6 points, and removes the
    // favour, so a second call has nothing left to pay.
    const std::optional<FavourReward> paid = favours().complete("fox");
    ASSERT_TRUE(paid.has_value());
    EXPECT_EQ(paid->gold, 60);
    EXPECT_EQ(paid->points, 6);
    EXPECT_EQ(state().inventory.get("honey"), 3);
    EXPECT_EQ(state().gold, gold + 60);
    EXPECT_EQ(relationships_.added, (std::vector<std::string>{"fox+6"}));
    EXPECT_TRUE(favours().favour_for("fox").empty());
    EXPECT_EQ(events_.back(), "completed fox 60g 6");
    EXPECT_FALSE(favours().complete("fox").has_value());
}

TEST_F(FavourTest, PlacingTheAskedPieceAnnouncesReadinessAtOnce) {
    give("owl", CharacterFavour::KIND_PLACE, "vase", 1, state().day);
    // Another piece must not count, so rug comes first and leaves events_ empty. After vase no
    // look-up is made, which means the placement itself led to the signal.
    services().decoration_system().place_decor("rug", {1, 1});
    EXPECT_TRUE(events_.empty());
    services().decoration_system().place_decor("vase", {2, 2});
    EXPECT_EQ(events_, (std::vector<std::string>{"ready owl"}));
    const std::optional<FavourReward> paid = favours().complete("owl");
    ASSERT_TRUE(paid.has_value());
    EXPECT_EQ(paid->gold, 45);
    // Unlike honey, a placed piece is not handed over: it stays out after the reward.
    EXPECT_TRUE(services().decoration_system().is_item_placed("vase"));
}

// Only a counted conversation moves a "talk_to" favour: after the target's first chat of
// the day was counted, the next that counts comes on a later day.
TEST_F(FavourTest, ATalkFavourTakenAfterTheTargetsChatWaitsForALaterDay) {
    // Held before the favour exists, so it must not count towards it.
    relationships_.converse("owl");
    give("fox", CharacterFavour::KIND_TALK, "owl", 1, state().day);
    EXPECT_FALSE(favours().has_ready_favour("fox"));
    EXPECT_EQ(favours().progress_text(favours().favour_for("fox")), "Waiting on their next visit");
    state().day += 1;
    relationships_.conversed_today.clear();
    // A counted chat with someone else leaves the favour waiting.
    relationships_.converse("yak");
    EXPECT_FALSE(favours().has_ready_favour("fox"));
    relationships_.converse("owl");
    EXPECT_TRUE(favours().has_ready_favour("fox"));
    EXPECT_EQ(events_, (std::vector<std::string>{"ready fox"}));
    EXPECT_EQ(favours().progress_text(favours().favour_for("fox")), "Ready — go and tell them");
}

TEST_F(FavourTest, AFavourAskedOnDayFourShowsThreeDaysAndGoesAsDayEightBegins) {
    give("fox", CharacterFavour::KIND_TALK, "owl", 1, 4);
    // The favour expires on day 7, and days_left is 7 minus the present day. The map keeps its
    // days in ascending order, so time only moves forward. On day 7 the count is 0 but the favour
    // still stands.
    const std::map<int, int> left = {{4, 3}, {5, 2}, {6, 1}, {7, 0}};
    for (const auto& [day, days] : left) {
        state().day = day;
        favours().expire_stale();
        ASSERT_FALSE(favours().favour_for("fox").empty()) << day;
        EXPECT_EQ(favours().days_left(favours().favour_for("fox")), days) << day;
    }
    EXPECT_TRUE(events_.empty());
    // Only once the day is past expires_day is the favour dropped and announced, so the player has
    // the whole of the last day.
    state().day = 8;
    favours().expire_stale();
    EXPECT_TRUE(favours().favour_for("fox").empty());
    EXPECT_EQ(events_, (std::vector<std::string>{"expired fox"}));
}

TEST_F(FavourTest, EachKindDrawsFromItsOwnPool) {
    // fox also likes acorn, which the catalogue does not have, so honey is the only target.
    CharacterFavour favour = builder();
    // Liked ingredients of the catalogue only.
    EXPECT_EQ(favour.bring_targets("fox"), (std::vector<std::string>{"honey"}));
    // The surface pieces once each stored copy, before the rest; never skins or missing art.
    EXPECT_EQ(favour.place_targets(), (std::vector<std::string>{"vase", "vase"}));
    // With no surface piece in store the rest get their turn, and rug is what remains: stripes is
    // a skin, ghost_lamp has no art and acorn is no decoration in the catalogue.
    state().owned_items = {"rug", "stripes", "ghost_lamp", "", "acorn"};
    EXPECT_EQ(favour.place_targets(), (std::vector<std::string>{"rug"}));
    // A liked guest with points, not the asker, not yet talked to today.
    EXPECT_EQ(favour.talk_targets("fox"), (std::vector<std::string>{"owl"}));
    // owl is ruled out in two ways, one at a time. The chat list is cleared in between, or the
    // missing points would not be what empties the second result.
    relationships_.conversed_today.insert("owl");
    EXPECT_TRUE(favour.talk_targets("fox").empty());
    relationships_.conversed_today.clear();
    relationships_.points["owl"] = 0;
    EXPECT_TRUE(favour.talk_targets("fox").empty());
}

// Mend: liked decorations give locked guests points, but a target that never visits would
// leave the favour to run out, so only a guest who can come in is named.
TEST_F(FavourTest, ATalkFavourNeverNamesAGuestWhoCannotVisit) {
    // newt likes no ingredient, so with the store emptied as well a talk with mole is the only
    // favour it could ask. While mole is locked, has_favour and build must therefore both come out
    // empty; unlocking mole is all it takes to change that.
    state().owned_items.clear();
    CharacterFavour favour = builder();
    EXPECT_TRUE(favour.talk_targets("newt").empty());
    EXPECT_FALSE(favour.has_favour("newt"));
    EXPECT_TRUE(favour.build("newt", rng_).empty());
    guests_.locked.clear();
    EXPECT_EQ(favour.talk_targets("newt"), (std::vector<std::string>{"mole"}));
    EXPECT_TRUE(favour.has_favour("newt"));
}

TEST_F(FavourTest, BuiltOffersAskOneOrTwoToBringAndOneOfAnythingElse) {
    std::map<std::string, int> kinds;
    for (int i = 0; i < 200; ++i) {
        // rng_ lives in the fixture, so its draws carry on from one new builder to the next
        // instead of repeating the same offer. vase is the one piece asked for because surface
        // pieces go before rug.
        const FavourOffer offer = builder().build("fox", rng_);
        ++kinds[offer.kind];
        if (offer.kind == CharacterFavour::KIND_BRING) {
            EXPECT_EQ(offer.target, "honey");
            EXPECT_GE(offer.count, CharacterFavour::BRING_MIN);
            EXPECT_LE(offer.count, CharacterFavour::BRING_MAX);
        } else {
            EXPECT_EQ(offer.count, 1);
            EXPECT_EQ(offer.target, offer.kind == CharacterFavour::KIND_PLACE ? "vase" : "owl");
        }
    }
    // Three kinds with no empty one among them: each real kind came up, and build never failed to
    // find a favour for fox.
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(kinds.count(""), 0u);
}

TEST_F(FavourTest, TheTextsOfEachKind) {
    state().inventory = CountMap{{"honey", 1}};
    struct Case {
        FavourRecord favour;
        const char* request;
        const char* hand_in;
        const char* label;
        const char* progress;
        const char* icon;
    };
    // These records are never made active: the texts are built from the record, the names and the
    // present state, so one honey in the pantry reads as "1 / 2". The last case has a kind the
    // system does not know and gets general texts, a label with just the guest's name and no
    // progress. The thanks checks below pick cases by index, so the first and last must keep their
    // places.
    const Case cases[] = {
        {{{CharacterFavour::KIND_BRING, "honey", 2}, "fox"},
         "While you're here — could you bring me Honey ×2? I'd be so grateful.",
         "Hand over Honey ×2",
         "Bring Honey ×2 to Fox",
         "1 / 2 in the pantry",
         "🧺"},
        {{{CharacterFavour::KIND_PLACE, "rug", 1}, "owl"},
         "That Rug of yours is still boxed up, isn't it? Would you put it out where we can all "
         "see it?",
         "Tell them it's done",
         "Put out the Rug for Owl",
         "Not out yet — place it from Decorate",
         "🪴"},
        {{{CharacterFavour::KIND_TALK, "owl", 1}, "fox"},
         "Would you do something for me? Say hello to Owl next time they're in. They'd never "
         "ask, but it would mean a lot.",
         "Tell them it's done",
         "Have a word with Owl for Fox",
         "Waiting on their next visit",
         "💬"},
        {{{"sing", "owl", 1}, "yak"},
         "Could you help me with something?",
         "Tell them it's done",
         "Yak",
         "",
         "💌"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.favour.kind);
        EXPECT_EQ(favours().request_line(c.favour), c.request);
        EXPECT_EQ(favours().hand_in_label(c.favour), c.hand_in);
        EXPECT_EQ(favours().label(c.favour), c.label);
        EXPECT_EQ(favours().progress_text(c.favour), c.progress);
        EXPECT_EQ(FavourSystem::icon(c.favour), c.icon);
    }
    EXPECT_EQ(favours().thanks_line(cases[0].favour), "You remembered. Thank you — really.");
    EXPECT_EQ(favours().thanks_line(cases[3].favour), "Thank you.");
}

TEST_F(FavourTest, LoadingMakesNumbersWholeAndDropsFavoursThatAskToPlaceASkin) {
    favours().load_data(Record::parse(R"({"active": [
        {"character_id": "fox", "kind": "bring_item", "target": "honey", "count": 2.0,
         "asked_day": 3, "expires_day": "6", "ready": 1},
        {"character_id": "owl", "kind": "place_decor", "target": "stripes", "count": 1},
        {"character_id": "newt", "kind": "place_decor", "target": "rug"},
        "not a favour"]})"));
    // A number may be written as 2.0 and is kept as 2, but text is not turned into one, so
    // expires_day "6" becomes 0, as a missing number does. ready must be a true boolean, and 1
    // reads as false. stripes is a wall skin, so owl's favour is dropped, as is the entry that is
    // no record; the others keep their order.
    EXPECT_EQ(favours().get_save_data(), Record::parse(R"({"active": [
        {"character_id": "fox", "kind": "bring_item", "target": "honey", "count": 2,
         "progress": 0, "asked_day": 3, "expires_day": 0, "ready": false},
        {"character_id": "newt", "kind": "place_decor", "target": "rug", "count": 0,
         "progress": 0, "asked_day": 0, "expires_day": 0, "ready": false}]})"));
}

}  // namespace
}  // namespace game::test
