// The soft shadow under pieces and characters leans away from the lamps near it and
// darkens with them, re-targeting on its own schedule from a light list shared by all.

#include "game/world/contact_shadow.h"

#include "engine/core/clock.h"
#include "engine/core/node_2d.h"
#include "engine/core/scene_tree.h"
#include "engine/render/image.h"
#include "engine/render/point_light.h"
#include "game/world/shared_shadows.h"
#include "tests/engine/render/soft_canvas.h"

#include <gtest/gtest.h>

#include <memory>

namespace game::test {
namespace {

using engine::Vec2;

class ContactShadowTest : public ::testing::Test {
  protected:
    // A light reaching 64 px (a 128 px picture at scale 1).
    engine::PointLight* lamp(Vec2 at, float energy) {
        auto* light = tree_.root()->make_child<engine::PointLight>();
        light->set_texture(glow_);
        light->set_energy(energy);
        light->set_position(at);
        return light;
    }
    ContactShadow* shadow_at(Vec2 at) {
        auto* piece = tree_.root()->make_child<engine::Node2D>("Piece");
        piece->set_position(at);
        return piece->make_child<ContactShadow>(
            std::vector<Vec2>{{-10, -4}, {10, -4}, {10, 4}, {-10, 4}}, lights_);
    }

    engine::test::SoftCanvas soft_{8, 8};
    engine::TextureRegion glow_ = engine::TextureRegion::whole(
        soft_.canvas().create_texture(engine::Image(128, 128, engine::Color(1, 1, 1))));
    engine::TestClock clock_;
    std::shared_ptr<SharedShadows> lights_ = std::make_shared<SharedShadows>(&clock_);
    engine::SceneTree tree_;
};

TEST_F(ContactShadowTest, NearLightsDarkenItAndPushItAwayUpToItsLimits) {
    ContactShadow* shadow = shadow_at({100, 100});
    EXPECT_EQ(shadow->centroid(), (Vec2{0, 0}));
    EXPECT_EQ(shadow->z_index(), ContactShadow::Z);
    shadow->retarget();
    EXPECT_FLOAT_EQ(shadow->target_opacity(), ContactShadow::ALPHA_MIN + 0.15f);
    EXPECT_EQ(shadow->target_lean(), (Vec2{}));

    // 40 px from a light of reach 64: weight 0.375, pushed 3 px away.
    lamp({60, 100}, 1.0f);
    clock_.advance_ms(SharedShadows::SCAN_INTERVAL_MS);
    shadow->retarget();
    EXPECT_FLOAT_EQ(shadow->target_opacity(), 0.75f + 0.45f * 0.375f);
    EXPECT_NEAR(shadow->target_lean().x, 3.0f, 1e-4f);
    EXPECT_NEAR(shadow->target_lean().y, 0.0f, 1e-4f);

    // A strong lamp close below: as dark as it gets, leaning no more than 6 px.
    lamp({100, 108}, 3.0f);
    // Lamps that give no light, or stand out of reach, count for nothing.
    lamp({100, 90}, 0.01f);
    lamp({300, 100}, 5.0f);
    lamp({100, 95}, 5.0f)->set_visible(false);
    lamp({100, 96}, 5.0f)->set_texture({});
    clock_.advance_ms(SharedShadows::SCAN_INTERVAL_MS);
    shadow->retarget();
    EXPECT_FLOAT_EQ(shadow->target_opacity(), ContactShadow::ALPHA_MAX);
    EXPECT_NEAR(shadow->target_lean().length(), ContactShadow::MAX_LEAN, 1e-4f);
    EXPECT_LT(shadow->target_lean().y, 0.0f);
}

TEST_F(ContactShadowTest, TheLightListIsGatheredOncePerIntervalAndForgetsFreedLights) {
    ContactShadow* shadow = shadow_at({100, 100});
    shadow->retarget();
    engine::PointLight* near = lamp({80, 100}, 1.0f);
    clock_.advance_ms(SharedShadows::SCAN_INTERVAL_MS - 1);
    shadow->retarget();
    EXPECT_EQ(shadow->target_lean(), (Vec2{})) << "a lamp lit within the interval is not seen yet";
    clock_.advance_ms(1);
    shadow->retarget();
    EXPECT_GT(shadow->target_lean().x, 0.0f);

    tree_.root()->remove_child(near);
    shadow->retarget();
    EXPECT_EQ(shadow->target_lean(), (Vec2{}));
}

TEST_F(ContactShadowTest, ItEasesTowardItsTargetFromWhereItWasMade) {
    lamp({60, 102}, 1.0f);
    auto piece = std::make_unique<engine::Node2D>("Piece");
    piece->set_position({100, 100});
    auto* shadow =
        piece->make_child<ContactShadow>(std::vector<Vec2>{{-4, 0}, {4, 0}, {0, 2}}, lights_);
    shadow->set_position({0, 2});
    tree_.root()->add_child(std::move(piece));
    // Within a second it has re-targeted (the first wait is below 0.4 s) and eased most
    // of the way. It measures from where it stands, so it settles where its lean x is
    // 8 (1 - (40 + x) / 64): x = 8/3, one third of the lamp's strength.
    for (int i = 0; i < 60; ++i) shadow->process(1.0 / 60.0);
    EXPECT_LT(shadow->opacity(), 0.95f);
    EXPECT_GT(shadow->position().x, 1.5f);
    for (int i = 0; i < 240; ++i) shadow->process(1.0 / 60.0);
    EXPECT_NEAR(shadow->opacity(), 0.75f + 0.45f / 3.0f, 1e-3f);
    EXPECT_NEAR(shadow->position().x, 8.0f / 3.0f, 1e-2f);
    EXPECT_NEAR(shadow->position().y, 2.0f, 1e-3f);
}

TEST(ContactShadowPicture, TheRingsFadeOutwardAndOnlyAConvexOutlineIsPictured) {
    const std::vector<Vec2> box = {{-20, -10}, {20, -10}, {20, 10}, {-20, 10}};
    Vec2 corner;
    std::optional<engine::Image> rings = ContactShadow::ring_picture(box, {0, 0}, &corner);
    ASSERT_TRUE(rings);
    // The widest ring, 1.26 times the outline, with a pixel to spare round it.
    EXPECT_EQ(corner, (Vec2{-27, -14}));
    EXPECT_EQ(rings->width(), 54);
    auto alpha_at = [&](Vec2 p) {
        return rings->get_pixel(static_cast<int>(p.x - corner.x), static_cast<int>(p.y - corner.y))
            .a;
    };
    // Inside all four rings: all four laid over one another, at the darkest opacity.
    float clear = 1.0f;
    for (const ContactShadow::Ring& r : ContactShadow::RINGS)
        clear *= 1.0f - r.opacity * ContactShadow::ALPHA_MAX;
    EXPECT_NEAR(alpha_at({0, 0}), 1.0f - clear, 1.0f / 255);
    // Between the outline and its widest ring it fades; beyond it nothing.
    EXPECT_LT(alpha_at({22, 0}), alpha_at({18, 0}));
    EXPECT_GT(alpha_at({24, 0}), 0.0f);
    EXPECT_EQ(alpha_at({26.5f, 0}), 0.0f);
    EXPECT_EQ(rings->get_pixel(0, 0).a, 0.0f);

    // An L-shaped outline is drawn ring by ring instead.
    const std::vector<Vec2> ell = {{0, 0}, {20, 0}, {20, 5}, {5, 5}, {5, 20}, {0, 20}};
    EXPECT_FALSE(ContactShadow::ring_picture(ell, {6, 6}, &corner));
    EXPECT_FALSE(ContactShadow::ring_picture({{0, 0}, {1, 0}}, {0, 0}, &corner));

    // Every shadow of one outline shares one picture, made once.
    engine::test::SoftCanvas soft(8, 8);
    SharedShadows shared;
    const SharedShadows::RingPicture first = shared.ring_picture(box, {0, 0}, soft.canvas());
    ASSERT_TRUE(first.texture.valid());
    EXPECT_EQ(first.corner, corner);
    EXPECT_EQ(shared.ring_picture(box, {0, 0}, soft.canvas()).texture, first.texture);
    std::vector<Vec2> wider = box;
    wider[1].x = 30;
    EXPECT_NE(shared.ring_picture(wider, {2.5f, 0}, soft.canvas()).texture, first.texture);
    EXPECT_FALSE(shared.ring_picture(ell, {6, 6}, soft.canvas()).texture.valid());
}

}  // namespace
}  // namespace game::test
