/*
 * Keeps sound, display and language choices in step between the controls, the running game and,
 * for sound and display, a config file. apply_stored() loads the file and applies it; wire() comes
 * after it and makes later changes take effect at once, each storing its own key. Window changes
 * go through optional host callbacks, which are tested before use. open() pauses the tree and
 * close() resumes it. The player's name lives in the game state and is written with the save, not
 * the config.
 */
#include "game/ui/settings.h"

#include "engine/audio/audio_engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/io/config_file.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/modal_layer.h"
#include "engine/ui/slider.h"
#include "game/day/day_world.h"
#include "game/save/save_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr const char* LOG = "Settings";
constexpr const char* AUDIO = "audio";
constexpr const char* DISPLAY = "display";

// Spaces inside the text stay: "  Moon Cat " gives "Moon Cat". Text of nothing but whitespace
// returns early, since substr() would throw on npos.
std::string trimmed(const std::string& text) {
    const char* space = " \t\r\n";
    size_t begin = text.find_first_not_of(space);
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(space) - begin + 1);
}

}  // namespace

Settings::Settings(Services& services, std::unique_ptr<engine::Control> layout, SettingsHost host)
    : LayoutPanel("Settings", LOG, "panel"), services_(services), host_(std::move(host)) {
    // The panel pauses the game and must keep answering while it does.
    set_process_mode(engine::ProcessMode::ALWAYS);
    add_to_group(GROUP);
    if (!adopt_layout(std::move(layout), "no panel layout; settings stay as stored")) return;
    apply_stored();
    wire();
    layer_->hide();
}

Settings::~Settings() = default;

void Settings::find_parts(LayoutParts& parts) {
    const std::string column = "Center/Plate/Column/";
    parts.find(layer_, "");
    parts.find(master_, column + "Grid/Master");
    parts.find(music_, column + "Grid/Music");
    parts.find(effects_, column + "Grid/Effects");
    parts.find(resolution_button_, column + "Grid/Resolution");
    parts.find(portrait_button_, column + "Grid/Portrait");
    parts.find(language_button_, column + "Grid/Language");
    parts.find(close_button_, column + "Close");
    parts.find(story_label_, column + "StoryLabel");
    parts.find(name_row_, column + "NameRow");
    parts.find(name_field_, column + "NameRow/NameField");
}

std::filesystem::path Settings::config_path() const {
    return services_.user_dir().file(CONFIG_PATH);
}

// Reads the file afresh and sets one key, so that values others wrote stay.
template <class Fn>
void Settings::store(Fn&& set_one) const {
    // With no path the change still applies but is not kept.
    const std::filesystem::path path = config_path();
    if (path.empty()) return;
    engine::ConfigFile config;
    std::error_code ec;
    // A missing file is a normal first store and gets created. One that exists but cannot be read
    // is left alone, since saving over it would lose its other keys. The error_code overload keeps
    // a failed exists() from throwing.
    if (!config.load(path) && std::filesystem::exists(path, ec)) {
        engine::log_warn(LOG, std::string("could not read ") + CONFIG_PATH + "; not stored");
        return;
    }
    set_one(config);
    services_.user_dir().ensure_exists();
    config.save(path);
}

double Settings::level_db(double value) {
    // A value of 1.0 gives 0 dB and 0.5 about -6 dB. The floor of 0.0001 keeps log10() away from
    // zero and puts the lowest level at -80 dB.
    return 20.0 * std::log10(std::max(value, 0.0001));
}

std::vector<engine::ScreenSize> Settings::available_sizes(bool mobile, engine::ScreenSize room) {
    std::vector<engine::ScreenSize> out;
    // A side of zero or less means the room is unknown, as when the host has no `window_room`;
    // then no size is filtered out.
    bool unknown = room.width <= 0 || room.height <= 0;
    for (const engine::ScreenSize& size : RESOLUTIONS)
        if (mobile || unknown || (size.width <= room.width && size.height <= room.height))
            out.push_back(size);
    // The list must not be empty, because current_size() calls back() on it. The first entry
    // stands in even if it does not fit.
    if (out.empty()) out.push_back(RESOLUTIONS[0]);
    return out;
}

engine::ScreenSize Settings::room() const {
    return host_.window_room ? host_.window_room() : engine::ScreenSize{};
}

bool Settings::window_sizable() const {
    return !host_.mobile && host_.set_window_size;
}

engine::ScreenSize Settings::current_size() const {
    std::vector<engine::ScreenSize> sizes = available_sizes(host_.mobile, room());
    const engine::ScreenSize& chosen = RESOLUTIONS[size_t(resolution_)];
    // `resolution_` keeps the player's choice even when it does not fit, and the last size that
    // fits is used meanwhile. With index 1 chosen and only index 0 fitting, this gives entry 0;
    // entry 1 returns once there is room.
    if (std::find(sizes.begin(), sizes.end(), chosen) != sizes.end()) return chosen;
    return sizes.back();
}

void Settings::apply_stored() {
    engine::ConfigFile config;
    const std::filesystem::path path = config_path();
    // If nothing can be loaded, the getters below fall back to their defaults.
    if (!path.empty()) config.load(path);
    if (engine::AudioEngine* audio = services_.audio()) {
        for (const char* bus : {"Music", "SFX"})
            if (!audio->buses().has(bus)) audio->add_bus(bus);
    }
    // The sliders are set without a signal, so loading does not store the values again; the levels
    // are therefore applied by hand further down.
    master_->set_value_no_signal(config.get_float(AUDIO, "master", DEFAULT_LEVEL));
    music_->set_value_no_signal(config.get_float(AUDIO, "music", DEFAULT_LEVEL));
    effects_->set_value_no_signal(config.get_float(AUDIO, "effects", DEFAULT_LEVEL));
    // An index outside the table is pulled back: -1 becomes 0 and one too large becomes the last.
    // Clamping in 64 bits comes before the narrowing to int, which could otherwise change the
    // value.
    resolution_ = int(std::clamp<std::int64_t>(config.get_int(DISPLAY, "resolution", 0), 0,
                                               std::int64_t(RESOLUTIONS.size()) - 1));
    portrait_ = config.get_bool(DISPLAY, "portrait", false);
    apply_level("Master", master_->value());
    apply_level("Music", music_->value());
    apply_level("SFX", effects_->value());
    apply_orientation();
    apply_resolution();
    refresh_toggles();
}

void Settings::apply_level(const char* bus, double value) {
    engine::AudioEngine* audio = services_.audio();
    if (!audio) return;
    audio->set_bus_mute(bus, level_muted(value));
    audio->set_bus_volume_db(bus, level_db(value));
}

void Settings::apply_orientation() {
    // The host is told the orientation on mobile too; the window is sized only where
    // window_sizable() allows it.
    if (host_.set_portrait) host_.set_portrait(portrait_);
    if (!window_sizable()) return;
    size_window(portrait_ ? PORTRAIT_WINDOW : current_size());
}

void Settings::apply_resolution() {
    // In portrait the size belongs to apply_orientation(). The chosen index is kept and takes
    // effect when portrait is switched off.
    if (portrait_ || !window_sizable()) return;
    size_window(current_size());
}

void Settings::size_window(engine::ScreenSize size) {
    host_.set_window_size(engine::shrink_to_fit(size, room()));
    // Centring follows the resize because the centred position depends on the new size.
    if (host_.center_window) host_.center_window();
}

void Settings::refresh_toggles() {
    const engine::ScreenSize chosen = current_size();
    // The window as it is, a size set by hand included.
    const engine::ScreenSize shown =
        host_.window_size && !host_.mobile ? host_.window_size() : chosen;
    resolution_button_->set_text(std::to_string(shown.width) + " × " +
                                 std::to_string(shown.height));
    // The colour goes by the chosen size, not the one shown, so resizing the window by hand does
    // not alter it.
    resolution_button_->set_font_color_override(chosen == RESOLUTIONS[0] ? OFF_COLOR : ON_COLOR);
    // In portrait the window's size follows the orientation, not this button.
    resolution_button_->set_disabled(portrait_ || !host_.set_window_size ||
                                     available_sizes(host_.mobile, room()).size() < 2);
    portrait_button_->set_text(services_.locale().t(portrait_ ? "On" : "Off"));
    portrait_button_->set_font_color_override(portrait_ ? ON_COLOR : OFF_COLOR);
}

void Settings::refresh_language() {
    language_button_->set_text(services_.locale().is_zh() ? "中文" : "English");
    refresh_toggles();
}

void Settings::wire() {
    struct Level {
        engine::Slider* slider;
        const char* bus;
        const char* key;
    };
    for (Level level : {Level{master_, "Master", "master"}, Level{music_, "Music", "music"},
                        Level{effects_, "SFX", "effects"}}) {
        // `level` is copied into the handler because the loop variable is gone when a slider
        // moves. The inner lambda can capture by reference, as store() runs it before returning.
        level.slider->value_changed.connect(this, [this, level](double value) {
            apply_level(level.bus, value);
            store([&](engine::ConfigFile& c) { c.set_float(AUDIO, level.key, value); });
        });
    }
    resolution_button_->pressed.connect(this, [this] {
        resolution_ = (resolution_ + 1) % int(RESOLUTIONS.size());
        // The resize comes before the refresh, because the button's text may read the window's
        // actual size.
        apply_resolution();
        refresh_toggles();
        store([&](engine::ConfigFile& c) { c.set_int(DISPLAY, "resolution", resolution_); });
    });
    portrait_button_->pressed.connect(this, [this] {
        portrait_ = !portrait_;
        apply_orientation();
        refresh_toggles();
        store([&](engine::ConfigFile& c) { c.set_bool(DISPLAY, "portrait", portrait_); });
    });
    language_button_->pressed.connect(this, [this] {
        // The button's own text is not touched here; `language_changed` leads to
        // refresh_language(), which also covers a change made elsewhere.
        services_.locale().set_language(services_.locale().is_zh() ? "en" : "zh");
    });
    services_.locale().language_changed.connect(this,
                                                [this](const std::string&) { refresh_language(); });
    // Typing updates the name at once without saving; the save waits for commit_name(), when the
    // field loses focus or the panel closes.
    name_field_->text_changed.connect(this, [this](const std::string& text) {
        services_.game_state().player_name = trimmed(text);
    });
    // Submitting only gives up the focus, and `focus_exited` then commits the name.
    name_field_->text_submitted.connect(
        this, [this](const std::string&) { name_field_->release_focus(); });
    name_field_->focus_exited.connect(this, [this] { commit_name(); });
    close_button_->pressed.connect(this, [this] { close(); });
    layer_->dismissed.connect(this, [this] { close(); });
    // The handler above answers changes only, so the first texts are set directly.
    refresh_language();
}

// A story is running when the tree holds a node of the day world's group; a panel outside a tree
// answers false.
bool Settings::in_story() const {
    return tree() && !tree()->get_nodes_in_group(DayWorld::GROUP).empty();
}

bool Settings::is_open() const {
    return layer_ && layer_->is_visible();
}

void Settings::open() {
    if (!wired()) return;
    bool story = in_story();
    story_label_->set_visible(story);
    name_row_->set_visible(story);
    if (story) name_field_->set_text(services_.game_state().player_name);
    // close() has to undo both this flag and the pause below.
    services_.game_state().interaction_active = true;
    if (tree()) tree()->set_paused(true);
    layer_->popup();
}

bool Settings::automation_call(std::string_view action, std::string_view) {
    if (action != "open") return false;
    open();
    return true;
}

void Settings::commit_name() {
    // open() hides the row outside a story, so closing the panel there saves no game.
    if (!name_row_->is_visible()) return;
    std::string name = trimmed(name_field_->text());
    if (services_.game_state().player_name != name) services_.game_state().player_name = name;
    // Typing has usually set this name already, so the save does not depend on finding a
    // difference.
    services_.save_system().save();
}

void Settings::close() {
    if (!wired()) return;
    commit_name();
    if (tree()) tree()->set_paused(false);
    services_.game_state().interaction_active = false;
    layer_->hide();
}

// The names are the config keys, not the buses: "effects" finds the slider that drives "SFX". An
// unknown name gives null, which the caller must check.
engine::Slider* Settings::slider(const char* name) const {
    std::string n = name;
    if (n == "master") return master_;
    if (n == "music") return music_;
    if (n == "effects") return effects_;
    return nullptr;
}

}  // namespace game
