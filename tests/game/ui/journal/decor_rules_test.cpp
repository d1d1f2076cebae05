// The decorate spread's rules on a fake spread of 800 × 400 where every piece is a 40 × 40
// box: lifting the topmost piece, placing clamped to the edges, the tap that re-stacks, the
// long hold and its slop, the scale limits, a refresh during a hold, and the box's lists.

#include "game/ui/journal/decor_rules.h"

#include <gtest/gtest.h>

#include <map>

namespace game::journal {
namespace {

using engine::Vec2;

// Entries store x and y as fractions of this size, so 0.5, 0.5 is pixel 400, 200 and 0.1, 0.1 is
// pixel 80, 40. The pixel positions in the gesture tests below are worked out from it by hand and
// have to change with it.
constexpr Vec2 SPREAD_SIZE{800, 400};

// The tests assign entries after construction and the gestures act on the new contents, so both
// work on one shared vector. entries has to be declared first, because members are built in order
// and gestures is handed it.
struct FakeSpread {
    std::vector<JournalDecorEntry> entries;
    DecorGestures gestures{entries, SPREAD_SIZE,
                           [](const JournalDecorEntry& e) -> std::optional<Vec2> {
                               // No size means no picture, and such a piece cannot be hit by a
                               // gesture.
                               if (e.id == "no_picture") return std::nullopt;
                               // The box grows with the scale, so a piece shrunk to 0.4 can be hit
                               // only within 8 pixels of its centre, and one at 2.5 within 50.
                               return Vec2{40, 40} * static_cast<float>(e.scale);
                           }};
};

// x and y give the centre of the piece, as fractions of the spread.
JournalDecorEntry deco(const char* id, double x, double y, double scale = 1.0) {
    return {"deco", id, x, y, scale};
}

// Traces one whole gesture: the press takes the piece out of the list, and the release puts it
// back at the end, which is the top of the stack. In the drag case the press at 410, 190 is 10
// right of and 10 above the centre. The release at 110, 290 therefore puts the centre at 100, 300,
// which is 0.125 and 0.75. Clamping applies to the centre, so a piece at 1.0, 0.0 hangs half over
// the edge.
TEST(DecorGestures, APressLiftsTheTopmostPieceAndTheReleasePlacesItClampedOnTop) {
    struct Case {
        const char* name;
        Vec2 press;
        Vec2 release;
        double x, y;
    } cases[] = {
        {"a tap puts it back where it was", {400, 200}, {400, 200}, 0.5, 0.5},
        {"a drag keeps the grab offset", {410, 190}, {110, 290}, 0.125, 0.75},
        {"past the right and top edges", {400, 200}, {1500, -90}, 1.0, 0.0},
        {"past the left and bottom edges", {400, 200}, {-20, 900}, 0.0, 1.0},
    };
    for (const Case& c : cases) {
        FakeSpread s;
        // Two pieces share the centre, so only list order decides which is lifted: the later one
        // is on top. The third lies out of reach and starts above both, which lets the checks
        // below see the tape pass it.
        s.entries = {deco("pin_pushpin_blue", 0.5, 0.5), deco("tape_green", 0.5, 0.5),
                     deco("paper_cream", 0.1, 0.1)};
        // The first point is on the spread and finds the piece. The second is the pointer in
        // screen pixels, used for the slop of the long hold.
        EXPECT_TRUE(s.gestures.left_press(c.press, c.press).redraw) << c.name;
        ASSERT_TRUE(s.gestures.held()) << c.name;
        EXPECT_EQ(s.gestures.held()->id, "tape_green") << c.name;
        // While held, the piece is not in the list, so code that reads the list during a hold sees
        // one entry fewer.
        EXPECT_EQ(s.entries.size(), 2u) << c.name;
        const GestureResult placed = s.gestures.left_release(c.release);
        EXPECT_TRUE(placed.plop) << c.name;
        EXPECT_FALSE(s.gestures.held()) << c.name;
        ASSERT_EQ(s.entries.size(), 3u) << c.name;
        // A plain tap also ends here, so it changes the stacking order even though the position
        // stays the same.
        EXPECT_EQ(s.entries.back(), deco("tape_green", c.x, c.y)) << c.name;
        EXPECT_EQ(s.entries[0].id, "pin_pushpin_blue") << c.name;
        EXPECT_EQ(s.entries[1].id, "paper_cream") << c.name;
    }
}

TEST(DecorGestures, APressOnNothingOrOnAPiecewithoutPictureDoesNothing) {
    FakeSpread s;
    // The first entry lies right under the gestures but has no picture, and the pin at 720, 360 is
    // far from them. Each gesture must miss both and leave the list as it was.
    s.entries = {deco("no_picture", 0.5, 0.5), deco("pin_pushpin_blue", 0.9, 0.9)};
    EXPECT_FALSE(s.gestures.left_press({400, 200}, {0, 0}).redraw);
    EXPECT_FALSE(s.gestures.right_release({400, 200}).plop);
    EXPECT_FALSE(s.gestures.pinch({400, 200}, 2.0).resized);
    // A release with nothing held is harmless and places nothing.
    EXPECT_FALSE(s.gestures.left_release({400, 200}).plop);
    EXPECT_EQ(s.entries,
              (std::vector{deco("no_picture", 0.5, 0.5), deco("pin_pushpin_blue", 0.9, 0.9)}));
}

TEST(DecorGestures, TheRightButtonRemovesThePieceOrDiscardsTheHold) {
    FakeSpread s;
    s.entries = {deco("a", 0.5, 0.5), deco("b", 0.5, 0.5)};
    // With nothing held, the right button removes the topmost piece under the point, here b.
    const GestureResult removed = s.gestures.right_release({400, 200});
    EXPECT_TRUE(removed.plop);
    EXPECT_EQ(s.entries, std::vector{deco("a", 0.5, 0.5)});

    // Taking a material starts a hold without any press and without adding to the list.
    s.gestures.take_material({"deco", "tape_pink"});
    const GestureResult discarded = s.gestures.right_release({400, 200});
    EXPECT_FALSE(discarded.plop);
    EXPECT_TRUE(discarded.redraw);
    EXPECT_FALSE(s.gestures.held());
    // The point lies right over a, yet a stays: while something is held, the right button only
    // discards the hold. The missing plop above tells the two outcomes apart.
    EXPECT_EQ(s.entries.size(), 1u);
}

// The slop is a straight-line distance and 12 pixels still count as still. The pointer at 112, 100
// is exactly 12 away, while 109, 109 is about 12.7 away although neither axis moved more than 9.
TEST(DecorGestures, HoldingStillDeletesButMovingPastTheSlopTurnsItIntoAMove) {
    struct Case {
        const char* name;
        Vec2 pointer;  // screen pixels, pressed at 100, 100
        bool deleted;
    } cases[] = {
        {"still", {100, 100}, true},
        {"within 12 px", {112, 100}, true},
        {"just past 12 px", {109, 109}, false},
        {"far", {200, 100}, false},
    };
    for (const Case& c : cases) {
        FakeSpread s;
        s.entries = {deco("a", 0.5, 0.5)};
        s.gestures.left_press({400, 200}, {100, 100});
        // Hold time adds up over updates. One step of 0.3 seconds is not enough, and the second
        // brings the total to 0.61, where the delete must be reported.
        s.gestures.update(0.3f, c.pointer);
        const GestureResult late = s.gestures.update(0.31f, c.pointer);
        EXPECT_EQ(late.plop, c.deleted) << c.name;
        EXPECT_EQ(!s.gestures.held(), c.deleted) << c.name;
        // Coming back within the slop does not arm it again.
        s.gestures.update(1.0f, {100, 100});
        // After a delete nothing is held, so the release places nothing. After a move it puts the
        // piece back, and its plop is the opposite of the earlier one.
        const GestureResult release = s.gestures.left_release({400, 200});
        EXPECT_EQ(release.plop, !c.deleted) << c.name;
        EXPECT_EQ(s.entries.size(), c.deleted ? 0u : 1u) << c.name;
    }
}

TEST(DecorGestures, AMaterialFromTheBoxNeverArmsTheHold) {
    FakeSpread s;
    s.gestures.take_material({"deco", "tape_pink"});
    // Only a press on a placed piece starts the long hold. Otherwise a material carried around for
    // a while would vanish before it could be placed.
    EXPECT_FALSE(s.gestures.update(5.0f, {0, 0}).plop);
    ASSERT_TRUE(s.gestures.held());
    EXPECT_EQ(s.gestures.held()->scale, 1.0);
    // There is no grab offset for a material, so its centre lands on the pointer: 200 of 800 and
    // 100 of 400 are both 0.25.
    s.gestures.left_release({200, 100});
    EXPECT_EQ(s.entries, std::vector{deco("tape_pink", 0.25, 0.25)});
}

TEST(DecorGestures, TheScaleStaysWithinItsLimits) {
    FakeSpread s;
    s.gestures.take_material({"deco", "tape_pink"});
    // A wheel step is 0.1, so twenty steps from 1.0 would reach 3.0 without the upper limit of
    // 2.5.
    for (int i = 0; i < 20; ++i) s.gestures.wheel(1);
    EXPECT_DOUBLE_EQ(s.gestures.held()->scale, 2.5);
    s.gestures.wheel(-1);
    EXPECT_NEAR(s.gestures.held()->scale, 2.4, 1e-9);
    // A held piece takes the pinch wherever the fingers are. 2.4 times 0.01 is 0.024, which the
    // lower limit raises to 0.4.
    s.gestures.pinch({0, 0}, 0.01);
    EXPECT_DOUBLE_EQ(s.gestures.held()->scale, 0.4);
    // Ends the hold, since the next pinches are meant for pieces in the list.
    s.gestures.right_release({0, 0});

    s.entries = {deco("a", 0.5, 0.5), deco("b", 0.5, 0.5, 1.0)};
    // With nothing held, a pinch resizes the topmost piece under it. 1.0 times 0.3 would be 0.3
    // and stops at 0.4. The next pinch would give 40 and stops at 2.5.
    EXPECT_TRUE(s.gestures.pinch({400, 200}, 0.3).resized);
    EXPECT_DOUBLE_EQ(s.entries[1].scale, 0.4);
    s.gestures.pinch({400, 200}, 100.0);
    EXPECT_DOUBLE_EQ(s.entries[1].scale, 2.5);
    EXPECT_DOUBLE_EQ(s.entries[0].scale, 1.0);
    // Unlike a pinch, the wheel carries no point and acts only on a held piece.
    EXPECT_FALSE(s.gestures.wheel(1).resized);
}

TEST(DecorGestures, ARefreshDuringAHoldPutsALiftedPieceBackInItsPlace) {
    FakeSpread s;
    s.entries = {deco("a", 0.1, 0.1), deco("b", 0.5, 0.5, 1.5), deco("c", 0.9, 0.9)};
    s.gestures.left_press({400, 200}, {0, 0});
    // Raises the held scale above 1.5, so the check below proves that the hold's changes are
    // thrown away as well.
    s.gestures.wheel(1);
    // Unlike a release, dropping the hold restores the old index, place and scale. b returns
    // between a and c instead of going on top.
    s.gestures.drop_hold();
    EXPECT_FALSE(s.gestures.held());
    EXPECT_EQ(s.entries,
              (std::vector{deco("a", 0.1, 0.1), deco("b", 0.5, 0.5, 1.5), deco("c", 0.9, 0.9)}));

    s.gestures.take_material({"deco", "tape_pink"});
    // A material never had a place in the list, so dropping it adds nothing.
    s.gestures.drop_hold();
    EXPECT_EQ(s.entries.size(), 3u);
}

// Each kind has its own size at scale 1. A deco is half its picture, so 120 × 60 becomes 60 × 30.
// The 64 × 32 item becomes 46 × 23, then doubles. The 200 × 400 photo becomes 55 × 110, then
// halves. The proportions of the picture are kept.
TEST(DecorPieces, SizesFollowKindAndPicture) {
    EXPECT_EQ(piece_size("deco", {120, 60}, 1.0), (Vec2{60, 30}));
    EXPECT_EQ(piece_size("item", {64, 32}, 2.0), (Vec2{92, 46}));
    EXPECT_EQ(piece_size("photo", {200, 400}, 0.5), (Vec2{27.5f, 55}));
}

TEST(DecorPieces, DecoArtFindsItsSetAndTheOldFrameNameReadsAsTheNewOne) {
    EXPECT_EQ(deco_picture_path("tape_tulip_pink"), "materials_content/tapes/tape_tulip_pink.png");
    EXPECT_EQ(deco_picture_path("paper_instant_frame"),
              "materials_content/papers/paper_instant_frame.png");
    // An entry that carries the old id still gets a picture, because the old name leads to the
    // same file as the new one.
    EXPECT_EQ(deco_picture_path("paper_polariod_frame"),
              "materials_content/papers/paper_instant_frame.png");
    EXPECT_EQ(deco_picture_path("sticker_unknown"), "");
    std::size_t count = 0;
    for (const DecoSet& set : deco_sets()) count += set.art.size();
    // Adding or removing art changes this number and the one expected from the unfiltered deco tab
    // below.
    EXPECT_EQ(count, 27u);
}

// The lists overlap on purpose: moss_jar is a keepsake and owned, and oak_table and fern_pot are
// owned and also listed by kind. The lantern has no picture, and gone has no secret type, so
// neither may appear under any filter.
MaterialSources sample_sources() {
    MaterialSources s;
    s.keepsakes = {"hazel_ribbon", "moss_jar"};
    s.owned = {"moss_jar", "oak_table", "fern_pot"};
    s.is_furniture = [](std::string_view id) { return id == "oak_table" || id == "bench"; };
    s.decorations = {"fern_pot", "lantern"};
    s.furniture = {"oak_table", "bench"};
    s.drinks = {"latte"};
    s.food = {"scone"};
    s.secret_items = {"moon_cake", "star_tea", "gone"};
    s.secret_type = [](std::string_view id) -> std::optional<std::string> {
        if (id == "moon_cake") return "food";
        if (id == "star_tea") return "drink";
        return std::nullopt;
    };
    s.photos = {"user://photos/b.png", "user://photos/a.png"};
    s.has_picture = [](const JournalMaterial& m) { return m.id != "lantern"; };
    return s;
}

std::vector<std::string> ids(const std::vector<JournalMaterial>& materials) {
    std::vector<std::string> out;
    for (const JournalMaterial& m : materials) out.push_back(m.id);
    return out;
}

// A duplicate keeps its first place, so in the full list oak_table comes with the owned items and
// only bench is left to follow from the furniture. moss_jar is owned and not furniture, yet it
// stays out of decor because it counts as a keepsake. Secret items come after the ordinary ones,
// sorted into food or drink by their type. Photos keep the order of their source.
TEST(DecorMaterials, EachTabAndFilterListsItsPiecesOnceAndOnlyWithAPicture) {
    using V = std::vector<std::string>;
    struct Case {
        const char* tab;
        const char* filter;
        V ids;
    } cases[] = {
        {"item", "all",
         V{"hazel_ribbon", "moss_jar", "oak_table", "fern_pot", "bench", "latte", "scone",
           "moon_cake", "star_tea"}},
        {"item", "keepsake", V{"hazel_ribbon", "moss_jar"}},
        {"item", "decor", V{"fern_pot"}},
        {"item", "furniture", V{"oak_table", "bench"}},
        {"item", "food", V{"scone", "moon_cake"}},
        {"item", "drink", V{"latte", "star_tea"}},
        {"deco", "tape",
         V{"tape_green", "tape_pink", "tape_purple", "tape_tulip_pink", "tape_yellow"}},
        {"photo", "all", V{"user://photos/b.png", "user://photos/a.png"}},
    };
    const MaterialSources sources = sample_sources();
    for (const Case& c : cases)
        EXPECT_EQ(ids(list_materials(c.tab, c.filter, sources)), c.ids) << c.tab << "/" << c.filter;
    EXPECT_EQ(list_materials("deco", "all", sources).size(), 27u);
    EXPECT_EQ(list_materials("photo", "all", sources).front().kind, "photo");
}

TEST(DecorMaterials, ATabSwitchStartsItsFilterAtAll) {
    MaterialsBoxState box;
    EXPECT_EQ(box.tab, "item");
    box.filter = "food";
    // The old filter may not exist on the new tab, and keeping it could leave the list empty.
    box.select_tab("deco");
    EXPECT_EQ(box.tab, "deco");
    EXPECT_EQ(box.filter, "all");
}

TEST(DecorMaterials, TheFirstReadingOfAGuestAddsAnEmptyListAndKeepsTheOthers) {
    // The entry has only a kind and an id, so reading it must fill in the middle of the spread and
    // scale 1.0.
    nlohmann::json saved = {
        {"hazel", nlohmann::json::array({{{"kind", "deco"}, {"id", "tape_pink"}}})}};
    EXPECT_TRUE(read_decor_list(saved, "moss").empty());
    // Reading a missing key through [] would create null, so equality with an empty array shows
    // that the first reading stored the list itself.
    EXPECT_EQ(saved["moss"], nlohmann::json::array());
    const std::vector<JournalDecorEntry> hazel = read_decor_list(saved, "hazel");
    ASSERT_EQ(hazel.size(), 1u);
    EXPECT_EQ(hazel[0], deco("tape_pink", 0.5, 0.5));
    write_decor_list(saved, "moss", {deco("pin_pushpin_wood", 0.2, 0.3, 1.2)});
    EXPECT_EQ(read_decor_list(saved, "moss"), std::vector{deco("pin_pushpin_wood", 0.2, 0.3, 1.2)});
}

}  // namespace
}  // namespace game::journal
