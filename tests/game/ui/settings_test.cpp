/*
 * Runs the settings panel against a fake window and a real config file. The host callbacks read
 * and write the fixture's own fields, so a test sees which size, orientation and centring the
 * panel asked for without a display. Changes are checked twice over: in the widgets and in the
 * file read back from disk. The pure rules for volume levels and available sizes are tested
 * without a panel. The last tests cover pausing, and saving the story on close, which depends on
 * whether a world is present.
 */
#include "game/ui/settings.h"

#include "engine/core/scene_tree.h"
#include "engine/io/config_file.h"
#include "engine/io/content.h"
#include "engine/io/file_io.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/slider.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_types.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "tests/game/save/save_fixture.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace game::test {
namespace {

using engine::ScreenSize;

class SettingsTest : public SaveTest {
  protected:
    void SetUp() override {
        // The types must be registered before make() loads the layout, whose nodes are created
        // through types_.
        restart(&content_);
        engine::register_scene_types(types_);
        engine::register_ui_types(types_);
        tree_.root()->make_child<engine::Gui>()->set_theme(engine::Theme::load(content_));
    }

    Settings& make(ScreenSize screen = {1920, 1080}, bool mobile = false) {
        // Set before the panel is built, because the panel reads the room and sizes the window
        // while starting.
        screen_ = screen;
        SettingsHost host;
        host.set_portrait = [this](bool on) { portrait_calls_.push_back(on); };
        host.set_window_size = [this](ScreenSize size) { window_ = size; };
        host.center_window = [this] { ++centred_; };
        host.window_room = [this] { return screen_; };
        host.window_size = [this] { return window_; };
        host.mobile = mobile;
        engine::SceneLoader loader(types_, content_);
        panel_ = tree_.root()->make_child<Settings>(
            services(), loader.instance_as<engine::Control>(Settings::LAYOUT_PATH), host);
        // Not fatal, so a layout with missing parts is reported here and the test goes on to use
        // the panel.
        EXPECT_TRUE(panel_->wired());
        return *panel_;
    }
    // Reads the file afresh, so it shows what was written and not what the panel holds in memory.
    engine::ConfigFile stored() const {
        engine::ConfigFile config;
        config.load(file(Settings::CONFIG_PATH));
        return config;
    }

    // Declared before tree_ and so destroyed after it, as is types_. The directory comes from
    // BW_CONTENT_DIR, which the test run has to set.
    engine::Content content_{std::getenv("BW_CONTENT_DIR")};
    engine::TypeRegistry types_;
    engine::SceneTree tree_;
    // Owned by the tree; after a second make() it points at the newer panel.
    Settings* panel_ = nullptr;
    ScreenSize screen_;
    ScreenSize window_;
    int centred_ = 0;
    std::vector<bool> portrait_calls_;
};

TEST(SettingsLevels, MuteAtTheBottomAndDecibelsAbove) {
    struct Case {
        double value;
        bool muted;
        double db;
    };
    // Above the mute point the level is 20·log10(value): 0.8 gives -1.938 dB. The mute point
    // itself is included, so 0.001 is muted at -60 dB and 0.0011 is not. Zero has no logarithm and
    // is held at -80.
    for (Case c : {Case{0.0, true, -80.0}, Case{0.001, true, -60.0}, Case{0.0011, false, -59.17},
                   Case{0.8, false, -1.938}, Case{1.0, false, 0.0}}) {
        EXPECT_EQ(Settings::level_muted(c.value), c.muted) << c.value;
        EXPECT_NEAR(Settings::level_db(c.value), c.db, 0.01) << c.value;
    }
}

TEST(SettingsSizes, OnlyWhatFitsTheScreenUnlessThePlatformDecides) {
    using Sizes = std::vector<ScreenSize>;
    const Sizes both{{1280, 720}, {1920, 1080}};
    const Sizes small{{1280, 720}};
    EXPECT_EQ(Settings::available_sizes(false, {1920, 1080}), both);
    // 80 pixels too low for 1080, so the large size drops out.
    EXPECT_EQ(Settings::available_sizes(false, {1920, 1000}), small);
    // Even the small size does not fit here, but the list is never left empty.
    EXPECT_EQ(Settings::available_sizes(false, {1024, 600}), small);
    // A screen of 0 × 0 rules nothing out, and neither does any screen when the first argument is
    // true.
    EXPECT_EQ(Settings::available_sizes(false, {0, 0}), both);
    EXPECT_EQ(Settings::available_sizes(true, {800, 480}), both);
}

TEST_F(SettingsTest, AFirstStartRunsAtTheDefaultsInALandscapeWindow) {
    Settings& panel = make();
    for (const char* name : {"master", "music", "effects"})
        EXPECT_DOUBLE_EQ(panel.slider(name)->value(), Settings::DEFAULT_LEVEL) << name;
    // Exactly one call: the orientation is applied at the start even when it is the default.
    EXPECT_EQ(portrait_calls_, std::vector<bool>{false});
    EXPECT_EQ(window_, (ScreenSize{1280, 720}));
    EXPECT_EQ(panel.resolution_button()->text(), "1280 × 720");
    EXPECT_EQ(panel.resolution_button()->font_color(), Settings::OFF_COLOR);
    EXPECT_FALSE(panel.resolution_button()->is_disabled());
    EXPECT_EQ(panel.portrait_button()->text(), "Off");
    EXPECT_EQ(panel.language_button()->text(), "English");
    EXPECT_FALSE(panel.is_open());
    // Starting alone writes no file; it takes a change.
    EXPECT_FALSE(exists(Settings::CONFIG_PATH));
}

TEST_F(SettingsTest, AStoredSizeThatNoLongerFitsFallsBack) {
    put(Settings::CONFIG_PATH, "[display]\nresolution = 7\n");
    Settings& panel = make({1600, 900});
    // There are two sizes, so 7 is brought down to the last index, 1. That index is kept although
    // its 1920 × 1080 does not fit 1600 × 900, and only the window falls back to the small size.
    EXPECT_EQ(panel.resolution_index(), 1);
    EXPECT_EQ(window_, (ScreenSize{1280, 720}));
    EXPECT_EQ(panel.resolution_button()->text(), "1280 × 720");
    EXPECT_EQ(panel.resolution_button()->font_color(), Settings::OFF_COLOR);
    // With a single size that fits there is nothing to switch to.
    EXPECT_TRUE(panel.resolution_button()->is_disabled());
}

TEST_F(SettingsTest, EachChangeIsStoredWithoutLosingTheOthers) {
    Settings& panel = make();
    panel.language_button()->activate();
    EXPECT_TRUE(services().locale().is_zh());
    EXPECT_EQ(panel.language_button()->text(), "中文");
    panel.slider("music")->set_value(0.25);
    panel.resolution_button()->activate();
    EXPECT_EQ(window_, (ScreenSize{1920, 1080}));
    EXPECT_EQ(panel.resolution_button()->font_color(), Settings::ON_COLOR);

    // Read once after three changes to three sections, so a write that dropped an earlier value
    // would show.
    engine::ConfigFile config = stored();
    EXPECT_EQ(config.get_string("general", "language", ""), "zh");
    EXPECT_DOUBLE_EQ(config.get_float("audio", "music", 0), 0.25);
    EXPECT_EQ(config.get_int("display", "resolution", 0), 1);

    // A later start reads it all back.
    restart(&content_);
    Settings& next = make();
    EXPECT_DOUBLE_EQ(next.slider("music")->value(), 0.25);
    EXPECT_EQ(next.resolution_index(), 1);
    EXPECT_EQ(next.language_button()->text(), "中文");
}

// Nine steps down from 0.8 is 0.35, and the file says so.
TEST_F(SettingsTest, ALevelIsStoredAtItsStep) {
    Settings& panel = make();
    engine::Slider* music = panel.slider("music");
    // Taking 0.05 away nine times in binary floating point can end a hair off 0.35. The newline in
    // the text searched for below rejects any trailing digits.
    for (int i = 0; i < 9; ++i) music->set_value(music->value() - music->step());
    std::optional<std::string> text = engine::read_file(file(Settings::CONFIG_PATH), 4096);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("music = 0.35\n"), std::string::npos) << *text;
}

TEST_F(SettingsTest, InPortraitTheSizeButtonRestsAndTheWindowFollowsTheOrientation) {
    Settings& panel = make({2560, 1400});
    // Picks the large size first, so there is a choice to come back to after portrait.
    panel.resolution_button()->activate();
    panel.portrait_button()->activate();
    EXPECT_EQ(portrait_calls_.back(), true);
    EXPECT_EQ(window_, Settings::PORTRAIT_WINDOW);
    EXPECT_EQ(panel.portrait_button()->font_color(), Settings::ON_COLOR);
    EXPECT_TRUE(panel.resolution_button()->is_disabled());
    EXPECT_EQ(panel.resolution_button()->text(), "720 × 1280");

    // The button is disabled, so this must change neither the window nor the stored size.
    panel.resolution_button()->activate();
    EXPECT_EQ(window_, Settings::PORTRAIT_WINDOW);
    EXPECT_EQ(stored().get_int("display", "resolution", 0), 1);

    panel.portrait_button()->activate();
    EXPECT_EQ(window_, (ScreenSize{1920, 1080}));
    EXPECT_FALSE(panel.resolution_button()->is_disabled());
    // The fallback is true, so a missing key would fail the check instead of passing as "off".
    EXPECT_FALSE(stored().get_bool("display", "portrait", true));
}

// A 1080-high screen less its task bar and the window's title bar: no room for the
// large size, and the portrait window is scaled down to fit, still 9:16 and centred.
TEST_F(SettingsTest, WindowsFitTheRoomTheDisplayHas) {
    Settings& panel = make({1920, 1014});
    EXPECT_TRUE(panel.resolution_button()->is_disabled());
    EXPECT_EQ(window_, (ScreenSize{1280, 720}));
    // Starting up may centre the window as well, so only the difference counts.
    const int centred = centred_;
    panel.portrait_button()->activate();
    // Height is the limit: 1014 × 9 / 16 = 570.375, cut to 570.
    EXPECT_EQ(window_, (ScreenSize{570, 1014}));
    EXPECT_EQ(centred_, centred + 1);
}

TEST_F(SettingsTest, TheSizeButtonFollowsAWindowResizedByHand) {
    Settings& panel = make();
    // Changes the size behind the panel's back, as a drag would; window_resized() then tells it to
    // look again.
    window_ = {1500, 844};
    panel.window_resized();
    EXPECT_EQ(panel.resolution_button()->text(), "1500 × 844");
    // The step goes on from the chosen size, 1280 × 720, and not from the dragged one, so the
    // large size is next.
    panel.resolution_button()->activate();
    EXPECT_EQ(window_, (ScreenSize{1920, 1080}));
    EXPECT_EQ(panel.resolution_button()->text(), "1920 × 1080");
}

// A browser tab's size is the page's: the button shows it and offers nothing.
TEST_F(SettingsTest, WithoutAWindowToSizeTheButtonOnlyShowsTheSize) {
    screen_ = {800, 600};
    window_ = {800, 600};
    // Built by hand because make() fills in the callbacks that set the window. Here they stay
    // unset, and the panel has to do without them.
    SettingsHost host;
    host.window_room = [this] { return screen_; };
    host.window_size = [this] { return window_; };
    engine::SceneLoader loader(types_, content_);
    auto* panel = tree_.root()->make_child<Settings>(
        services(), loader.instance_as<engine::Control>(Settings::LAYOUT_PATH), host);
    EXPECT_TRUE(panel->resolution_button()->is_disabled());
    EXPECT_EQ(panel->resolution_button()->text(), "800 × 600");
}

TEST_F(SettingsTest, OpenPausesAndOnTheTitleScreenClosingSavesNothing) {
    Settings& panel = make();
    panel.open();
    EXPECT_TRUE(panel.is_open());
    EXPECT_TRUE(tree_.is_paused());
    EXPECT_TRUE(state().interaction_active);
    // Without a node in the "world" group there is no story, so no name to edit and nothing to
    // save.
    EXPECT_FALSE(panel.name_row()->is_visible());
    panel.close();
    EXPECT_FALSE(panel.is_open());
    EXPECT_FALSE(tree_.is_paused());
    EXPECT_FALSE(state().interaction_active);
    EXPECT_FALSE(exists("save_0.json"));
}

TEST_F(SettingsTest, InAStoryTheNameIsEditedAndClosingSavesTheStory) {
    // Membership in this group is what makes the panel treat the game as being in a story, so it
    // is set up before opening.
    tree_.root()->make_child<engine::Node>("World")->add_to_group("world");
    state().player_name = "Wren";
    Settings& panel = make();
    panel.open();
    ASSERT_TRUE(panel.name_row()->is_visible());
    EXPECT_EQ(panel.name_field()->text(), "Wren");
    panel.close();
    EXPECT_TRUE(exists("save_0.json")) << "an unchanged name still saves";

    panel.open();
    panel.name_field()->set_text("");
    // The spaces around the name are trimmed, and the state follows the typing without waiting for
    // the close.
    panel.name_field()->insert_text("  Moss ");
    EXPECT_EQ(state().player_name, "Moss");
    panel.close();
    // Emptied first, so the name found after loading can only have come from the save.
    state().player_name.clear();
    ASSERT_TRUE(saves().load_slot(0));
    EXPECT_EQ(state().player_name, "Moss");
}

}  // namespace
}  // namespace game::test
