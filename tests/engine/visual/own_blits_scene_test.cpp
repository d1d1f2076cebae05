// Whole scenes drawn twice on the logical canvas, through SDL alone and with
// the software renderer's own blits, must come out the same to the byte: the
// café bench's floor (sprites at whole scales, labels in three scripts,
// shapes, lamps and tint), the busy room of the game's art and the drawing
// gallery, over several frames.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "bench/busy_room.h"
#include "engine/core/scene_tree.h"
#include "engine/render/render_types.h"
#include "engine/render/tree_renderer.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "tests/engine/visual/offscreen_canvas.h"

namespace engine {
namespace {

constexpr int W = 1280, H = 720;

using Build = std::function<bool(SceneTree&, TypeRegistry&, test::OffscreenCanvas&)>;

Build from_file(const std::string& scene) {
    return [scene](SceneTree& tree, TypeRegistry& types, test::OffscreenCanvas& screen) {
        SceneLoader loader(types, screen.content());
        return tree.root()->add_child(loader.instance(scene)) != nullptr;
    };
}

bool busy_room(SceneTree& tree, TypeRegistry&, test::OffscreenCanvas& screen) {
    bench::BusyRoom room(*tree.root(), screen.textures());
    return true;
}

struct Case {
    const char* name;
    Build build;
};

// A few frames of a scene on a canvas of its own.
std::vector<Image> draw_scene(const Build& build, bool own_blits, int frames) {
    test::OffscreenCanvas screen(W, H);
    screen.canvas().set_own_blits(own_blits);
    TypeRegistry types;
    register_scene_types(types);
    register_render_types(types, screen.textures());
    std::vector<Image> pictures;
    {
        SceneTree tree;
        if (!build(tree, types, screen)) return {};
        TreeRenderer renderer;
        for (int i = 0; i < frames; ++i) {
            tree.frame(0.25);
            screen.canvas().clear(Color(0, 0, 0, 1));
            renderer.draw(tree, screen.canvas());
            pictures.push_back(screen.canvas().read_pixels());
        }
    }
    return pictures;
}

class OwnBlitsScene : public testing::TestWithParam<Case> {};

TEST_P(OwnBlitsScene, DrawsLikeSdl) {
    const auto sdl = draw_scene(GetParam().build, false, 3),
               own = draw_scene(GetParam().build, true, 3);
    ASSERT_EQ(sdl.size(), 3u);
    ASSERT_EQ(own.size(), sdl.size());
    for (size_t f = 0; f < sdl.size(); ++f) {
        int mismatched = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (sdl[f].get_rgba8(x, y) != own[f].get_rgba8(x, y)) ++mismatched;
        EXPECT_EQ(mismatched, 0) << "frame " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, OwnBlitsScene,
    testing::Values(Case{"cafe_bench", from_file("scenes/tests/bench_frame.json")},
                    Case{"busy_room", busy_room},
                    Case{"render_gallery", from_file("scenes/tests/render_gallery.json")}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
