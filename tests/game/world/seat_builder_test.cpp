/*
 * Checks how chairs and tables become seats, first with bare points and then with placed decor.
 * The plain tests hand positions straight to SeatBuilder::build_seats and compare the seats in
 * order. The fixture tests follow the longer path, where an item's scene is read through ItemArt,
 * DecorVisual keeps the seat marker found in it, and SeatBuilder adds that marker to each placed
 * piece. The last test leaves the in-memory scenes and looks at the real content for the same
 * marker.
 */
#include "tests/game/boot/services_fixture.h"

#include "engine/scene/nodes/marker_2d.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "game/decor/decoration_system.h"
#include "game/world/decor_visual.h"
#include "game/world/item_art.h"
#include "game/world/seat_builder.h"

#include <map>
#include <ostream>

namespace game {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// SeatDef and not in the unnamed one below. With it a failed comparison prints the fields instead
// of raw bytes.
void PrintTo(const SeatDef& s, std::ostream* os) {
    *os << "{(" << s.position.x << ", " << s.position.y << ") table (" << s.table_pos.x << ", "
        << s.table_pos.y << ") \"" << s.facing << "\" \"" << s.item_id << "\"}";
}

namespace test {
namespace {

using engine::Vec2;

// Added to a chair's spot to get the seat position, so a chair at (180, 100) seats its guest at
// (180, 112).
const Vec2 SIT{0, 12};
// Added on top of SIT for a table nobody's chair has claimed: 12 + 28 puts the standing seat 40
// below the table, so (500, 500) gives (500, 540).
const Vec2 FRONT{0, 28};

TEST(SeatBuilderTest, ChairsClaimTablesInChairOrderNotByDistance) {
    const Vec2 table{100, 100};
    // The far chair comes first, so it keeps the table although the other is nearer.
    const std::vector<ChairSpot> chairs = {{{180, 100}, "left", "cafe_chair"},
                                           {{150, 100}, "right", "sofa"}};
    // The first chair is 80 px from the table and the second 50 px, yet list order decides. The
    // chair left over uses its own spot (150, 100), without the SIT offset, as its table position.
    EXPECT_EQ(SeatBuilder::build_seats({table}, chairs, SIT, FRONT),
              (std::vector<SeatDef>{{{180, 112}, table, "left", "cafe_chair"},
                                    {{150, 112}, {150, 100}, "right", "sofa"}}));

    // With a second free table in reach, the later chair takes that one instead.
    const Vec2 other{150, 200};
    // The second table is 100 px from the later chair, inside the default reach of 120. The first
    // chair could reach it too, at about 104 px, but its nearest table is still the one 80 px
    // away.
    auto seats = SeatBuilder::build_seats({table, other}, chairs, SIT, FRONT);
    ASSERT_EQ(seats.size(), 2u);
    EXPECT_EQ(seats[0].table_pos, table);
    EXPECT_EQ(seats[1].table_pos, other);
}

TEST(SeatBuilderTest, OnlyTablesStrictlyInsideTheRadiusPair) {
    struct Case {
        Vec2 chair;
        float radius;
        bool pairs;
    };
    // Each limit is tried exactly at the radius and one pixel inside it. The diagonal row shows
    // that the straight-line distance counts: 72 and 96 are each under 120, but together they make
    // 120 and fail.
    const Case cases[] = {
        {{220, 100}, SeatBuilder::DEFAULT_CHAIR_RADIUS, false},  // exactly 120 px
        {{219, 100}, SeatBuilder::DEFAULT_CHAIR_RADIUS, true},
        {{100, 220}, SeatBuilder::DEFAULT_CHAIR_RADIUS, false},
        {{172, 196}, SeatBuilder::DEFAULT_CHAIR_RADIUS, false},  // 72-96-120 triangle
        {{160, 100}, 60.0f, false},
        {{159, 100}, 60.0f, true},
    };
    const Vec2 table{100, 100};
    for (const Case& c : cases) {
        auto seats =
            SeatBuilder::build_seats({table}, {{c.chair, "", "cafe_chair"}}, SIT, FRONT, c.radius);
        // A chair without a table keeps its own spot; the lone table then stands.
        ASSERT_EQ(seats.size(), c.pairs ? 1u : 2u) << c.chair.x << ", " << c.chair.y;
        EXPECT_EQ(seats[0].table_pos, c.pairs ? table : c.chair) << c.chair.x << ", " << c.chair.y;
    }
}

TEST(SeatBuilderTest, EqualDistanceGoesToTheEarlierTable) {
    const std::vector<ChairSpot> chairs = {{{100, 100}, "", "cafe_chair"}};
    // Both tables are 60 px away. A later table has to be strictly nearer to replace the one
    // already found, so the first keeps the chair and the second gets a standing seat.
    auto seats = SeatBuilder::build_seats({{40, 100}, {160, 100}}, chairs, SIT, FRONT);
    ASSERT_EQ(seats.size(), 2u);
    EXPECT_EQ(seats[0].table_pos, Vec2(40, 100));
    EXPECT_EQ(seats[1].table_pos, Vec2(160, 100));
}

TEST(SeatBuilderTest, UnclaimedTablesGetStandingSeatsAfterTheChairs) {
    const std::vector<Vec2> tables = {{500, 500}, {0, 0}, {900, 100}};
    const std::vector<ChairSpot> chairs = {{{10, 0}, "down-left", "cafe_chair"}};
    // The chair takes the second table in the list, 10 px away. The two tables left over follow in
    // their own list order, with empty facing and item id because no piece of furniture belongs to
    // them.
    EXPECT_EQ(SeatBuilder::build_seats(tables, chairs, SIT, FRONT),
              (std::vector<SeatDef>{{{10, 12}, {0, 0}, "down-left", "cafe_chair"},
                                    {{500, 540}, {500, 500}, "", ""},
                                    {{900, 140}, {900, 100}, "", ""}}));
    EXPECT_TRUE(SeatBuilder::build_seats({}, {}, SIT, FRONT).empty());
}

TEST(SeatBuilderTest, ItemListsTellTablesFromSeats) {
    struct Case {
        const char* id;
        bool table;
        bool seat;
    };
    // The last row pair matters as much as the hits: a display case and an empty id must be
    // neither table nor seat.
    const Case cases[] = {
        {"cafe_table", true, false},      {"patio_table_iron", true, false},
        {"cafe_chair", false, true},      {"velvet_chair", false, true},
        {"garden_bench", false, true},    {"picnic_blanket", false, true},
        {"pastry_display", false, false}, {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SeatBuilder::is_table_item(c.id), c.table) << c.id;
        EXPECT_EQ(SeatBuilder::is_seat_item(c.id), c.seat) << c.id;
    }
    auto merged =
        SeatBuilder::merged_ids(SeatBuilder::PATIO_CHAIR_ITEMS, SeatBuilder::LOUNGE_SEAT_ITEMS);
    // The first list's ids lead and the second's follow, so the checks at the front, at index 4
    // and at the back pin the order as well as the size.
    ASSERT_EQ(merged.size(), 15u);
    EXPECT_EQ(merged.front(), "patio_chair_wood");
    EXPECT_EQ(merged[4], "sofa");
    EXPECT_EQ(merged.back(), "picnic_blanket");
}

// A catalogue whose seat pieces point at small scenes read from memory, counting reads.
class SeatMarkerTest : public ServicesTest {
  protected:
    // The steps build on each other. The base fixture sets up the services, the catalogue is
    // filled next, and the art and visuals that read from them come last.
    void SetUp() override {
        ServicesTest::SetUp();
        engine::register_scene_types(types_);
        use_catalogue(Record::parse(R"({
            "furniture": [
                {"id": "cafe_chair", "scene": "scenes/items/cafe_chair.json"},
                {"id": "sofa", "scene": "scenes/items/sofa.json"},
                {"id": "garden_bench", "scene": "scenes/items/garden_bench.json"},
                {"id": "rocking_chair", "scene": "scenes/items/gone.json"},
                {"id": "velvet_chair"},
                {"id": "cafe_table"}, {"id": "patio_table_wood"}
            ]
        })"));
        art_.emplace(
            types_,
            [this](std::string_view path) -> std::optional<std::string> {
                // Counted before the lookup, so a path that is not in the map counts as a read
                // too. The test for gone.json depends on that.
                ++reads_[std::string(path)];
                auto found = files_.find(path);
                if (found == files_.end()) return std::nullopt;
                return found->second;
            },
            nullptr);
        // The visuals receive the address of the art, so the art must already be built here.
        visuals_.emplace(state().catalogue(), &*art_);
    }

    DecorVisual& visuals() { return *visuals_; }
    DecorationSystem& decor() { return services().decoration_system(); }

    // The café chair holds two nodes called Seat, one nested under Art and one beside it with a
    // very different position, to show which is picked. The transparent comparator lets the reader
    // look up a string_view without building a string.
    std::map<std::string, std::string, std::less<>> files_ = {
        {"scenes/items/cafe_chair.json", R"({"type": "Node2D", "name": "CafeChair", "children": [
            {"type": "Node2D", "name": "Art", "children": [
                {"type": "Marker2D", "name": "Seat", "props": {"position": [10, -4]}}]},
            {"type": "Marker2D", "name": "Seat", "props": {"position": [99, 99],
                                                           "facing": "up"}}]})"},
        {"scenes/items/sofa.json", R"({"type": "Node2D", "name": "Sofa", "children": [
            {"type": "Marker2D", "name": "Seat",
             "props": {"position": [0, -6], "facing": "left"}}]})"},
        {"scenes/items/garden_bench.json", R"({"type": "Node2D", "name": "Bench"})"},
    };
    engine::TypeRegistry types_;
    std::map<std::string, int, std::less<>> reads_;
    // Optional because both are built in SetUp, not with the fixture. Members are destroyed in
    // reverse order, so the visuals go before the art they point to, and the art before the types
    // and files it reads.
    std::optional<ItemArt> art_;
    std::optional<DecorVisual> visuals_;
};

TEST_F(SeatMarkerTest, MarkerComesFromTheFirstSeatNodeAndIsReadOnce) {
    const SeatMarker& marker = visuals().seat_marker("cafe_chair");
    // The search goes into Art before it looks at Art's sibling, so the nested (10, -4) wins over
    // (99, 99). That marker names no facing, so the sibling's "up" must not leak in.
    EXPECT_EQ(marker.offset, Vec2(10, -4));
    EXPECT_EQ(marker.facing, "");
    EXPECT_EQ(visuals().seat_marker("sofa").facing, "left");

    // Asking again must be answered from what was kept, which leaves each count at 1.
    visuals().seat_marker("cafe_chair");
    visuals().seat_marker("sofa");
    EXPECT_EQ(reads_["scenes/items/cafe_chair.json"], 1);
    EXPECT_EQ(reads_["scenes/items/sofa.json"], 1);
}

TEST_F(SeatMarkerTest, ItemsWithoutASeatGiveTheZeroMarker) {
    // No scene field, a scene that is not there, a scene without a seat, no such item.
    for (const char* id : {"velvet_chair", "rocking_chair", "garden_bench", "nothing"}) {
        const SeatMarker& marker = visuals().seat_marker(id);
        EXPECT_EQ(marker.offset, Vec2()) << id;
        EXPECT_EQ(marker.facing, "") << id;
    }
    // A failed read is remembered as well: this second request must not look for the missing file
    // again.
    visuals().seat_marker("rocking_chair");
    EXPECT_EQ(reads_["scenes/items/gone.json"], 1);
}

TEST_F(SeatMarkerTest, PlacedChairsSitAtTheirMarkerMirroredWhenFlipped) {
    decor().place_decor("cafe_chair", {200, 300}, true);
    decor().place_decor("cafe_table", {400, 300});
    decor().place_decor("cafe_chair", {50, 60}, false);
    decor().place_decor("sofa", {500, 500}, true);
    decor().place_decor("velvet_chair", {70, 80}, true);
    decor().place_decor("cafe_chair", {1, 1}, false, "garden_patio");

    const std::array<std::string_view, 3> ids = {"cafe_chair", "sofa", "velvet_chair"};
    // Four of the six pieces remain. The table is not among the ids and the last chair stands in
    // another area.
    auto chairs = SeatBuilder::placed_chair_seats(decor(), visuals(), "main_room", ids);
    ASSERT_EQ(chairs.size(), 4u);
    // The flipped café chair mirrors its marker's x offset, so 200 - 10 gives 190, while y is
    // still 300 - 4. Unflipped, 50 + 10 gives 60. A marker without a facing falls back to
    // "down-right", or "down-left" when flipped, and a piece without a marker sits at its own
    // spot.
    const ChairSpot expected[] = {
        {{190, 296}, "down-left", "cafe_chair"},
        {{60, 56}, "down-right", "cafe_chair"},
        {{500, 494}, "right", "sofa"},  // the marker's facing, mirrored with the piece
        {{70, 80}, "down-left", "velvet_chair"},
    };
    for (std::size_t i = 0; i < chairs.size(); ++i) {
        EXPECT_EQ(chairs[i].position, expected[i].position) << i;
        EXPECT_EQ(chairs[i].facing, expected[i].facing) << i;
        EXPECT_EQ(chairs[i].item_id, expected[i].item_id) << i;
    }
}

// The vertical half of a facing is kept, so "up-left" becomes "up-right". Values with no side in
// them, the empty one included, come back unchanged.
TEST(SeatBuilderFacing, MirroringTradesLeftAndRightOnly) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"down-left", "down-right"},
        {"down-right", "down-left"},
        {"up-left", "up-right"},
        {"up-right", "up-left"},
        {"left", "right"},
        {"right", "left"},
        {"up", "up"},
        {"down", "down"},
        {"", ""},
    };
    for (const auto& [facing, mirrored] : cases)
        EXPECT_EQ(SeatBuilder::mirrored_facing(facing), mirrored) << facing;
}

TEST_F(SeatMarkerTest, PlacedPositionsFollowPlacementOrderWithinTheArea) {
    decor().place_decor("patio_table_wood", {30, 40}, false, "garden_patio");
    decor().place_decor("cafe_table", {5, 6});
    decor().place_decor("patio_table_iron", {70, 80}, false, "garden_patio");
    decor().place_decor("patio_table_wood", {10, 20}, true, "garden_patio");
    // Copies the placed list, appends one entry and loads the whole list back. The entry is parsed
    // from JSON without a position, which reads as (0, 0) and is still listed.
    decor().load_data([&] {
        auto placed = decor().get_placed();
        placed.push_back(PlacedDecor::from_json(
            nlohmann::json::parse(R"({"item_id": "patio_table_iron", "area": "garden_patio"})")));
        return placed;
    }());

    // The iron table stays between the two wooden ones, so the result follows placement and is not
    // grouped by id. The flip on the last wooden table does not alter its position.
    EXPECT_EQ(
        SeatBuilder::placed_positions(decor(), "garden_patio", SeatBuilder::PATIO_TABLE_ITEMS),
        (std::vector<Vec2>{{30, 40}, {70, 80}, {10, 20}, {0, 0}}));
    EXPECT_EQ(SeatBuilder::placed_positions(decor(), "main_room", SeatBuilder::CAFE_TABLE_ITEMS),
              (std::vector<Vec2>{{5, 6}}));
}

// Built on the plain services fixture so that the real catalogue and scene files are used, not the
// small scenes above.
TEST_F(ServicesTest, EverySeatPieceShipsASceneWithASeatMarker) {
    const engine::Content content(engine::Content::find_root({}));
    start(&content);
    engine::TypeRegistry types;
    engine::register_scene_types(types);
    engine::SceneLoader loader(types, content);
    std::vector<std::string_view> ids =
        SeatBuilder::merged_ids(SeatBuilder::CAFE_SEAT_ITEMS, SeatBuilder::LOUNGE_SEAT_ITEMS);
    ids = SeatBuilder::merged_ids(ids, SeatBuilder::PATIO_CHAIR_ITEMS);
    int shipped = 0;
    for (std::string_view id : ids) {
        // An id in the seat lists may be absent from the catalogue; it is passed over and not
        // counted.
        if (state().get_item_by_id(id).empty()) continue;
        ++shipped;
        std::string path = "scenes/items/" + std::string(id) + ".json";
        auto scene = loader.stored(path);
        // An assertion that stops the test, here and for the seat below, because the following
        // lines dereference the result.
        ASSERT_TRUE(scene) << path;
        auto seat = scene->path_of("Seat");
        ASSERT_TRUE(seat) << path;
        EXPECT_EQ(scene->find(*seat)->type, "Marker2D") << path;
        EXPECT_TRUE(scene->prop_as<engine::Vec2>(*seat, "position")) << path;
        // A marker with no facing is tested as the empty string, so is_facing also decides whether
        // leaving it out is allowed.
        EXPECT_TRUE(
            engine::Marker2D::is_facing(scene->prop_as<std::string>(*seat, "facing").value_or("")))
            << path;
    }
    // Without this the test would pass with nothing checked if no seat id matched the catalogue.
    EXPECT_GT(shipped, 0);
}

}  // namespace
}  // namespace test
}  // namespace game
