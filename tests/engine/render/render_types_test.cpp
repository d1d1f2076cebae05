/*
 * Loads small JSON scenes through SceneLoader and checks that the drawing node types take their
 * properties, refuse bad values with a log line, and paint the right pixels. The fixture writes
 * the scene and its picture to a temporary folder, and the loader builds nodes through the type
 * registry, with textures coming from a cache over a software canvas. Tests then read the nodes'
 * values or draw a single item and sample the canvas. A test that loads more than once must clear
 * the loader's cache in between, since the scene file name stays the same.
 */
#include "engine/render/render_types.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/camera_2d.h"
#include "engine/render/label_2d.h"
#include "engine/render/light_occluder.h"
#include "engine/render/point_light.h"
#include "engine/render/screen_tint.h"
#include "engine/render/shape_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "tests/engine/render/soft_canvas.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

// Channels run from red in the top byte to alpha in the lowest. BLACK is also what drawn_at clears
// to, so it stands for a pixel left unpainted.
constexpr uint32_t RED = 0xff0000ff, GREEN = 0x00ff00ff, BLACK = 0x000000ff;

// Scenes and pictures in a temporary content folder, loaded with the drawing types.
class RenderTypesTest : public ::testing::Test {
  protected:
    RenderTypesTest() : soft_(32, 32), content_(dir_.path()), cache_(soft_.canvas(), content_) {
        std::filesystem::create_directories(dir_.path() / "art");
        test::quadrant_image(4, 4).save_png((dir_.path() / "art/q.png").string());
        write("art/q.json", R"({"animations": {"idle": {"frames": ["art/q.png"], "speed": 4}}})");
        register_scene_types(types_);
        register_render_types(types_, cache_);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // loader reads it. The folder must already exist, which is why the constructor creates "art"
    // first.
    void write(const std::string& rel, const std::string& text) {
        std::ofstream(dir_.path() / rel) << text;
    }
    // Takes the root's children as JSON objects separated by commas and pastes them in unchanged.
    // The returned root owns the nodes, so pointers fetched from it last no longer than the tree
    // they sit in.
    std::unique_ptr<Node> load(const std::string& children) {
        write("scene.json",
              R"({"type": "Node2D", "name": "Root", "children": [)" + children + "]}");
        return loader_.instance("scene.json");
    }
    // Calls the item's draw directly, without a tree renderer, so x and y are in the item's own
    // coordinates. The picture stays on the canvas afterwards, and soft_.at can sample more points
    // of it.
    uint32_t drawn_at(CanvasItem& item, int x, int y) {
        soft_.canvas().clear(Color(0, 0, 0, 1));
        item.draw(soft_.canvas());
        return soft_.at(x, y);
    }

    // Declaration order matters: the cache is built from the canvas and the content, the content
    // from the folder, and the loader from the registry and the content. Destruction runs the
    // other way round, so users go before what they use.
    test::TempDir dir_;
    test::SoftCanvas soft_;
    Content content_;
    TextureCache cache_;
    TypeRegistry types_;
    SceneLoader loader_{types_, content_};
};

TEST_F(RenderTypesTest, SpritesTakePicturesByPathAndFlipThroughAMirroredCopy) {
    // flip_h comes before texture in name order, and after it here: both give the copy.
    auto root = load(R"(
        {"type": "Sprite", "name": "A", "props": {"texture": "art/q.png", "flip_h": true, "centered": false}},
        {"type": "Sprite", "name": "Cut", "props": {"texture": "art/q.png", "centered": false,
            "region_rect": [0, 0, 4, 2], "flip_h": true}},
        {"type": "Sprite", "name": "Gone", "props": {"texture": "art/none.png"}})");
    ASSERT_TRUE(root);
    // The message is evaluated only on failure, when the log has a line, so front() is not called
    // on an empty log.
    EXPECT_TRUE(loader_.log().lines().empty()) << loader_.log().lines().front();
    auto* a = root->get_node_as<Sprite>("A");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->mirrored_texture().valid());
    EXPECT_EQ(drawn_at(*a, 0, 0), GREEN);
    EXPECT_EQ(types_.get(*a, "Sprite", "texture"), PropValue(std::string("art/q.png")));

    // The cut is the top half, mirrored: green then red, two rows high.
    auto* cut = root->get_node_as<Sprite>("Cut");
    EXPECT_EQ(cut->get_rect(), Rect2(0, 0, 4, 2));
    EXPECT_EQ(drawn_at(*cut, 0, 1), GREEN);
    EXPECT_EQ(drawn_at(*cut, 3, 0), RED);
    EXPECT_EQ(drawn_at(*cut, 0, 2), BLACK);
    cut->set_flip_h(false);
    EXPECT_EQ(drawn_at(*cut, 0, 1), RED);

    auto* gone = root->get_node_as<Sprite>("Gone");
    // A missing picture leaves the texture invalid but keeps the path, and the load logs nothing
    // for it.
    EXPECT_FALSE(gone->texture().valid());
    EXPECT_EQ(gone->texture_path(), "art/none.png");
}

TEST_F(RenderTypesTest, LightsOccludersAndViewsKeepTheirValuesAndRefuseBadOnes) {
    auto root = load(R"(
        {"type": "PointLight2D", "name": "Lamp", "props": {"texture": "art/q.png", "energy": 1.5,
            "texture_scale": 2, "color": "#ffd9a0", "item_cull_mask": 1, "shadow_enabled": true}},
        {"type": "PointLight2D", "name": "Bad", "props": {"energy": -1, "texture_scale": 0}},
        {"type": "LightOccluder2D", "name": "Foot", "props": {"polygon": [[0, 0], [4, 0]]}},
        {"type": "Camera2D", "name": "Eye", "props": {"zoom": 2, "limit_left": -10, "limit_right": 500,
            "smoothing_enabled": true}},
        {"type": "ScreenTint", "name": "Dusk", "props": {"color": [0.5, 0.4, 0.7]}},
        {"type": "Label2D", "name": "Sign", "props": {"text": "茶 ☕", "font_size": 0, "outline_size": 2}},
        {"type": "Shape2D", "name": "Odd", "props": {"kind": "hexagon"}},
        {"type": "AnimatedSprite", "name": "Cat", "props": {"sprite_frames": "art/q.json", "autoplay": "idle"}})");
    ASSERT_TRUE(root);
    auto* lamp = root->get_node_as<PointLight>("Lamp");
    ASSERT_TRUE(lamp);
    EXPECT_TRUE(lamp->texture().valid());
    // The picture is 4 pixels wide and drawn at scale 2, so it spans 8 and reaches 4 from its
    // centre.
    EXPECT_FLOAT_EQ(lamp->radius(), 4.0f);
    EXPECT_FLOAT_EQ(lamp->energy(), 1.5f);
    // The mask is 1: 3 shares that bit, 2 does not.
    EXPECT_TRUE(lamp->reaches(3));
    EXPECT_FALSE(lamp->reaches(2));
    auto* bad = root->get_node_as<PointLight>("Bad");
    // A refused value leaves the default in place, and the node is still created with its other
    // properties, as Sign below keeps its outline of 2 although its font size is refused.
    EXPECT_FLOAT_EQ(bad->energy(), 1.0f);
    EXPECT_FLOAT_EQ(bad->texture_scale(), 1.0f);
    EXPECT_TRUE(root->get_node_as<LightOccluder>("Foot")->polygon().empty());
    auto* eye = root->get_node_as<Camera2D>("Eye");
    EXPECT_EQ(eye->limits().position.x, -10.0f);
    EXPECT_EQ(eye->limits().end().x, 500.0f);
    EXPECT_FLOAT_EQ(eye->zoom(), 2.0f);
    EXPECT_FLOAT_EQ(root->get_node_as<ScreenTint>("Dusk")->color().g, 0.4f);
    auto* sign = root->get_node_as<Label2D>("Sign");
    EXPECT_EQ(sign->style().size, 16);
    EXPECT_EQ(sign->style().outline_size, 2);
    EXPECT_EQ(root->get_node_as<Shape2D>("Odd")->kind(), Shape2D::Kind::RECT);

    const auto& lines = loader_.log().lines();
    // Exactly five lines also proves that the valid properties above were accepted silently. The
    // search below does not depend on their order.
    ASSERT_EQ(lines.size(), 5u);
    for (const char* refused :
         {"Bad: property \"energy\"", "Bad: property \"texture_scale\"",
          "Foot: property \"polygon\"", "Sign: property \"font_size\"", "Odd: property \"kind\""}) {
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(refused) != std::string::npos;
        })) << refused;
    }

    SceneTree tree;
    auto* cat = root->get_node_as<AnimatedSprite>("Cat");
    // The cat's pointer is fetched first because root is empty after the move; the node itself
    // lives on in the tree.
    tree.root()->add_child(std::move(root));
    EXPECT_TRUE(cat->is_playing());
    EXPECT_EQ(cat->animation(), "idle");
}

// Each kind reaches its canvas call with its own fields: a point that must be
// painted and one that must not.
TEST_F(RenderTypesTest, ShapesDrawTheirKind) {
    struct Case {
        const char* props;
        Vec2 inside, outside;
    };
    // The outside point is not always outside the shape's rectangle. In the picture case (2, 2)
    // lies in the red quarter, and the green tint multiplies red to black, while (12, 2) stays
    // green. In the last case (24, 16) is 8 from the centre of a circle of radius 12, but the clip
    // ends at x 16. The ring is painted 8 from its centre, between radii 6 and 10, and empty in
    // the middle.
    const Case cases[] = {
        {R"("kind": "rect", "rect": [4, 4, 8, 8])", {5, 5}, {13, 5}},
        {R"("kind": "rounded_box", "rect": [2, 2, 20, 20], "radius": 8)", {12, 3}, {2.5f, 2.5f}},
        {R"("kind": "circle", "center": [16, 16], "radius": 6)", {16, 11}, {16, 24}},
        {R"("kind": "ellipse", "center": [16, 16], "radii": [12, 4])", {5, 16}, {16, 22}},
        {R"("kind": "ring", "center": [16, 16], "radius": 10, "inner_radius": 6)",
         {16, 8},
         {16, 16}},
        {R"("kind": "arc", "center": [16, 16], "radius": 8, "width": 3, "start_angle": 0,
            "end_angle": 1.57)",
         {16, 24},
         {16, 8}},
        {R"("kind": "polygon", "points": [[2, 2], [30, 2], [30, 30], [2, 30]],
            "hole": [[10, 10], [22, 10], [22, 22], [10, 22]])",
         {5, 16},
         {16, 16}},
        {R"("kind": "line", "points": [[2, 16], [30, 16]], "width": 4)", {16, 15}, {16, 22}},
        {R"("kind": "picture", "texture": "art/q.png", "rect": [0, 0, 16, 16], "color": [0, 1, 0])",
         {12, 2},
         {2, 2}},
        {R"("kind": "nine_slice", "texture": "art/q.png", "rect": [0, 0, 24, 24],
            "margins": [1, 1, 1, 1])",
         {23, 23},
         {28, 28}},
        {R"("kind": "circle", "center": [16, 16], "radius": 12, "clip": [0, 0, 16, 32])",
         {8, 16},
         {24, 16}},
    };
    for (const Case& c : cases) {
        auto root =
            load(std::string(R"({"type": "Shape2D", "name": "S", "props": {)") + c.props + "}}");
        ASSERT_TRUE(root) << c.props;
        auto* s = root->get_node_as<Shape2D>("S");
        ASSERT_TRUE(s) << c.props;
        EXPECT_TRUE(loader_.log().lines().empty()) << loader_.log().lines().front();
        const int ix = static_cast<int>(c.inside.x), iy = static_cast<int>(c.inside.y);
        EXPECT_NE(drawn_at(*s, ix, iy), BLACK) << c.props;
        // Samples the picture left by the drawn_at call above, so it has to follow that call.
        EXPECT_EQ(soft_.at(static_cast<int>(c.outside.x), static_cast<int>(c.outside.y)), BLACK)
            << c.props;
        // The next case rewrites the same scene.json, and a cached scene would bring back this
        // case's shape.
        loader_.clear_cache();
    }
}

}  // namespace
}  // namespace engine
