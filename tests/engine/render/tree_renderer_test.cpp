#include "engine/render/tree_renderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/canvas_layer.h"
#include "engine/core/node_2d.h"
#include "engine/core/scene_tree.h"
#include "engine/render/camera_2d.h"
#include "engine/render/point_light.h"
#include "engine/render/screen_tint.h"
#include "engine/render/sprite.h"
#include "tests/engine/render/soft_canvas.h"

namespace engine {
namespace {

constexpr uint32_t RED = 0xff0000ff, GREEN = 0x00ff00ff, BLUE = 0x0000ffff, BLACK = 0x000000ff;

// A small software target with solid pictures to place; pixels are read back.
class TreeRendererTest : public ::testing::Test {
  protected:
    TreeRendererTest() : soft_(64, 64) {}

    TextureRegion solid(uint32_t rgba, int w = 16, int h = 16) {
        Image img(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) img.set_rgba8(x, y, rgba);
        return TextureRegion::whole(soft_.canvas().create_texture(img));
    }
    Sprite* sprite(Node* parent, uint32_t rgba, Vec2 pos, int w = 16, int h = 16) {
        auto* s = parent->make_child<Sprite>();
        s->set_texture(solid(rgba, w, h));
        s->set_position(pos);
        return s;
    }
    uint32_t render_at(int x, int y) {
        soft_.canvas().clear(Color(0, 0, 0, 1));
        renderer_.draw(tree_, soft_.canvas());
        return soft_.at(x, y);
    }

    test::SoftCanvas soft_;
    SceneTree tree_;
    TreeRenderer renderer_;
};

TEST_F(TreeRendererTest, YSortDrawsLowerOriginsInFrontTiesInTreeOrder) {
    auto* room = tree_.root()->make_child<Node2D>("Room");
    room->set_y_sort_enabled(true);
    // Listed front to back: without the sort the first would be hidden.
    sprite(room, RED, {20, 24});
    sprite(room, GREEN, {26, 20});
    EXPECT_EQ(render_at(23, 22), RED);

    room->set_y_sort_enabled(false);
    EXPECT_EQ(render_at(23, 22), GREEN);

    // Equal y: the later child draws over the earlier one.
    room->set_y_sort_enabled(true);
    sprite(room, BLUE, {22, 24});
    EXPECT_EQ(render_at(23, 22), BLUE);
}

TEST_F(TreeRendererTest, ChildrenOfASortedItemDrawWithIt) {
    auto* room = tree_.root()->make_child<Node2D>("Room");
    room->set_y_sort_enabled(true);
    auto* front = room->make_child<Node2D>("Front");
    front->set_position({0, 40});
    sprite(front, RED, {20, -16});  // shows at y 24 but sorts by its parent's 40
    sprite(room, GREEN, {20, 30});
    EXPECT_EQ(render_at(20, 26), RED);
}

TEST_F(TreeRendererTest, SortedHoldersInASortedLayerShareOneOrder) {
    // A room's pieces and its walkers stand in holders of their own, yet one in front of
    // another goes by their feet alone; a hidden holder hides its members, a holder's
    // modulate reaches them.
    auto* room = tree_.root()->make_child<Node2D>("Room");
    room->set_y_sort_enabled(true);
    auto* pieces = room->make_child<Node2D>("Pieces");
    pieces->set_y_sort_enabled(true);
    auto* walkers = room->make_child<Node2D>("Walkers");
    walkers->set_y_sort_enabled(true);
    sprite(pieces, RED, {20, 30});     // the nearest: over both
    sprite(walkers, GREEN, {24, 26});  // between
    sprite(pieces, BLUE, {28, 22});    // the farthest
    EXPECT_EQ(render_at(21, 23), RED);
    EXPECT_EQ(render_at(27, 19), GREEN);
    EXPECT_EQ(render_at(33, 15), BLUE);

    walkers->set_modulate(Color(0, 0, 0, 1));
    EXPECT_EQ(render_at(27, 19), BLACK);
    walkers->set_visible(false);
    EXPECT_EQ(render_at(27, 19), BLUE);

    // A holder that is not sorted itself stays one unit at its own origin.
    walkers->set_visible(true);
    walkers->set_modulate(Color());
    walkers->set_y_sort_enabled(false);
    walkers->set_position({0, 40});
    static_cast<Node2D*>(walkers->get_child(0))->set_position({24, -14});
    EXPECT_EQ(render_at(21, 23), GREEN);
}

TEST_F(TreeRendererTest, ZIndexBeatsYSortAndIsRelativeToParents) {
    auto* room = tree_.root()->make_child<Node2D>("Room");
    room->set_y_sort_enabled(true);
    Sprite* back = sprite(room, RED, {20, 16});
    sprite(room, GREEN, {20, 24});
    EXPECT_EQ(render_at(20, 20), GREEN);
    back->set_z_index(1);
    EXPECT_EQ(render_at(20, 20), RED);

    // A child's z adds to its parent's: -1 under a z 1 parent ties with the others.
    auto* holder = tree_.root()->make_child<Node2D>("Holder");
    holder->set_z_index(1);
    Sprite* inner = sprite(holder, BLUE, {20, 20});
    inner->set_z_index(-1);
    EXPECT_EQ(render_at(20, 20), RED);  // z 0 in all: under the red z 1
    inner->set_z_index(0);
    EXPECT_EQ(render_at(20, 20), BLUE);  // z 1, later in tree order than the red one
}

TEST_F(TreeRendererTest, LayersDrawByIndexOutsideTheCamera) {
    auto* top = tree_.root()->make_child<CanvasLayer>("Top");
    top->set_layer(2);
    auto* under = tree_.root()->make_child<CanvasLayer>("Under");
    under->set_layer(-1);
    auto* hud = tree_.root()->make_child<CanvasLayer>("Hud");
    hud->set_layer(1);
    sprite(top, RED, {0, 0}, 8, 8);
    sprite(hud, GREEN, {0, 0}, 16, 16);
    sprite(under, BLUE, {0, 0}, 32, 32);
    sprite(tree_.root(), BLACK, {0, 0}, 24, 24)->set_centered(false);
    for (Node* layer :
         {static_cast<Node*>(top), static_cast<Node*>(hud), static_cast<Node*>(under)})
        static_cast<Sprite*>(layer->get_child(0))->set_centered(false);

    EXPECT_EQ(render_at(4, 4), RED);
    EXPECT_EQ(render_at(12, 12), GREEN);
    EXPECT_EQ(render_at(20, 20), BLACK);  // the world, over layer -1
    EXPECT_EQ(render_at(28, 28), BLUE);

    // The camera moves the world only.
    auto* cam = tree_.root()->make_child<Camera2D>();
    cam->set_position({32 + 40, 32});
    EXPECT_EQ(render_at(12, 12), GREEN);
    EXPECT_EQ(render_at(20, 20), BLUE);

    top->hide();
    EXPECT_EQ(render_at(4, 4), GREEN);
}

TEST_F(TreeRendererTest, VisibilityAndModulateAreInherited) {
    auto* parent = tree_.root()->make_child<Node2D>("Parent");
    sprite(parent, 0xffffffff, {20, 20});
    parent->set_modulate(Color(1, 0.5f, 0, 1));
    EXPECT_EQ(render_at(20, 20), 0xff8000ffu);

    parent->set_modulate(Color(1, 1, 1, 0.5f));
    EXPECT_EQ(render_at(20, 20), 0x808080ffu);

    parent->hide();
    EXPECT_EQ(render_at(20, 20), BLACK);
}

TEST_F(TreeRendererTest, CameraCentresZoomsAndKeepsInsideLimits) {
    sprite(tree_.root(), RED, {100, 100}, 4, 4);
    auto* cam = tree_.root()->make_child<Camera2D>();
    cam->set_position({100, 100});
    cam->set_zoom(2.0f);
    EXPECT_EQ(render_at(32, 32), RED);
    EXPECT_EQ(render_at(35, 32), RED);  // 4 pixels wide at zoom 1 are 8 at zoom 2
    EXPECT_EQ(render_at(37, 32), BLACK);
    EXPECT_EQ(tree_.canvas_transform().xform({100, 100}), Vec2(32, 32));

    // The view (32 x 32 world pixels at zoom 2) may not pass x 110: the centre stops at 94.
    cam->set_limits(0, 0, 110, 1000);
    renderer_.draw(tree_, soft_.canvas());
    EXPECT_EQ(tree_.canvas_transform().xform({94, 100}), Vec2(32, 32));
}

TEST_F(TreeRendererTest, TintAndLightsLightTheWorldButNotOtherLayers) {
    sprite(tree_.root(), 0xffffffff, {0, 0}, 64, 64)->set_centered(false);
    auto* tint = tree_.root()->make_child<ScreenTint>();
    tint->set_color(Color(0.5f, 0.5f, 0.5f));
    auto* hud = tree_.root()->make_child<CanvasLayer>("Hud");
    sprite(hud, 0xffffffff, {56, 56}, 8, 8)->set_centered(false);
    EXPECT_EQ(render_at(10, 10), 0x808080ffu);
    EXPECT_EQ(render_at(60, 60), 0xffffffffu);

    auto* lamp = tree_.root()->make_child<PointLight>();
    lamp->set_texture(solid(0x404040ff, 8, 8));
    lamp->set_position({20, 20});
    lamp->set_energy(0.5f);
    lamp->set_color(Color(1, 0, 0));
    // 0.5 + 0.5 * 0.25 of red inside the light's square, the plain tint outside.
    EXPECT_EQ(render_at(20, 20), 0xa08080ffu);
    EXPECT_EQ(render_at(30, 30), 0x808080ffu);
}

TEST_F(TreeRendererTest, ItemsTheLightDoesNotReachKeepTheTintOnly) {
    auto* room = tree_.root()->make_child<Node2D>("Room");
    sprite(room, 0xffffffff, {0, 0}, 64, 64)->set_centered(false);
    Sprite* standing = sprite(room, 0xffffffff, {40, 40});
    standing->set_light_mask(2);
    Sprite* lit_in_front = sprite(room, 0xffffffff, {48, 48}, 8, 8);
    auto* tint = tree_.root()->make_child<ScreenTint>();
    tint->set_color(Color(0.25f, 0.25f, 0.25f));
    auto* lamp = tree_.root()->make_child<PointLight>();
    lamp->set_texture(solid(0xffffffff, 64, 64));
    lamp->set_position({32, 32});
    lamp->set_energy(0.5f);
    lamp->set_item_cull_mask(1);

    EXPECT_EQ(render_at(10, 10), 0xc0c0c0ffu);  // floor: 0.25 + 0.5
    EXPECT_EQ(render_at(36, 36), 0x404040ffu);  // standing object: the tint alone
    EXPECT_EQ(render_at(48, 48), 0xc0c0c0ffu);  // a lit item drawn over it
    lit_in_front->set_light_mask(3);
    EXPECT_EQ(render_at(48, 48), 0xc0c0c0ffu);  // any shared bit is enough
    lamp->set_item_cull_mask(0xffffffffu);
    EXPECT_EQ(render_at(36, 36), 0xc0c0c0ffu);
}

// A lit room drawn frame after frame keeps its light map only while nothing
// that shapes it changes: each change must show as a fresh renderer draws it.
TEST_F(TreeRendererTest, AKeptLightMapFollowsEveryChange) {
    auto* room = tree_.root()->make_child<Node2D>("Room");
    sprite(room, 0xffffffff, {0, 0}, 64, 64)->set_centered(false);
    Sprite* standing = sprite(room, 0xc08040ff, {40, 40});
    auto* tint = tree_.root()->make_child<ScreenTint>();
    tint->set_color(Color(0.3f, 0.3f, 0.4f));
    TextureRegion glow = solid(0x808080ff, 16, 16);
    auto* lamp = tree_.root()->make_child<PointLight>();
    lamp->set_texture(glow);
    lamp->set_position({20, 20});
    auto* second = tree_.root()->make_child<PointLight>();
    second->set_texture(solid(0x404040ff, 8, 8));
    second->set_position({44, 44});

    auto frame = [this](TreeRenderer& renderer) {
        soft_.canvas().clear(Color(0, 0, 0, 1));
        renderer.draw(tree_, soft_.canvas());
        return soft_.pixels();
    };
    Image dark(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) dark.set_rgba8(x, y, 0x202020ff);
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"lamp moved",
         [&] {
             lamp->set_position({24, 30});
         }},
        {"energy", [&] { lamp->set_energy(0.4f); }},
        {"colour", [&] { lamp->set_color(Color(1, 0.5f, 0)); }},
        {"picture scale", [&] { lamp->set_texture_scale(2.0f); }},
        {"picture's pixels", [&] { soft_.canvas().update_texture(*glow.texture, 0, 0, dark); }},
        {"other picture", [&] { lamp->set_texture(solid(0xffffffff, 12, 12)); }},
        {"tint", [&] { tint->set_color(Color(0.6f, 0.5f, 0.5f)); }},
        {"second lamp off", [&] { second->set_enabled(false); }},
        {"second lamp back", [&] { second->set_enabled(true); }},
        {"masks split the map",
         [&] { standing->set_light_mask(2), second->set_item_cull_mask(1); }},
        {"masks join again", [&] { second->set_item_cull_mask(0xffffffffu); }},
        {"lamp moved after masks",
         [&] {
             lamp->set_position({10, 50});
         }},
    };
    Image before = frame(renderer_);
    for (const auto& [name, change] : changes) {
        change();
        Image kept = frame(renderer_);
        TreeRenderer fresh;
        EXPECT_EQ(kept, frame(fresh)) << name;
        EXPECT_NE(kept, before) << name << " changed nothing to see";
        EXPECT_EQ(frame(renderer_), kept) << name << ", drawn again";
        before = kept;
    }
}

}  // namespace
}  // namespace engine
