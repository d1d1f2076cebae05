/*
 * Checks the prop that stands for an appliance on a kitchen station, and the scene files that
 * place it. The first tests work out its geometry by hand, and the fixture then renders single
 * pieces to a small off-screen canvas and compares whole images. The scene tests register the node
 * types, load station scenes and compare the anchor read from the stored data with the one a live
 * node gives. The last test loads a cooking stage from inline JSON to see which tunables are taken
 * and which are refused.
 */
#include "game/ui/station_prop.h"

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/render/tree_renderer.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/ui/gui.h"
#include "engine/ui/ui_types.h"
#include "game/boot/world_types.h"
#include "game/cafe/stations.h"
#include "game/ui/cook_stage.h"
#include "game/ui/station_art.h"
#include "game/ui/station_layout.h"
#include "tests/engine/visual/offscreen_canvas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace game {
namespace {

using engine::Rect2;
using engine::Vec2;

constexpr const char* PICTURE = "scenes/tests/art/kettle.png";

// Half the width and the full height are added to the position: 100 + 40 / 2 = 120 and 50 + 20 =
// 70.
TEST(StationProp, ItsAnchorIsTheBottomCentre) {
    StationProp prop;
    prop.set_position({100, 50});
    prop.set_size({40, 20});
    EXPECT_EQ(prop.anchor(), (Vec2{120, 70}));
}

// The picture keeps its proportions, so the tighter side sets the scale. For 10x40 in 100x20 that
// is 20 / 40 = 0.5, giving 5x20 with (100 - 5) / 2 = 47.5 on the left. For 40x10 in 20x100 it is
// 20 / 40 again, giving 20x5 with its top at 10 + 100 - 5 = 105.
TEST(StationProp, FitsAPictureInsideItsBoxStandingOnTheBottomEdge) {
    // A tall narrow picture in a wide box: the box's height, centred across.
    EXPECT_EQ(StationProp::fit_rect({10, 40}, {0, 0, 100, 20}), (Rect2{47.5f, 0, 5, 20}));
    // A wide picture in a tall box: the box's width, on the bottom edge.
    EXPECT_EQ(StationProp::fit_rect({40, 10}, {10, 10, 20, 100}), (Rect2{10, 105, 20, 5}));
    // A picture without a size gives no scale to work with, so the box itself comes back.
    EXPECT_EQ(StationProp::fit_rect({}, {1, 2, 3, 4}), (Rect2{1, 2, 3, 4}));
}

// Pieces drawn by a real canvas through the Gui's pictures.
class StationPropPicture : public testing::Test {
  protected:
    StationPropPicture() {
        gui_ = tree_.root()->make_child<engine::Gui>();
        gui_->set_textures(&screen_.textures());
        gui_->set_canvas_size({64, 64});
        layer_ = tree_.root()->make_child<engine::CanvasLayer>("Props");
    }

    // The piece covers the whole 64x64 canvas, and its placeholder kind doubles as its node name.
    StationProp* piece(const std::string& placeholder) {
        auto* p = layer_->make_child<StationProp>(placeholder);
        p->set_size({64, 64});
        p->set_placeholder(placeholder);
        return p;
    }
    // Clearing to transparent first keeps one render from showing through in the next, which the
    // image comparisons rely on. The flush has to come before the pixels are read, so that queued
    // drawing is in them.
    engine::Image render() {
        screen_.canvas().clear({0, 0, 0, 0});
        renderer_.draw(tree_, screen_.canvas());
        screen_.canvas().flush();
        return screen_.canvas().read_pixels();
    }

    // Declared before the tree so that it is destroyed after it: the Gui in the tree holds a
    // pointer to this canvas's textures.
    engine::test::OffscreenCanvas screen_{64, 64};
    engine::SceneTree tree_;
    engine::Gui* gui_ = nullptr;
    engine::CanvasLayer* layer_ = nullptr;
    engine::TreeRenderer renderer_;
};

TEST_F(StationPropPicture, ATextureWinsOverItsPathAndAMissingPathResolvesToNone) {
    StationProp* p = piece(StationProp::PANEL);
    p->set_texture_path("assets/sprites/stations/none_such.png");
    EXPECT_FALSE(p->resolve_texture().valid());
    p->set_texture_path(PICTURE);
    EXPECT_EQ(p->resolve_texture(), screen_.textures().get(PICTURE));
    const engine::TextureRegion own = screen_.textures().get("scenes/tests/art/bar.png");
    // The path still names the kettle here, so getting the bar back shows that a texture set
    // directly takes precedence.
    p->set_texture(own);
    EXPECT_EQ(p->resolve_texture(), own);
}

TEST_F(StationPropPicture, PointPiecesShowNothingAndBoxesDrawThemselves) {
    // The baseline for both loops, taken while the layer has no pieces. Each piece is removed at
    // the end of its turn so that the next render holds one piece at most.
    const engine::Image empty = render();
    for (const char* point : {StationProp::PANEL, StationProp::MARKER, "unknown"}) {
        StationProp* p = piece(point);
        EXPECT_TRUE(render() == empty) << point;
        layer_->remove_child(p);
    }
    for (const char* box :
         {StationProp::BEAN_BOX, StationProp::MILK_CARTON, StationProp::ICE_BOX}) {
        StationProp* p = piece(box);
        const engine::Image drawn = render();
        EXPECT_FALSE(drawn == empty) << box;
        p->set_texture_path(PICTURE);
        EXPECT_FALSE(render() == drawn) << box;  // the picture instead
        layer_->remove_child(p);
    }
}

TEST(StationScenes, EachShippedLayoutStandsItsApplianceOnTheCounter) {
    const engine::Content content(engine::test::env_path("BW_CONTENT_DIR"));
    engine::TypeRegistry types;
    engine::register_scene_types(types);
    engine::register_ui_types(types);
    register_world_types(types);
    engine::SceneLoader loader(types, content);
    int found = 0;
    for (const StationFacts& station : STATIONS) {
        const std::string path = station_scene_path(station.id);
        // A station may have no layout scene and is then passed over. The count at the end keeps
        // the test from passing when none was found.
        if (!content.exists(path)) continue;
        ++found;
        auto scene = loader.stored(path);
        ASSERT_TRUE(scene) << path;
        EXPECT_EQ(scene->root().child(APPLIANCE_NODE)->type, "StationProp") << path;
        // Read from the stored scene without building any nodes. The comparison with the live
        // piece below holds this shortcut to the same answer.
        const std::optional<Vec2> anchor = appliance_anchor(*scene, types);
        ASSERT_TRUE(anchor) << path;
        // On the worktop of the backdrop, between its back (296) and front (356) edges.
        EXPECT_GT(anchor->y, 296) << path;
        EXPECT_LT(anchor->y, 356) << path;
        EXPECT_GT(anchor->x, 100) << path;
        EXPECT_LT(anchor->x, LAYOUT_DESIGN.x - 100) << path;
        // Instanced, every value takes, and the piece answers the same anchor.
        auto frame = loader.instance_as<engine::Control>(path);
        ASSERT_TRUE(frame) << path;
        // The streamed message is evaluated only when the check fails, so the first line is
        // indexed only when the log has one.
        EXPECT_TRUE(loader.log().lines().empty()) << path << ": " << loader.log().lines()[0];
        auto* piece = frame->get_node_as<StationProp>(std::string(APPLIANCE_NODE));
        ASSERT_TRUE(piece) << path;
        EXPECT_EQ(piece->anchor(), *anchor) << path;
    }
    EXPECT_GT(found, 0);
}

// A Node2D has a position but no size, so it has no bottom centre and the result is empty. A plain
// Control is enough for an anchor: 10 + 30 / 2 = 25 across and 20 + 40 = 60 down.
TEST(StationScenes, AnApplianceThatIsNoControlMarksNothing) {
    engine::TypeRegistry types;
    engine::register_scene_types(types);
    engine::register_ui_types(types);
    register_world_types(types);
    engine::SceneLoader loader(types, [](std::string_view path) -> std::optional<std::string> {
        if (path == "marker.json")
            return R"({"type": "Control", "name": "Frame", "children": [
                {"type": "Node2D", "name": "Appliance", "props": {"position": [10, 10]}}]})";
        return R"({"type": "Control", "name": "Frame", "children": [
            {"type": "Control", "name": "Appliance", "props": {"position": [10, 20], "size": [30, 40]}}]})";
    });
    EXPECT_FALSE(appliance_anchor(*loader.stored("marker.json"), types));
    EXPECT_EQ(appliance_anchor(*loader.stored("control.json"), types), (Vec2{25, 60}));
}

TEST(StationTypes, AStageSceneSetsItsTunablesAndRefusesWhatCannotRun) {
    engine::TypeRegistry types;
    engine::register_scene_types(types);
    engine::register_ui_types(types);
    register_world_types(types);
    engine::SceneLoader loader(types, [](std::string_view) -> std::optional<std::string> {
        return R"({"type": "CookStage", "name": "Cook", "props": {
            "entry_style": "toss", "cook_seconds": 3.5, "max_puffs": 10, "land_fraction": 0.5,
            "drop_flight": 0, "steam_count": -1}})";
    });
    auto stage = loader.instance_as<CookStage>("cook.json");
    ASSERT_TRUE(stage);
    EXPECT_TRUE(stage->tuning().tossed());
    EXPECT_DOUBLE_EQ(stage->tuning().cook_seconds, 3.5);
    EXPECT_EQ(stage->tuning().max_puffs, 10);
    EXPECT_DOUBLE_EQ(stage->tuning().land_fraction, 0.5);
    // A flight of no length and a negative count keep their defaults.
    EXPECT_DOUBLE_EQ(stage->tuning().drop_flight, 0.7);
    EXPECT_EQ(stage->tuning().steam_count, 5);
    // One line for each of the two refused values. The four accepted ones add nothing to the log.
    EXPECT_EQ(loader.log().lines().size(), 2u);
}

}  // namespace
}  // namespace game
