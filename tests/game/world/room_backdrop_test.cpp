// The colour behind a room: the vote of its picture's corners, else the scene's colour.

#include "game/world/room_backdrop.h"

#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/render/image.h"
#include "engine/scene/scene_types.h"
#include "engine/scene/type_registry.h"
#include "game/boot/world_types.h"
#include "tests/engine/render/render_type_rig.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace game::test {
namespace {

using engine::Color;

// The slack is half of one 8-bit step, about 0.002, so rounding to bytes passes while a colour one
// whole step off in any channel fails.
void expect_colour(Color seen, Color wanted) {
    EXPECT_NEAR(seen.r, wanted.r, 0.5f / 255);
    EXPECT_NEAR(seen.g, wanted.g, 0.5f / 255);
    EXPECT_NEAR(seen.b, wanted.b, 0.5f / 255);
    EXPECT_NEAR(seen.a, wanted.a, 0.5f / 255);
}

// Builds a 4 by 3 picture whose corners are (0,0), (3,0), (0,2) and (3,2). All other pixels stay
// mid-grey, so a sample taken off a corner would show up as a colour no case expects.
engine::Image cornered(Color tl, Color tr, Color bl, Color br) {
    engine::Image image(4, 3, Color(0.5f, 0.5f, 0.5f));
    image.set_pixel(0, 0, tl);
    image.set_pixel(3, 0, tr);
    image.set_pixel(0, 2, bl);
    image.set_pixel(3, 2, br);
    return image;
}

TEST(RoomBackdrop, TheCornerMostCornersShareWinsTheFirstOnATie) {
    const Color a = Color::rgba8(27, 33, 66), b = Color::rgba8(200, 10, 10),
                c = Color::rgba8(10, 200, 10), d = Color::rgba8(10, 10, 200);
    struct Case {
        engine::Image image;
        Color wins;
    };
    // In the second row `a` wins with two corners although `b` comes first. With four different
    // corners, or with two against two as in the last row, the top-left one wins because it is met
    // first.
    const Case cases[] = {
        {cornered(a, b, a, c), a},
        {cornered(b, a, c, a), a},
        {cornered(a, b, c, d), a},
        {cornered(b, a, a, b), b},
    };
    for (const Case& k : cases) {
        std::optional<Color> edge = RoomBackdrop::edge_color(k.image);
        ASSERT_TRUE(edge);
        expect_colour(*edge, k.wins);
    }
    // A picture without pixels has no corners to vote, so the answer is an empty optional and the
    // caller must keep a colour of its own.
    EXPECT_FALSE(RoomBackdrop::edge_color(engine::Image()));
}

TEST(RoomBackdrop, ItTakesItsPicturesEdgeOpaqueWhenItEntersAndCoversFarBeyondTheRoom) {
    const Color night(0.1f, 0.1f, 0.3f, 0.5f);
    const engine::Image sky = cornered(night, Color(1, 1, 1), night, Color(0, 0, 0));
    auto backdrop = std::make_unique<RoomBackdrop>();
    backdrop->color = Color(0.2f, 0.1f, 0.1f);
    backdrop->set_source_sprite("sky.png", &sky);
    EXPECT_EQ(backdrop->z_index(), RoomBackdrop::Z);
    // The area runs from -3000 to 4280 across and from -3000 to 3720 down, which is 3000 beyond a
    // 1280 by 720 space on each side.
    EXPECT_EQ(backdrop->covered(), engine::Rect2(-3000, -3000, 7280, 6720));
    // Giving the node its picture leaves the colour alone; the picture's edge shows in it once the
    // node has entered a tree.
    expect_colour(backdrop->color, Color(0.2f, 0.1f, 0.1f));
    engine::SceneTree tree;
    auto* shown = static_cast<RoomBackdrop*>(tree.root()->add_child(std::move(backdrop)));
    // Night holds two corners against one white and one black. Its alpha of 0.5 must come out as
    // 1.
    expect_colour(shown->color, night.with_alpha(1.0f));
}

TEST(RoomBackdrop, ARoomSceneNamesItsPictureAndAnUnreadableOneKeepsTheSceneColour) {
    engine::Content content{std::getenv("BW_CONTENT_DIR")};
    engine::TypeRegistry types;
    engine::register_scene_types(types);
    engine::test::RenderTypeRig rig(types, content);
    register_world_types(types, &rig.textures());
    struct Case {
        const char* path;
        Color shown;
    };
    // The first shade is 27, 33, 66 in decimal, read from the picture. The other two rows expect
    // the #2e2233 set below, since a missing file and an empty path give no vote.
    const Case cases[] = {
        {"assets/sprites/rooms/moonlit_terrace/sky.png", Color::rgba8(0x1b, 0x21, 0x42)},
        {"assets/sprites/rooms/none.png", Color::rgba8(0x2e, 0x22, 0x33)},
        {"", Color::rgba8(0x2e, 0x22, 0x33)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::unique_ptr<engine::Node> node = types.create("RoomBackdrop");
        auto* backdrop = dynamic_cast<RoomBackdrop*>(node.get());
        ASSERT_NE(backdrop, nullptr);
        EXPECT_EQ(types.set(*backdrop, "RoomBackdrop", "color", "#2e2233"), engine::SetResult::OK);
        EXPECT_EQ(types.set(*backdrop, "RoomBackdrop", "source_sprite_path", c.path),
                  engine::SetResult::OK);
        engine::SceneTree tree;
        // Both properties are set before this step because entering the tree is what applies the
        // picture. The tree owns the node from here on, so `backdrop` stays usable until the tree
        // goes at the end of the pass.
        tree.root()->add_child(std::move(node));
        expect_colour(backdrop->color, c.shown);
    }
}

}  // namespace
}  // namespace game::test
