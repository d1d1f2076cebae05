#pragma once
// A room as the game runs one, for the figures that walk in it: the global services
// (the shipped content, a test clock, a seeded Rng and a mixer that records what it
// plays), the tree's navigation map, a Gui with the theme, and the room's depth-sorted
// layer. A test bakes the room's walkable region from a floor outline, as a room does.

#include "engine/audio/audio_engine.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/nav/nav_types.h"
#include "engine/nav/navigation_map.h"
#include "engine/nav/navigation_polygon.h"
#include "engine/nav/navigation_region_2d.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_types.h"
#include "game/boot/service_root.h"
#include "game/boot/world_types.h"
#include "game/characters/character_base.h"
#include "game/characters/foot_anchors.h"
#include "game/guests/character_manager.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/world/player.h"
#include "tests/engine/render/render_type_rig.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game::test {

using engine::Vec2;

// The whole canvas as floor.
inline const std::vector<Vec2> OPEN_FLOOR = {{0, 0}, {1280, 0}, {1280, 720}, {0, 720}};

inline std::vector<Vec2> box(Vec2 centre, Vec2 half) {
    return {centre + Vec2{-half.x, -half.y}, centre + Vec2{half.x, -half.y},
            centre + Vec2{half.x, half.y}, centre + Vec2{-half.x, half.y}};
}

class WalkTest : public ::testing::Test {
  protected:
    static constexpr double STEP = 1.0 / 60.0;

    WalkTest() {
        engine::register_scene_types(types_);
        engine::register_ui_types(types_);
        engine::register_physics_types(types_);
        engine::register_nav_types(types_);
        register_world_types(types_);
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        recorder_ = backend.get();
        audio_ =
            std::make_unique<engine::AudioEngine>(content_, std::move(backend), sfx_audio_config());
        audio_->open();
        map_ = tree_.root()->make_child<engine::NavigationMap>();
        ServiceContext context{clock_, rng_, &content_, engine::UserDir(user_dir_.path())};
        context.audio = audio_.get();
        services_ = tree_.root()->make_child<ServiceRoot>(std::move(context));
        gui_ = tree_.root()->make_child<engine::Gui>();
        gui_->set_theme(engine::Theme::load(content_));
        gui_->set_canvas_size({1280, 720});
        room_ = tree_.root()->make_child<engine::Node2D>("Room");
        layer_ = room_->make_child<engine::Node2D>("Layer");
        layer_->set_y_sort_enabled(true);
    }
    // The room goes before the services and the mixer it plays through.
    ~WalkTest() override { close_room(); }
    void close_room() {
        if (room_) tree_.root()->remove_child(room_);
        room_ = layer_ = nullptr;
    }

    // The room's walkable region: the floor less the obstructions, as the room bakes it.
    engine::NavigationRegion2D& bake(const std::vector<Vec2>& floor,
                                     std::vector<std::vector<Vec2>> obstructions = {},
                                     float agent_radius = 10.0f) {
        auto* region = room_->make_child<engine::NavigationRegion2D>("NavRegion");
        region->set_navigation_polygon(
            engine::NavigationPolygon::bake(floor, std::move(obstructions), agent_radius));
        return *region;
    }

    // A guest's body from the guest body scene, set up from its record in the guest data.
    CharacterBase& add_guest(std::string_view id, Vec2 at) {
        return add_body(services_->character_manager().get_character_data(id), at);
    }
    CharacterBase& add_body(const Record& record, Vec2 at) {
        engine::SceneLoader loader(types_, content_);
        auto body = loader.instance_as<CharacterBase>(CharacterBase::SCENE_PATH);
        EXPECT_TRUE(body) << "no guest body scene";
        body->setup(record, BodySetup{rng_, state().customer_patience_multiplier(),
                                      &rig_.textures(), &anchors_});
        body->set_name(record_text(record, "id", "Guest"));
        body->set_position(at);
        return *static_cast<CharacterBase*>(layer_->add_child(std::move(body)));
    }

    Player& add_player(Vec2 at) {
        engine::SceneLoader loader(types_, content_);
        auto player = loader.instance_as<Player>(Player::SCENE_PATH);
        EXPECT_TRUE(player) << "no avatar scene";
        player->set_position(at);
        auto& added = *static_cast<Player*>(layer_->add_child(std::move(player)));
        added.teleport_to(at);
        return added;
    }

    void frame() { tree_.frame(STEP); }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / STEP + 0.5); ++i) frame();
    }
    void send(engine::InputEvent event) { tree_.dispatch_input(event); }

    // The files played under a folder of the sound folder ("steps/", "voice/").
    std::vector<std::string> played(std::string_view folder) const {
        std::vector<std::string> paths;
        const std::string prefix = "assets/audio/sfx/" + std::string(folder);
        for (const auto& play : recorder_->plays())
            if (play.path.starts_with(prefix)) paths.push_back(play.path);
        return paths;
    }

    GameState& state() const { return services_->game_state(); }

    engine::test::TempDir user_dir_;
    engine::TestClock clock_;
    engine::Rng rng_{20261231};
    engine::Content content_{std::getenv("BW_CONTENT_DIR")};
    engine::TypeRegistry types_;
    engine::test::RenderTypeRig rig_{types_, content_};
    engine::RecordingAudioBackend* recorder_ = nullptr;
    std::unique_ptr<engine::AudioEngine> audio_;
    FootAnchors anchors_;
    engine::SceneTree tree_;
    engine::NavigationMap* map_ = nullptr;
    Services* services_ = nullptr;
    engine::Gui* gui_ = nullptr;
    engine::Node2D* room_ = nullptr;
    engine::Node2D* layer_ = nullptr;
};

}  // namespace game::test
