// What the guest profile decides before drawing: the blurb (an empty quirk, or a quirk
// that ends its own sentence, leaves no stray full stop), the gift slots, the next-level head, the
// affinity slots, the clipped photo found only through the album, and the guest list's whole-row
// scrolling.

#include "game/ui/journal/guest_profile_rules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Stands in for the translator. The brackets show which pieces of text went through it, and
// whether they went as one text or separately.
std::string shout(std::string_view text) {
    return "<" + std::string(text) + ">";
}

// In English the joined text is built without the translator, and only a quirk standing alone
// passes through it, without a full stop. In Chinese the trait and the quirk are translated one by
// one and each gets the full-width stop. A part that already ends in a stop, an exclamation mark
// or a question mark gets no second one.
TEST(GuestProfileRules, TheBlurbJoinsTraitAndQuirkInEitherLanguage) {
    struct Case {
        const char* trait;
        const char* quirk;
        bool zh;
        const char* blurb;
    } cases[] = {
        {"Shy", "Hums while reading", false, "Shy. Hums while reading."},
        {"Shy", "", false, "Shy."},
        {"", "Hums while reading", false, "<Hums while reading>"},
        {"", "", false, ""},
        {"Shy", "Hums while reading", true, "<Shy>。<Hums while reading>。"},
        {"Shy", "", true, "<Shy>。"},
        {"Shy", "Hums while reading.", false, "Shy. Hums while reading."},
        {"Shy!", "Hums?", false, "Shy! Hums?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(profile_blurb(c.trait, c.quirk, c.zh, shout), c.blurb)
            << c.trait << "|" << c.quirk;
}

Record milestone(int threshold, const char* type, const char* item) {
    return Record{{"threshold", threshold}, {"gift_item", {{"type", type}, {"id", item}}}};
}

// A gift of type none and a milestone without a gift both take no slot. The loop adds seven real
// gifts, from 20 to 80, and the one at 80 falls off the end.
TEST(GuestProfileRules, GiftsSkipTheEmptyOnesAndStopAtSix) {
    Record milestones = Record::array();
    milestones.push_back(milestone(10, "none", "x"));
    milestones.push_back(Record{{"threshold", 15}});
    for (int t = 20; t <= 80; t += 10) milestones.push_back(milestone(t, "item", "cup"));
    // At 40 points the threshold 40 is reached, but the callback reports it as still waiting, so
    // it is Pending. The one at 20 is reached and not waiting, so it is Delivered, and 50 is not
    // reached yet.
    std::vector<ProfileGift> gifts = profile_gifts(milestones, 40, [](int t) { return t == 40; });
    ASSERT_EQ(gifts.size(), 6u);
    EXPECT_EQ(gifts.front().threshold, 20);
    EXPECT_EQ(gifts.back().threshold, 70);
    EXPECT_EQ(gifts[0].state, GiftState::Delivered);
    EXPECT_EQ(gifts[2].state, GiftState::Pending);
    EXPECT_EQ(gifts[3].state, GiftState::Future);
}

TEST(GuestProfileRules, TheNextLevelHeadCountsTheRequestOnlyBeyondOne) {
    Record single{{"threshold", 30}};
    EXPECT_EQ(next_level_head(single, 4, shout), "<Next: 30>");
    Record counted{{"threshold", 30}, {"request_condition", {{"count", 3}}}};
    // Progress is capped at the count asked for, so 5 of 3 reads as 3/3.
    EXPECT_EQ(next_level_head(counted, 5, [](std::string_view t) { return std::string(t); }),
              "Next: 30  (3/3)");
    EXPECT_EQ(next_level_head(counted, 1, [](std::string_view t) { return std::string(t); }),
              "Next: 30  (1/3)");
}

// All unmet guests share one question slot, so three met guests and one unmet make four slots. An
// empty list still shows the question.
TEST(GuestProfileRules, AffinityShowsMetGuestsAndOneQuestionForTheRest) {
    auto met = [](const std::string& id) { return id != "rue"; };
    AffinitySlots slots = affinity_slots({"bram", "rue", "pip", "vesper"}, met);
    EXPECT_EQ(slots.met, (std::vector<std::string>{"bram", "pip", "vesper"}));
    EXPECT_TRUE(slots.question);
    EXPECT_EQ(slots.slots(), 4);
    // Four slots share the width of 89, so the heads shrink to 20. A single slot could take the
    // whole width but stays at 30, the upper limit.
    EXPECT_FLOAT_EQ(slots.head_size(89), 20);
    EXPECT_TRUE(affinity_slots({}, met).question);
    AffinitySlots all_met = affinity_slots({"bram"}, met);
    EXPECT_FALSE(all_met.question);
    EXPECT_FLOAT_EQ(all_met.head_size(89), 30);
}

// The stored path is only compared with the album's entries. An empty path, a photo no longer
// listed or a path from elsewhere all give null, so callers must check before reading the record.
TEST(GuestProfileRules, AClippedPhotoIsFoundOnlyThroughTheAlbum) {
    Record album = Record::array({Record{{"file", "photos/photo_2.png"}, {"day", 4}},
                                  Record{{"file", "photos/photo_1.png"}, {"day", 2}}});
    const Record* found = clipped_photo(album, "photos/photo_1.png");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(record_int(*found, "day"), 2);
    EXPECT_EQ(clipped_photo(album, ""), nullptr);
    EXPECT_EQ(clipped_photo(album, "photos/photo_9.png"), nullptr);
    EXPECT_EQ(clipped_photo(album, "../../etc/passwd"), nullptr);
}

// Rows are 52 apart and an offset goes to the nearest one, so 25 falls back to 0 and 27 goes on to
// 52. A step that starts between two rows still ends on a row. At least one row is shown, however
// small the height.
TEST(GuestProfileRules, TheGuestListScrollsInWholeRows) {
    EXPECT_EQ(guest_rows_that_fit(434), 7);
    EXPECT_EQ(guest_rows_that_fit(10), 1);
    EXPECT_FLOAT_EQ(guest_list_snap(25), 0);
    EXPECT_FLOAT_EQ(guest_list_snap(27), 52);
    EXPECT_FLOAT_EQ(guest_list_step(10, +1), 52);
    EXPECT_FLOAT_EQ(guest_list_step(60, -1), 0);
}

}  // namespace
}  // namespace game
