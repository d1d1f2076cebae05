#pragma once
// The game screen's world as the game builds it: the global services in the tree with
// the shipped content and a temporary user folder, the scene types registered, and the
// world root loaded from its scene file once the test has put its story in place.

#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_types.h"
#include "game/boot/service_root.h"
#include "game/boot/world_types.h"
#include "game/cafe/cafe_room.h"
#include "game/decor/decoration_system.h"
#include "game/save/save_system.h"
#include "game/state/game_state.h"
#include "game/ui/travel_panel.h"
#include "game/world/world.h"
#include "tests/engine/render/render_type_rig.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace game::test {

class WorldTest : public ::testing::Test {
  protected:
    WorldTest() {
        engine::register_scene_types(types_);
        engine::register_ui_types(types_);
        engine::register_physics_types(types_);
        register_world_types(types_, &render_types_.textures());
        services_ = tree_.root()->make_child<ServiceRoot>(
            ServiceContext{clock_, rng_, &content_, engine::UserDir(user_dir_.path())});
        gui_ = tree_.root()->make_child<engine::Gui>();
        gui_->set_theme(engine::Theme::load(content_));
        gui_->set_canvas_size({1280, 720});
    }

    // The world goes before the services it registered its rooms with.
    void TearDown() override { close_world(); }
    void close_world() {
        if (world_) tree_.root()->remove_child(world_);
        world_ = nullptr;
    }

    // A story file in slot 0, which becomes the current slot.
    void put_story(const std::string& text) {
        std::ofstream(user_dir_.path() / "save_0.json", std::ios::binary) << text;
        services_->save_system().current_slot = 0;
    }

    World& open_world() {
        engine::SceneLoader loader(types_, content_);
        auto world = loader.instance_as<World>(World::SCENE_PATH);
        EXPECT_TRUE(world) << "no world scene";
        world_ = static_cast<World*>(tree_.root()->add_child(std::move(world)));
        return *world_;
    }

    // The travel board under the world, as the game screen holds it.
    TravelPanel& add_travel_panel() {
        engine::SceneLoader loader(types_, content_);
        auto* panel =
            static_cast<TravelPanel*>(world_->panels().add_child(std::make_unique<TravelPanel>(
                *services_, loader.instance_as<engine::Control>(TravelPanel::LAYOUT_PATH))));
        EXPECT_TRUE(panel->wired());
        return *panel;
    }

    CafeRoom& room(const std::string& name) const {
        auto* found = world_->current_scene()->get_node_as<CafeRoom>(name);
        EXPECT_TRUE(found) << "no room " << name;
        return *found;
    }
    bool shown(const std::string& name) const { return room(name).is_visible(); }

    GameState& state() const { return services_->game_state(); }
    DecorationSystem& decor() const { return services_->decoration_system(); }
    void press(engine::Vec2 at, int button = engine::MOUSE_LEFT) {
        engine::InputEvent down = engine::InputEvent::mouse_button(button, true, at);
        tree_.dispatch_input(down);
        engine::InputEvent up = engine::InputEvent::mouse_button(button, false, at);
        tree_.dispatch_input(up);
    }

    engine::test::TempDir user_dir_;
    engine::TestClock clock_;
    engine::Rng rng_{20261231};
    engine::Content content_{std::getenv("BW_CONTENT_DIR")};
    engine::TypeRegistry types_;
    engine::test::RenderTypeRig render_types_{types_, content_};
    engine::SceneTree tree_;
    Services* services_ = nullptr;
    engine::Gui* gui_ = nullptr;
    World* world_ = nullptr;
};

}  // namespace game::test
