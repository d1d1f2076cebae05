// Draws a small furnished room as the game will show it: a guest seated on every seat
// (three facings and a standing place at a bare table), two guests walking across,
// speech and options bubbles, an emote, the three hint badges and the avatar carrying
// a tray, framed by the camera; landscape and portrait, English and Chinese. Writes
// bodies_*.png to the build folder for people to look at. The checks hold what a glance
// could miss: who sits and who stands, who walks, the tray, and the framing.

#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/nav/nav_types.h"
#include "engine/nav/navigation_map.h"
#include "engine/nav/navigation_polygon.h"
#include "engine/nav/navigation_region_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite.h"
#include "engine/render/tree_renderer.h"
#include "engine/scene/nodes/marker_2d.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"
#include "engine/ui/translation.h"
#include "engine/ui/ui_types.h"
#include "game/boot/service_root.h"
#include "game/boot/world_types.h"
#include "game/characters/character_base.h"
#include "game/characters/foot_anchors.h"
#include "game/guests/character_manager.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/ui/chat_bubble.h"
#include "game/ui/emote.h"
#include "game/ui/hint_bubble.h"
#include "game/world/camera_rig.h"
#include "game/world/player.h"
#include "game/world/seat_builder.h"
#include "tests/engine/visual/offscreen_canvas.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace game::test {
namespace {

using engine::Vec2;
using engine::test::env_path;
using engine::test::Shot;

constexpr const char* ROOM_SCENE = "tests/fixtures/scenes/bodies/furnished_room.json";
// The floor art's diamond, cut where the room's canvas ends.
const std::vector<Vec2> FLOOR = {{640, 232}, {1184, 504}, {752, 720}, {528, 720}, {96, 504}};
// Who sits where, in the order of the seats the room builds.
constexpr const char* SEATED[] = {"mochi", "clover", "maple", "bram", "nim"};

class RoomBodiesPicture : public testing::TestWithParam<Shot> {
  protected:
    void SetUp() override {
        const Shot& shot = GetParam();
        engine::register_scene_types(types_);
        engine::register_ui_types(types_);
        engine::register_physics_types(types_);
        engine::register_nav_types(types_);
        engine::register_render_types(types_, screen_.textures());
        register_world_types(types_);
        tree_ = std::make_unique<engine::SceneTree>();
        tree_->root()->make_child<engine::NavigationMap>();
        services_ = tree_->root()->make_child<ServiceRoot>(
            ServiceContext{clock_, rng_, &content_, engine::UserDir(user_dir_.path())});
        gui_ = tree_->root()->make_child<engine::Gui>();
        gui_->set_theme(engine::Theme::load(content_));
        gui_->set_measurer(&screen_.text().measurer());
        gui_->set_text_engine(&screen_.text());
        gui_->set_textures(&screen_.textures());
        gui_->set_canvas_size({float(shot.w), float(shot.h)});
        gui_->set_translation(&translation_);
        services_->locale().attach(translation_);
        services_->locale().set_language(shot.zh ? "zh" : "en", false);

        engine::SceneLoader loader(types_, content_);
        screen_root_ = tree_->root()->add_child(loader.instance(ROOM_SCENE));
        ASSERT_NE(screen_root_, nullptr);
        room_ = screen_root_->get_node_as<engine::Node2D>("CurrentScene/Room");
        layer_ = room_->get_node_as<engine::Node2D>("Layer");
        camera_ = screen_root_->get_node_as<CameraRig>("CameraRig");
        camera_->set_viewport_size({float(shot.w), float(shot.h)});
        auto* region = room_->make_child<engine::NavigationRegion2D>("NavRegion");
        region->set_navigation_polygon(engine::NavigationPolygon::bake(FLOOR, {}, 10.0f));

        seat_guests(loader);
        walk_guests(loader);
        place_avatar(loader);
        add_badges();
        for (int i = 0; i < 60; ++i) tree_->frame(1.0 / 60.0);
    }
    void TearDown() override {
        gui_->set_translation(nullptr);
        tree_.reset();
    }

    // Seats as the room builds them: chairs at their seat markers (mirrored when the
    // piece is flipped), then a standing place at the table no chair claimed.
    std::vector<SeatDef> seats() const {
        std::vector<Vec2> tables;
        std::vector<ChairSpot> chairs;
        for (const auto& child : layer_->children()) {
            auto* piece = dynamic_cast<engine::Node2D*>(child.get());
            if (!piece) continue;
            if (piece->name().starts_with("Table")) tables.push_back(piece->position());
            auto* marker = piece->get_node_as<engine::Marker2D>("Seat");
            if (!marker) continue;
            const bool flipped = piece->scale().x < 0;
            Vec2 offset = marker->position();
            if (flipped) offset.x = -offset.x;
            chairs.push_back(
                {piece->position() + offset,
                 flipped ? SeatBuilder::mirrored_facing(marker->facing()) : marker->facing(),
                 piece->name()});
        }
        return SeatBuilder::build_seats(tables, chairs, {0, 12}, {0, 28});
    }

    CharacterBase& add_guest(engine::SceneLoader& loader, const char* id, Vec2 at) {
        auto body = loader.instance_as<CharacterBase>(CharacterBase::SCENE_PATH);
        body->setup(services_->character_manager().get_character_data(id),
                    BodySetup{rng_, 1.0, &screen_.textures(), &anchors_});
        body->set_name(id);
        body->set_position(at);
        return *static_cast<CharacterBase*>(layer_->add_child(std::move(body)));
    }

    void seat_guests(engine::SceneLoader& loader) {
        const std::vector<SeatDef> built = seats();
        ASSERT_EQ(built.size(), std::size(SEATED));
        for (size_t i = 0; i < built.size(); ++i) {
            CharacterBase& guest = add_guest(loader, SEATED[i], built[i].position);
            guest.set_facing(built[i].facing);
            guest.set_sitting(!built[i].item_id.empty());
        }
    }

    void walk_guests(engine::SceneLoader& loader) {
        add_guest(loader, "pip", {300, 560}).walk_to({1000, 540});
        add_guest(loader, "rue", {1000, 470}).walk_to({300, 470});
    }

    void place_avatar(engine::SceneLoader& loader) {
        avatar_ =
            static_cast<Player*>(layer_->add_child(loader.instance_as<Player>(Player::SCENE_PATH)));
        avatar_->set_floor_polygon(FLOOR);
        avatar_->teleport_to({700, 610});
        avatar_->set_carrying(true);
        auto cup = std::make_unique<engine::Sprite>("Cup");
        cup->set_texture(screen_.textures().get("assets/sprites/drinks/cafe_latte.png"));
        cup->set_scale({0.35f, 0.35f});
        avatar_->set_carried_icon(std::move(cup));
    }

    engine::Node2D& guest(const char* id) const { return *layer_->get_node_as<engine::Node2D>(id); }

    void add_badges() {
        const bool zh = GetParam().zh;
        const Record& lines = ambient_lines();
        ChatBubble::say(&guest("mochi"), zh ? record_text(lines, "zh") : record_text(lines, "en"));
        ChatBubble::open(
            guest("maple"),
            {{"Ask them something…", {}}, {"They want your help…", {}}, {"See you!", {}}},
            ChatBubble::DEFAULT_ANCHOR);
        Emote::pop(&guest("bram"), "💕");
        HintBubble::apply(guest("clover"), {"❤", "b-heart", true}, HintBubble::DEFAULT_ANCHOR);
        HintBubble::apply(guest("nim"), {"☕", "b-alert", false}, HintBubble::DEFAULT_ANCHOR);
        HintBubble::apply(guest("TableBare"), {"🪙", "b-coin", false}, {0, -60});
    }

    // Mochi's first greeting, as the ambient lines give it in both languages.
    Record ambient_lines() const {
        Record both;
        both["en"] =
            Record::parse(*content_.read_text("data/ambient_dialogue.json"))["mochi"]["guarded"][0];
        both["zh"] = Record::parse(
            *content_.read_text("data/i18n/ambient_dialogue_zh.json"))["mochi"]["guarded"][0];
        return both;
    }

    engine::Image render() {
        screen_.canvas().clear(engine::Color(0, 0, 0, 1));
        renderer_.draw(*tree_, screen_.canvas());
        screen_.canvas().flush();
        return screen_.canvas().read_pixels();
    }

    engine::test::OffscreenCanvas screen_{GetParam().w, GetParam().h};
    const engine::Content& content_ = screen_.content();
    engine::test::TempDir user_dir_;
    engine::TestClock clock_;
    engine::Rng rng_{20261231};
    engine::TypeRegistry types_;
    engine::Translation translation_;
    FootAnchors anchors_;
    std::unique_ptr<engine::SceneTree> tree_;
    Services* services_ = nullptr;
    engine::Gui* gui_ = nullptr;
    engine::Node* screen_root_ = nullptr;
    engine::Node2D* room_ = nullptr;
    engine::Node2D* layer_ = nullptr;
    CameraRig* camera_ = nullptr;
    Player* avatar_ = nullptr;
    engine::TreeRenderer renderer_;
};

TEST_P(RoomBodiesPicture, GuestsOnEverySeatTwoWalkingAndTheAvatarWithATray) {
    const Shot& shot = GetParam();
    engine::Image image = render();
    std::filesystem::path out = env_path("BW_BUILD_DIR") / shot.file;
    ASSERT_TRUE(image.save_png(out.string())) << out;

    const char* const poses[] = {"sit-down-left", "sit-down-right", "sit-down-left", "sit-up-right",
                                 "idle-down-right"};
    for (size_t i = 0; i < std::size(SEATED); ++i) {
        auto& body = static_cast<CharacterBase&>(guest(SEATED[i]));
        EXPECT_TRUE(body.uses_art()) << SEATED[i];
        EXPECT_EQ(body.animation(), poses[i]) << SEATED[i];
    }
    EXPECT_EQ(static_cast<CharacterBase&>(guest("pip")).animation(), "walk-right");
    EXPECT_EQ(static_cast<CharacterBase&>(guest("rue")).animation(), "walk-left");
    auto* avatar_art = avatar_->get_node_as<engine::AnimatedSprite>("Sprite");
    EXPECT_TRUE(avatar_art->animation().starts_with("walk-tray-"));
    ASSERT_NE(guest("mochi").find_child(ChatBubble::NODE_NAME), nullptr);
    ASSERT_NE(guest("maple").find_child(ChatBubble::NODE_NAME), nullptr);

    // The camera frames the room round the avatar: the whole room in landscape, the
    // room's full height in portrait.
    const bool portrait = shot.h > shot.w;
    EXPECT_NEAR(camera_->zoom(), portrait ? 1.778f : 1.0f, 0.002);
    const Vec2 centre = camera_->screen_center();
    const Vec2 half = Vec2{float(shot.w), float(shot.h)} * (0.5f / camera_->zoom());
    EXPECT_GE(centre.x - half.x, -0.5f);
    EXPECT_LE(centre.x + half.x, 1280.5f);
    EXPECT_GE(centre.y - half.y, -0.5f);
    EXPECT_LE(centre.y + half.y, 720.5f);
}

INSTANTIATE_TEST_SUITE_P(Shots, RoomBodiesPicture,
                         testing::Values(Shot{"bodies_landscape.png", 1280, 720, false},
                                         Shot{"bodies_landscape_zh.png", 1280, 720, true},
                                         Shot{"bodies_portrait.png", 720, 1280, false},
                                         Shot{"bodies_portrait_zh.png", 720, 1280, true}));

}  // namespace
}  // namespace game::test
