// The pictures of placed and carried pieces: which form each item takes, what stands
// with it (a solid box, an occluder, a contact shadow, the shield), and its variants.

#include "tests/game/world/decor_visual_fixture.h"

#include "engine/physics/collision_polygon_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/static_body_2d.h"
#include "engine/render/light_occluder.h"
#include "engine/render/shape_2d.h"
#include "engine/render/sprite.h"
#include "game/world/contact_shadow.h"
#include "game/world/placeholder_art.h"

#include <cmath>
#include <string>

namespace game::test {
namespace {

using engine::Vec2;

// Takes the point farthest from x 0 in the occluder's own points, which for an outline even about
// x 0 is half its width; a picture with no occluder gives 0.
float occluder_half_width(engine::Node& picture) {
    engine::LightOccluder* occluder = DecorVisual::first_occluder(picture);
    if (!occluder) return 0.0f;
    float widest = 0.0f;
    for (Vec2 p : occluder->polygon()) widest = std::max(widest, std::abs(p.x));
    return widest;
}

// Looks for the body directly under the picture. A body inside an item scene sits a level deeper,
// as Chair/Body does, and so does not count here.
bool has_solid_box(engine::Node& picture) {
    auto* body = picture.get_node_as<engine::StaticBody2D>(DecorVisual::BODY_NODE);
    return body && body->find_child("Shape");
}

TEST_F(DecorVisualTest, ASpriteScaledToItsDisplaySizeGetsAnOccluderOfItsDrawnWidth) {
    std::unique_ptr<ItemPicture> lamp = visuals_.make_item_visual("lamp");
    EXPECT_EQ(lamp->item_id, "lamp");
    engine::Sprite* sprite = DecorVisual::find_first_sprite(*lamp);
    ASSERT_NE(sprite, nullptr);
    // The catalogue's display_px of 48 over the picture's width of 96 gives 0.5, used for both
    // axes.
    EXPECT_EQ(sprite->scale(), (Vec2{0.5f, 0.5f}));
    // Standing on its bottom centre: the drawn art ends at the origin.
    engine::Rect2 drawn = sprite->get_rect();
    // The rect is in the picture's own pixels, before the scale: 96 wide about the origin and 64
    // up. Drawn, that is 48 x 32.
    EXPECT_EQ(drawn.position, (Vec2{-48, -64}));
    // max(96 x 0.5 x 0.24, 6), and half as tall, resting on the origin.
    EXPECT_NEAR(occluder_half_width(*lamp), 11.52f, 1e-4f);
    engine::LightOccluder* occluder = DecorVisual::first_occluder(*lamp);
    ASSERT_EQ(occluder->polygon().size(), 12u);
    // Twelve points lie 30 degrees apart and y grows downward, so point 3 is the lowest, on the
    // origin, and point 9 the highest, 23.04 / 2 = 11.52 above it.
    EXPECT_NEAR(occluder->polygon()[3].y, 0.0f, 1e-4f);
    EXPECT_NEAR(occluder->polygon()[9].y, -11.52f, 1e-4f);
    ASSERT_NE(occluder->find_child(ContactShadow::NAME), nullptr);
    EXPECT_EQ(lamp->light_mask(), DecorVisual::STANDING_LIGHT_MASK);
    EXPECT_EQ(sprite->light_mask(), DecorVisual::STANDING_LIGHT_MASK);
}

TEST_F(DecorVisualTest, WallPiecesHangCentredAndFloorPiecesKeepTheFloorsLight) {
    std::unique_ptr<ItemPicture> clock = visuals_.make_item_visual("wall_clock");
    engine::Sprite* face = DecorVisual::find_first_sprite(*clock);
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->is_centered());
    EXPECT_EQ(DecorVisual::first_occluder(*clock), nullptr);
    EXPECT_EQ(visuals_.item_anchor("wall_clock"), "center");
    EXPECT_EQ(visuals_.item_anchor("lamp"), "base");

    // The blanket's entry holds just an id and a sprite, with no placement, so its lying flat is
    // not read from a catalogue field.
    std::unique_ptr<ItemPicture> blanket = visuals_.make_item_visual("picnic_blanket");
    EXPECT_EQ(DecorVisual::first_occluder(*blanket), nullptr);
    EXPECT_EQ(blanket->light_mask(), 1u);
    EXPECT_EQ(DecorVisual::find_first_sprite(*blanket)->light_mask(), 1u);
}

TEST_F(DecorVisualTest, OnlyStandingFurnitureGetsASolidBoxAndAGhostNeverDoes) {
    struct Case {
        const char* item;
        bool ghost;
        bool solid;
    };
    // The table and the sofa are furniture with art, like the lamp, yet get no box, so being
    // furniture is not enough. The fern is a decoration, and carrying takes the box from lamp and
    // bookcase alike.
    const Case cases[] = {
        {"lamp", false, true},        {"bookcase", false, true},  // a placeholder too
        {"cafe_table", false, false}, {"sofa", false, false},    {"fern", false, false},
        {"lamp", true, false},        {"bookcase", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.ghost ? " carried" : ""));
        std::unique_ptr<ItemPicture> picture = visuals_.make_item_visual(c.item, c.ghost);
        EXPECT_EQ(has_solid_box(*picture), c.solid);
        EXPECT_FLOAT_EQ(picture->modulate().a, c.ghost ? DecorVisual::GHOST_OPACITY : 1.0f);
        EXPECT_EQ(picture->z_index(), c.ghost ? DecorVisual::GHOST_DEPTH : 0);
    }
    std::unique_ptr<ItemPicture> lamp = visuals_.make_item_visual("lamp");
    auto* box = lamp->get_node_as<engine::CollisionShape2D>("Body/Shape");
    ASSERT_NE(box, nullptr);
    // The bounds are about the shape's own origin, so its position is added to compare the corners
    // in the body's space.
    EXPECT_EQ(box->local_bounds().position + box->position(), DecorVisual::SOLID_BOX_START);
    EXPECT_EQ(box->local_bounds().end() + box->position(), DecorVisual::SOLID_BOX_END);
    // A carried sprite piece has no occluder or shadow of its own to drag about.
    EXPECT_EQ(DecorVisual::first_occluder(*visuals_.make_item_visual("lamp", true)), nullptr);
}

TEST_F(DecorVisualTest, AnItemSceneTakesItsVariantWithTheVariantsOwnNormalMap) {
    std::unique_ptr<ItemPicture> chair = visuals_.make_item_visual("cafe_chair", false, 1);
    engine::Sprite* sprite = DecorVisual::find_first_sprite(*chair);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture_path(), "art/chair_blue.png");
    EXPECT_EQ(sprite->normal_map_path(), "art/chair_blue_n.png");
    // 4 wider and 4 taller: its bottom centre stays where the scene put it.
    EXPECT_EQ(sprite->offset(), (Vec2{-12, -44}));
    // The scene is used as it stands: its own collider and occluder, a shadow under it.
    EXPECT_FALSE(has_solid_box(*chair));
    EXPECT_NE(chair->get_node_as<engine::CollisionPolygon2D>("Chair/Body/Shape"), nullptr);
    engine::LightOccluder* occluder = DecorVisual::first_occluder(*chair);
    ASSERT_NE(occluder, nullptr);
    // Four points are the scene's own diamond; the outline made for a plain sprite such as the
    // lamp has twelve.
    EXPECT_EQ(occluder->polygon().size(), 4u);
    EXPECT_NE(occluder->find_child(ContactShadow::NAME), nullptr);

    // A variant without a normal map of its own keeps the pair's old one; one without a
    // picture leaves the art alone.
    visuals_.apply_variant_texture(*chair, "cafe_chair", 2);
    EXPECT_EQ(sprite->texture_path(), "art/chair_mint.png");
    // This is still the blue map from variant 1, which has the same 24 x 44 size as the mint
    // picture.
    EXPECT_EQ(sprite->normal_map_path(), "art/chair_blue_n.png");
    // Variant 3 is listed in the catalogue but has no file in the folder, so the call must leave
    // mint showing.
    visuals_.apply_variant_texture(*chair, "cafe_chair", 3);
    EXPECT_EQ(sprite->texture_path(), "art/chair_mint.png");

    // Carried: nothing stops, the occluder and its shadow are hidden.
    std::unique_ptr<ItemPicture> ghost = visuals_.make_item_visual("cafe_chair", true);
    // The scene's collider stays in the tree and is only switched off, whereas a carried sprite
    // piece is made without a box.
    EXPECT_TRUE(ghost->get_node_as<engine::CollisionPolygon2D>("Chair/Body/Shape")->is_disabled());
    EXPECT_FALSE(DecorVisual::first_occluder(*ghost)->is_visible());
    // The scene names no normal map, so chair_n.png was found from the picture's own name.
    EXPECT_EQ(DecorVisual::find_first_sprite(*ghost)->normal_map_path(), "art/chair_n.png");
}

TEST_F(DecorVisualTest, WithoutArtAPieceIsAPlaceholderInItsKindsColour) {
    struct Case {
        const char* item;
        const char* label;
        engine::Color colour;
    };
    // A label is the entry's name, or the id where there is none, as for side_table. An id the
    // catalogue does not know still gets a placeholder, in a different colour.
    const Case cases[] = {
        {"bookcase", "Bookcase", {0.55f, 0.45f, 0.3f}},
        {"side_table", "side_table", {0.55f, 0.45f, 0.3f}},
        {"no_such_thing", "no_such_thing", {0.45f, 0.35f, 0.55f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        std::unique_ptr<ItemPicture> picture = visuals_.make_item_visual(c.item);
        auto* art = picture->get_node_as<PlaceholderArt>("Placeholder");
        ASSERT_NE(art, nullptr);
        EXPECT_EQ(art->label(), c.label);
        EXPECT_EQ(art->colour(), c.colour);
    }
    EXPECT_EQ(visuals_.item_color("cafe_table"), engine::Color(0.5f, 0.35f, 0.2f));
    EXPECT_EQ(visuals_.item_color("fern"), engine::Color(0.3f, 0.5f, 0.35f));
}

TEST_F(DecorVisualTest, ACharactersShadowIsDressedOnceAndItsFillGivesWay) {
    engine::Shape2D shadow("Shadow");
    shadow.set_kind(engine::Shape2D::Kind::POLYGON);
    shadow.points = {{-10, 0}, {0, -4}, {10, 0}, {0, 4}};
    shadow.color = engine::Color(0, 0, 0, 0.3f);
    visuals_.dress_character_shadow(&shadow);
    // The second call must see that the shadow is already dressed and add nothing, or the child
    // count below would be 2; the null after it must be let through.
    visuals_.dress_character_shadow(&shadow);
    visuals_.dress_character_shadow(nullptr);
    EXPECT_EQ(shadow.color.a, 0.0f);
    ASSERT_EQ(shadow.child_count(), 1u);
    auto* soft = dynamic_cast<ContactShadow*>(shadow.get_child(0));
    ASSERT_NE(soft, nullptr);
    EXPECT_EQ(soft->outline(), shadow.points);
    EXPECT_EQ(soft->z_index(), ContactShadow::Z);

    // Shielding reaches every canvas item below the node.
    engine::Node2D body("Body");
    // The sprite is two levels down, so setting the mask on the body's direct children alone would
    // not reach it.
    auto* head = body.make_child<engine::Node2D>("Head")->make_child<engine::Sprite>("Face");
    DecorVisual::shield_from_shadows(body);
    EXPECT_EQ(head->light_mask(), DecorVisual::STANDING_LIGHT_MASK);
}

}  // namespace
}  // namespace game::test
