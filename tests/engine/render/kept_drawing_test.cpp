#include "engine/render/kept_drawing.h"

#include <gtest/gtest.h>

#include "engine/render/canvas.h"
#include "tests/engine/render/soft_canvas.h"

namespace engine {
namespace {

TEST(KeptDrawing, PaintsAgainOnlyWhenItsKeyOrSizeChanges) {
    test::SoftCanvas soft(16, 16);
    KeptDrawing kept;
    int paints = 0;
    const auto paint = [&] {
        ++paints;
        soft.canvas().draw_rect({0, 0, 4, 4}, Color(1, 0, 0));
    };
    const TextureRegion first = kept.get(soft.canvas(), "pot", {8, 5.5f}, paint);
    EXPECT_EQ(first.size(), (Vec2{8, 6}));
    EXPECT_EQ(kept.get(soft.canvas(), "pot", {8, 5.5f}, paint), first);
    EXPECT_EQ(paints, 1);
    kept.get(soft.canvas(), "oven", {8, 5.5f}, paint);
    kept.get(soft.canvas(), "oven", {9, 5.5f}, paint);
    EXPECT_EQ(paints, 3);
    EXPECT_FALSE(kept.get(soft.canvas(), "oven", {0, 5}, paint).valid());

    soft.canvas().draw_texture(kept.get(soft.canvas(), "oven", {9, 5.5f}, paint), {2, 2});
    soft.canvas().flush();
    EXPECT_EQ(soft.at(3, 3), 0xff0000ffu);
    EXPECT_EQ(soft.at(8, 3), 0x000000ffu);  // the rest of the picture is clear
}

}  // namespace
}  // namespace engine
