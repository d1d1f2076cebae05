// Small pieces standing on the planes of larger ones: finding the host under a point,
// the lift that sorts a piece just in front of its host and its undoing, and the
// arrows over the hosts while such a piece is carried.

#include "tests/game/world/decor_visual_fixture.h"

#include "engine/core/node_2d.h"
#include "engine/render/sprite.h"
#include "game/world/hint_badges.h"

#include <string>
#include <vector>

namespace game::test {
namespace {

using engine::Vec2;

class RecordingBadges : public HintBadges {
  public:
    void show(engine::Node& node, std::string_view glyph, std::string_view variant, bool pulse,
              Vec2 at) override {
        shown.push_back(node.name() + " " + std::string(glyph) + " " + std::string(variant) +
                        (pulse ? " pulse " : " ") + std::to_string(int(at.y)));
    }
    void clear(engine::Node& node) override { cleared.push_back(node.name()); }

    std::vector<std::string> shown;
    std::vector<std::string> cleared;
};

class SurfaceTest : public DecorVisualTest {
  protected:
    ItemPicture* place(const std::string& item, Vec2 at) {
        std::unique_ptr<ItemPicture> picture = visuals_.make_item_visual(item);
        picture->set_name(item);
        picture->placed_position = at;
        picture->set_position(at);
        return static_cast<ItemPicture*>(root_node_.add_child(std::move(picture)));
    }

    engine::Node2D root_node_{"PlacedItems"};
};

TEST_F(SurfaceTest, PlanesComeFromTheListFirstAndOnlyNumbersCount) {
    catalogue_.load_merged(Record::parse(R"({"furniture": [
        {"id": "both", "surface_heights": [22, "high", 44], "surface_height": 9},
        {"id": "single", "surface_height": 26},
        {"id": "flat", "surface_height": 0},
        {"id": "words", "surface_heights": ["x"], "surface_height": 12}]})"));
    EXPECT_EQ(visuals_.surface_planes("both"), (std::vector<float>{22, 44}));
    EXPECT_EQ(visuals_.surface_planes("single"), (std::vector<float>{26}));
    EXPECT_TRUE(visuals_.surface_planes("flat").empty());
    EXPECT_EQ(visuals_.surface_planes("words"), (std::vector<float>{12}));
    EXPECT_TRUE(visuals_.surface_planes("nothing").empty());
}

TEST_F(SurfaceTest, ACarriedPieceFindsTheNearestPlaneOfTheHostUnderIt) {
    ItemPicture* table = place("cafe_table", {400, 300});  // planes 30 and 60
    // On the table's art 35 above its origin: the 30 plane, and the piece shows on it.
    std::optional<SurfaceSpot> spot = visuals_.surface_target(root_node_, "teacup", {401, 265});
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->node, table);
    EXPECT_EQ(spot->height, 30.0f);
    EXPECT_EQ(visuals_.surface_preview_position(root_node_, "teacup", {401, 265}),
              (Vec2{401, 270}));
    std::optional<SurfaceSpot> high = visuals_.surface_target(root_node_, "teacup", {401, 250});
    ASSERT_TRUE(high);
    EXPECT_EQ(high->height, 60.0f);
    // At the table's own origin, 30 below its lowest plane: on the floor.
    EXPECT_FALSE(visuals_.surface_target(root_node_, "teacup", {400, 300}));
    EXPECT_EQ(visuals_.surface_preview_position(root_node_, "teacup", {400, 300}),
              (Vec2{400, 300}));
    // Off the table's art; a piece that stands on the floor; the host itself excluded.
    EXPECT_FALSE(visuals_.surface_target(root_node_, "teacup", {440, 265}));
    EXPECT_FALSE(visuals_.surface_target(root_node_, "fern", {401, 265}));
    EXPECT_FALSE(visuals_.surface_target(root_node_, "teacup", {401, 265}, table));
}

TEST_F(SurfaceTest, APlacedPieceSortsInFrontOfItsHostWhileItsArtStaysOnThePlane) {
    ItemPicture* table = place("cafe_table", {400, 300});
    ItemPicture* cup = place("teacup", {398, 270});
    ItemPicture* floor_cup = place("teacup", {600, 500});
    engine::Rect2 art_before = DecorVisual::find_first_sprite(*cup)->get_rect();
    const Vec2 art_at = DecorVisual::find_first_sprite(*cup)->to_global(art_before.position);

    visuals_.apply_surface_anchors(root_node_);
    EXPECT_EQ(cup->position(), (Vec2{398, 301}));
    EXPECT_EQ(cup->surface_dy, 31.0f);
    EXPECT_GT(cup->position().y, table->position().y);
    EXPECT_EQ(DecorVisual::find_first_sprite(*cup)->to_global(art_before.position), art_at);
    EXPECT_EQ(floor_cup->position(), (Vec2{600, 500}));
    EXPECT_EQ(floor_cup->surface_dy, 0.0f);

    // Anchoring twice lifts nothing further; picking it up puts it back where it was placed.
    visuals_.apply_surface_anchors(root_node_);
    EXPECT_EQ(cup->position(), (Vec2{398, 301}));
    DecorVisual::clear_surface_anchor(*cup);
    EXPECT_EQ(cup->position(), cup->placed_position);
    EXPECT_EQ(cup->surface_dy, 0.0f);
    EXPECT_EQ(DecorVisual::find_first_sprite(*cup)->to_global(art_before.position), art_at);
}

TEST_F(SurfaceTest, CarryingASurfacePieceShowsAnArrowOverEveryHost) {
    RecordingBadges badges;
    visuals_.set_hint_badges(&badges);
    place("cafe_table", {400, 300});
    place("lamp", {600, 300});
    place("side_table", {700, 400});
    visuals_.show_surface_hints(root_node_, "teacup");
    EXPECT_EQ(badges.shown, (std::vector<std::string>{"cafe_table ⬇ b-alert pulse -86",
                                                      "side_table ⬇ b-alert pulse -52"}));
    EXPECT_EQ(badges.cleared.size(), 3u);
    // Carrying a floor piece, or nothing, only clears them.
    badges.shown.clear();
    visuals_.show_surface_hints(root_node_, "");
    visuals_.clear_surface_hints(root_node_);
    EXPECT_TRUE(badges.shown.empty());
    EXPECT_EQ(badges.cleared.size(), 9u);
}

}  // namespace
}  // namespace game::test
