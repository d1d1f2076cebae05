#pragma once
// A panel of the game screen over the shipped layout, theme and content, with a fixture
// story of tests/fixtures/saves loaded as the player would continue it, and real clicks.

#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "engine/ui/translation.h"
#include "engine/ui/ui_types.h"
#include "game/save/save_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "tests/game/sound/sound_fixture.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace game::test {

template <class Panel>
class StoryPanelTest : public SoundTest {
  protected:
    // Starts the services over the shipped content and loads the story into slot 0.
    void open_story(const std::string& fixture) {
        ServiceContext context{clock_, rng_, &shipped_, engine::UserDir(user_dir_.path())};
        context.audio = audio.get();
        services = tree.root()->make_child<ServiceRoot>(std::move(context));
        std::ofstream(user_dir_.path() / "save_0.json", std::ios::binary)
            << shipped_.read_text("tests/fixtures/saves/" + fixture).value_or("{}");
        services->save_system().current_slot = 0;
        ASSERT_TRUE(services->save_system().load_save());

        engine::register_scene_types(types_);
        engine::register_ui_types(types_);
        gui->set_theme(engine::Theme::load(shipped_));
        gui->set_translation(&translation_);
        services->locale().attach(translation_);
        engine::SceneLoader loader(types_, shipped_);
        panel_ = static_cast<Panel*>(layer->add_child(std::make_unique<Panel>(
            *services, loader.instance_as<engine::Control>(Panel::LAYOUT_PATH))));
        ASSERT_TRUE(panel_->wired());
    }

    // The tree outlives this fixture's members: it must not keep the hook.
    void TearDown() override {
        gui->set_translation(nullptr);
        SoundTest::TearDown();
    }

    GameState& state() { return services->game_state(); }
    Panel& panel() const { return *panel_; }

    // A real click, so a disabled or hidden button does what it would for the player.
    void click(engine::Control* control) {
        ASSERT_NE(control, nullptr);
        frame();
        const engine::Vec2 at = control->global_rect().center();
        press(at);
        release(at);
        frame();
    }
    template <class T = engine::Control>
    T* part(const std::string& path) const {
        return panel().template get_node_as<T>(path);
    }
    std::string shown(const std::string& path) const {
        if (auto* label = part<engine::Label>(path)) return label->shown_text();
        if (auto* button = part<engine::Button>(path)) return button->shown_text();
        return "<no " + path + ">";
    }

    engine::Content shipped_{std::getenv("BW_CONTENT_DIR")};
    engine::TypeRegistry types_;
    engine::Translation translation_;
    Panel* panel_ = nullptr;
};

}  // namespace game::test
