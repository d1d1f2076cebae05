// Draws the furnished main room as the game shows it: a guest seated on every seat
// (three facings and a standing place at a bare table), two guests walking across,
// speech and options bubbles, an emote, the three hint badges and the room's avatar
// carrying a tray, framed by the game screen's camera; landscape and portrait, English
// and Chinese. Writes bodies_*.png to the build folder for people to look at. The
// checks hold what a glance could miss: who sits and who stands, who walks, the tray,
// and the framing.

#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/nav/nav_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/animated_sprite.h"
#include "engine/render/render_types.h"
#include "engine/render/sprite.h"
#include "engine/render/tree_renderer.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"
#include "engine/ui/translation.h"
#include "engine/ui/ui_types.h"
#include "game/boot/service_root.h"
#include "game/boot/world_types.h"
#include "game/cafe/main_room.h"
#include "game/characters/character_base.h"
#include "game/characters/foot_anchors.h"
#include "game/decor/decoration_system.h"
#include "game/guests/character_manager.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/ui/chat_bubble.h"
#include "game/ui/emote.h"
#include "game/ui/hint_bubble.h"
#include "game/world/camera_rig.h"
#include "game/world/player.h"
#include "game/world/world.h"
#include "tests/engine/visual/offscreen_canvas.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game::test {
namespace {

using engine::Vec2;
using engine::test::env_path;
using engine::test::Shot;

// Who sits where, in the order of the seats the room builds.
constexpr const char* SEATED[] = {"mochi", "clover", "maple", "bram", "nim"};

// Each Shot gives the picture's file name, size and language. SetUp builds the whole scene and
// lets it run for a second, so the test itself only draws and checks.
class RoomBodiesPicture : public testing::TestWithParam<Shot> {
  protected:
    void SetUp() override {
        const Shot& shot = GetParam();
        // The types have to be registered before the loader makes a scene from them.
        engine::register_scene_types(types_);
        engine::register_ui_types(types_);
        engine::register_physics_types(types_);
        engine::register_nav_types(types_);
        engine::register_render_types(types_, screen_.textures());
        register_world_types(types_, &screen_.textures());
        tree_ = std::make_unique<engine::SceneTree>();
        // The services are given the clock, the random numbers and the content that the fixture
        // owns, so the fixture has to keep these for as long as the tree lives.
        services_ = tree_->root()->make_child<ServiceRoot>(
            ServiceContext{clock_, rng_, &content_, engine::UserDir(user_dir_.path())});
        gui_ = tree_->root()->make_child<engine::Gui>();
        gui_->set_theme(engine::Theme::load(content_));
        // Measuring and drawing use the same text engine, so bubbles are sized for the glyphs that
        // are drawn in them.
        gui_->set_measurer(&screen_.text().measurer());
        gui_->set_text_engine(&screen_.text());
        gui_->set_textures(&screen_.textures());
        gui_->set_canvas_size({float(shot.w), float(shot.h)});
        gui_->set_translation(&translation_);
        // Attached before the language is set, so that the choice reaches the translation the Gui
        // uses.
        services_->locale().attach(translation_);
        services_->locale().set_language(shot.zh ? "zh" : "en", false);
        // Placed before the world is loaded: the room builds its seats from the decor, and
        // seat_guests counts on finding them.
        furnish();

        engine::SceneLoader loader(types_, content_);
        // The world joins the tree before its current scene and the room inside it are looked up.
        world_ = static_cast<World*>(
            tree_->root()->add_child(loader.instance_as<World>(World::SCENE_PATH)));
        room_ = world_->current_scene()->get_node_as<MainRoom>("MainRoom");
        // A fatal failure in SetUp keeps the test body from running, so the body may use these
        // pointers without checking them again.
        ASSERT_NE(room_, nullptr);
        camera_ = world_->get_node_as<CameraRig>("CameraRig");
        ASSERT_NE(camera_, nullptr);
        // The same size as the canvas; otherwise the zoom and the edges checked later would belong
        // to another window.
        camera_->set_viewport_size({float(shot.w), float(shot.h)});
        avatar_ = room_->objects()->get_node_as<Player>(CafeRoom::PLAYER_NODE);
        ASSERT_NE(avatar_, nullptr);

        // Guests come before badges, because add_badges finds them by name.
        seat_guests(loader);
        walk_guests(loader);
        carry_tray();
        add_badges();
        // One second in 60 steps: enough for the walkers to be under way and the animations to
        // settle, while both walkers still have some way to go.
        for (int i = 0; i < 60; ++i) tree_->frame(1.0 / 60.0);
    }
    void TearDown() override {
        // The Gui is made to let go of the translation first. The tree is then destroyed by hand,
        // because members are destroyed in reverse order and renderer_ would otherwise go before
        // it.
        gui_->set_translation(nullptr);
        tree_.reset();
    }

    // A table with a chair either side and a cup on it, a bare table, a sofa, a piano,
    // a side table with a vase, a rug, a fern, a lamp and a clock on the wall.
    void furnish() {
        // The pieces decide how many seats the room builds. Adding or removing one that offers a
        // seat means changing SEATED as well, since the two counts must agree.
        DecorationSystem& decor = services_->decoration_system();
        decor.place_decor("cafe_table", {560, 470});
        decor.place_decor("cafe_chair", {600, 486});
        decor.place_decor("cafe_chair", {522, 488}, true);
        decor.place_decor("teacup_stack", {560, 436});
        decor.place_decor("cafe_table", {780, 540}, false, "main_room", 1);
        decor.place_decor("woven_rug", {420, 600});
        decor.place_decor("sofa", {380, 560});
        decor.place_decor("side_table", {440, 540});
        decor.place_decor("flower_vase", {440, 514});
        decor.place_decor("piano", {300, 480});
        decor.place_decor("potted_fern", {880, 600});
        decor.place_decor("reading_lamp", {940, 520});
        decor.place_decor("wall_clock", {470, 250});
    }

    // Sets the body up completely before it enters the tree. The room's object layer then owns it,
    // and the reference returned is good for as long as it stays there.
    CharacterBase& add_guest(engine::SceneLoader& loader, const char* id, Vec2 at) {
        auto body = loader.instance_as<CharacterBase>(CharacterBase::SCENE_PATH);
        body->setup(services_->character_manager().get_character_data(id),
                    BodySetup{rng_, 1.0, &screen_.textures(), &anchors_});
        // The id doubles as the node name, which is how guest() finds the body later, so each id
        // can be used once in the room.
        body->set_name(id);
        body->set_position(at);
        return *static_cast<CharacterBase*>(room_->objects()->add_child(std::move(body)));
    }

    void seat_guests(engine::SceneLoader& loader) {
        const std::vector<SeatDef>& built = room_->seats();
        // Guards SEATED[i] below: with more seats than names the loop would read past the end of
        // the array.
        ASSERT_EQ(built.size(), std::size(SEATED));
        for (size_t i = 0; i < built.size(); ++i) {
            CharacterBase& guest = add_guest(loader, SEATED[i], built[i].position);
            guest.set_facing(built[i].facing);
            // A seat without an item is a standing place, so its guest is turned to face the right
            // way but not made to sit.
            guest.set_sitting(!built[i].item_id.empty());
        }
    }

    void walk_guests(engine::SceneLoader& loader) {
        // One walker goes right for 700 pixels and the other left for 360, which shows both
        // directions in one picture and keeps both moving when it is taken.
        add_guest(loader, "pip", {300, 620}).walk_to({1000, 600});
        add_guest(loader, "rue", {1000, 420}).walk_to({640, 420});
    }

    void carry_tray() {
        // Moved directly instead of walked, so the avatar's place, and with it the camera's, is
        // the same in each run.
        avatar_->teleport_to({700, 620});
        avatar_->set_carrying(true);
        auto cup = std::make_unique<engine::Sprite>("Cup");
        cup->set_texture(screen_.textures().get("assets/sprites/drinks/cafe_latte.png"));
        cup->set_scale({0.35f, 0.35f});
        // The avatar takes over ownership of the cup; it must not be used here afterwards.
        avatar_->set_carried_icon(std::move(cup));
    }

    // The id must belong to a guest that add_guest has already put in the room, because the result
    // is dereferenced at once.
    engine::Node2D& guest(const char* id) const {
        return *room_->objects()->get_node_as<engine::Node2D>(id);
    }

    void add_badges() {
        const bool zh = GetParam().zh;
        const Record& lines = ambient_lines();
        // The spoken line is picked by language here, from the same entry in both files, so the
        // English and Chinese pictures show the same greeting.
        ChatBubble::say(&guest("mochi"), zh ? record_text(lines, "zh") : record_text(lines, "en"));
        ChatBubble::open(
            guest("nim"),
            {{"Ask them something…", {}}, {"They want your help…", {}}, {"See you!", {}}},
            ChatBubble::DEFAULT_ANCHOR);
        Emote::pop(&guest("bram"), "💕");
        // The three badges go to two seated guests and a walking one, so the pictures also show a
        // badge on a guest that moves.
        HintBubble::apply(guest("clover"), {"❤", "b-heart", true}, HintBubble::DEFAULT_ANCHOR);
        HintBubble::apply(guest("maple"), {"☕", "b-alert", false}, HintBubble::DEFAULT_ANCHOR);
        HintBubble::apply(guest("rue"), {"🪙", "b-coin", false}, HintBubble::DEFAULT_ANCHOR);
    }

    // Mochi's first greeting, as the ambient lines give it in both languages.
    Record ambient_lines() const {
        Record both;
        // The first line of the "guarded" list. The keys "en" and "zh" are the ones add_badges
        // asks for.
        both["en"] =
            Record::parse(*content_.read_text("data/ambient_dialogue.json"))["mochi"]["guarded"][0];
        both["zh"] = Record::parse(
            *content_.read_text("data/i18n/ambient_dialogue_zh.json"))["mochi"]["guarded"][0];
        return both;
    }

    engine::Image render() {
        // Cleared to opaque black first, so whatever the room does not cover is plain to see.
        screen_.canvas().clear(engine::Color(0, 0, 0, 1));
        renderer_.draw(*tree_, screen_.canvas());
        // Drawing must be finished before the pixels are read back.
        screen_.canvas().flush();
        return screen_.canvas().read_pixels();
    }

    // Declared first because content_ refers into it; members are initialised in the order they
    // are declared.
    engine::test::OffscreenCanvas screen_{GetParam().w, GetParam().h};
    const engine::Content& content_ = screen_.content();
    engine::test::TempDir user_dir_;
    engine::TestClock clock_;
    // A fixed seed makes the random choices repeat from run to run, so pictures can be compared.
    engine::Rng rng_{20261231};
    engine::TypeRegistry types_;
    engine::Translation translation_;
    FootAnchors anchors_;
    std::unique_ptr<engine::SceneTree> tree_;
    Services* services_ = nullptr;
    engine::Gui* gui_ = nullptr;
    World* world_ = nullptr;
    MainRoom* room_ = nullptr;
    CameraRig* camera_ = nullptr;
    Player* avatar_ = nullptr;
    engine::TreeRenderer renderer_;
};

TEST_P(RoomBodiesPicture, GuestsOnEverySeatTwoWalkingAndTheAvatarWithATray) {
    const Shot& shot = GetParam();
    engine::Image image = render();
    // Saved before the checks on the scene, so a failure below still leaves a picture to look at.
    std::filesystem::path out = env_path("BW_BUILD_DIR") / shot.file;
    ASSERT_TRUE(image.save_png(out.string())) << out;

    const std::vector<SeatDef>& built = room_->seats();
    std::set<std::string> sitting_facings;
    // Goes through the seats in the same order as seat_guests, so index i is the same guest and
    // seat in both.
    for (size_t i = 0; i < std::size(SEATED); ++i) {
        auto& body = static_cast<CharacterBase&>(guest(SEATED[i]));
        EXPECT_TRUE(body.uses_art()) << SEATED[i];
        const bool sits = !built[i].item_id.empty();
        if (sits) {
            EXPECT_EQ(body.animation(), "sit-" + built[i].facing) << SEATED[i];
            // A set counts a facing once however many guests share it, so the check for 3 below
            // asks for three different facings among those who sit.
            sitting_facings.insert(built[i].facing);
        } else {
            EXPECT_TRUE(body.animation().starts_with("idle-")) << body.animation();
        }
    }
    EXPECT_EQ(sitting_facings.size(), 3u);
    // The small change in height, 20 pixels over 700, must not turn the walk into a diagonal one.
    EXPECT_EQ(static_cast<CharacterBase&>(guest("pip")).animation(), "walk-right");
    EXPECT_EQ(static_cast<CharacterBase&>(guest("rue")).animation(), "walk-left");
    auto* avatar_art = avatar_->get_node_as<engine::AnimatedSprite>("Sprite");
    // Compares the start of the name only, as the facing that follows it is not what is being
    // checked.
    EXPECT_TRUE(avatar_art->animation().starts_with("walk-tray-"));
    ASSERT_NE(guest("mochi").find_child(ChatBubble::NODE_NAME), nullptr);
    ASSERT_NE(guest("nim").find_child(ChatBubble::NODE_NAME), nullptr);

    // The camera frames the room round the avatar: the whole room in landscape, the
    // room's full height in portrait.
    const bool portrait = shot.h > shot.w;
    // In portrait the room's height of 720 has to fill 1280 pixels, and 1280 / 720 is 1.778. In
    // landscape room and window are the same size, so the zoom is 1.
    EXPECT_NEAR(camera_->zoom(), portrait ? 1.778f : 1.0f, 0.002);
    EXPECT_EQ(camera_->followed(), avatar_);
    const Vec2 centre = camera_->screen_center();
    // Half of the visible area in room units: 640 by 360 in landscape, about 202 by 360 in
    // portrait.
    const Vec2 half = Vec2{float(shot.w), float(shot.h)} * (0.5f / camera_->zoom());
    // The view may not show anything beyond the room's 1280 by 720, with half a unit allowed for
    // rounding. In landscape this leaves the centre no choice but about (640, 360).
    EXPECT_GE(centre.x - half.x, -0.5f);
    EXPECT_LE(centre.x + half.x, 1280.5f);
    EXPECT_GE(centre.y - half.y, -0.5f);
    EXPECT_LE(centre.y + half.y, 720.5f);
}

// Both orientations in both languages. Each shot needs its own file name, or a later one would
// overwrite an earlier picture.
INSTANTIATE_TEST_SUITE_P(Shots, RoomBodiesPicture,
                         testing::Values(Shot{"bodies_landscape.png", 1280, 720, false},
                                         Shot{"bodies_landscape_zh.png", 1280, 720, true},
                                         Shot{"bodies_portrait.png", 720, 1280, false},
                                         Shot{"bodies_portrait_zh.png", 720, 1280, true}));

}  // namespace
}  // namespace game::test
