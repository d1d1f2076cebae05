// What a photo catches: guests by their feet on the canvas, and the room on screen.

#include "game/cafe/photo_subjects.h"

#include "engine/core/scene_tree.h"
#include "game/cafe/area_room.h"
#include "game/characters/character_base.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

CharacterBase& add_guest(engine::Node& parent, const std::string& id, engine::Vec2 feet) {
    auto* body = parent.make_child<CharacterBase>(id.empty() ? "Nobody" : id);
    body->character_id = id;
    body->set_position(feet);
    body->add_to_group(CharacterBase::PHOTO_GROUP);
    return *body;
}

TEST(PhotoSubjectsTest, GuestsCountByTheirFeetOnTheCanvasInSceneOrder) {
    engine::SceneTree tree;
    engine::Node* floor = tree.root()->make_child<engine::Node>("Floor");
    // The camera looks 100 px right of the world's origin at twice the size.
    tree.set_canvas_transform(engine::Transform2D::make({-200, 0}, 0, {2, 2}));
    const engine::Rect2 frame{100, 100, 300, 200};  // world x 150..350, y 50..150
    add_guest(*floor, "juniper", {280, 120});
    add_guest(*floor, "bramble", {160, 60});
    add_guest(*floor, "hazel", {200, 160});  // the head may be in frame, the feet are not
    add_guest(*floor, "", {200, 100});
    add_guest(*floor, "juniper", {210, 100});
    add_guest(*floor, "wren", {120, 100});  // in frame before the camera moved
    add_guest(*floor, "moss", {200, 100}).hide();
    engine::Node2D* shade = floor->make_child<engine::Node2D>("Shade");
    add_guest(*shade, "fern", {200, 90});
    shade->hide();

    EXPECT_EQ(guests_in_rect(tree, frame), (std::vector<std::string>{"juniper", "bramble"}));
    EXPECT_TRUE(guests_in_rect(tree, {2000, 2000, 300, 200}).empty());
}

TEST(PhotoSubjectsTest, TheAreaIsTheShownRoomsOrNone) {
    engine::SceneTree tree;
    auto* nook = tree.root()->make_child<AreaRoom>();
    auto* terrace = tree.root()->make_child<AreaRoom>();
    nook->set_area("reading_nook");
    terrace->set_area("moonlit_terrace");
    nook->hide();
    EXPECT_EQ(shown_area(tree), "moonlit_terrace");
    terrace->hide();
    EXPECT_EQ(shown_area(tree), "");
}

}  // namespace
}  // namespace game::test
