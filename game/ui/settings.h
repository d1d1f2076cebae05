#pragma once
// The settings panel: the three volumes, the window size, portrait mode and the
// language, each stored in "settings.cfg" the moment it changes; inside a story it
// also renames the player. It applies the stored values when it starts.

#include "engine/core/math.h"
#include "engine/platform/screen.h"
#include "game/ui/layout_panel.h"
#include "game/world/openable_panel.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Control;
class Label;
class LineEdit;
class ModalLayer;
class Slider;
}  // namespace engine

namespace game {

class Services;

// The window the panel steers; unset parts do nothing, and without `set_window_size`
// (a browser tab) the size is not the game's to choose.
struct SettingsHost {
    std::function<void(bool)> set_portrait;
    std::function<void(engine::ScreenSize)> set_window_size;
    std::function<void()> center_window;
    // The largest window the display has room for, frame included; {0, 0} when unknown.
    std::function<engine::ScreenSize()> window_room;
    // The window's size now, whoever set it.
    std::function<engine::ScreenSize()> window_size;
    bool mobile = false;
};

class Settings : public LayoutPanel, public OpenablePanel {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/settings_panel.json";
    static constexpr const char* CONFIG_PATH = "settings.cfg";
    static constexpr const char* GROUP = "settings_panel";
    static constexpr std::array<engine::ScreenSize, 2> RESOLUTIONS{engine::ScreenSize{1280, 720},
                                                                   engine::ScreenSize{1920, 1080}};
    static constexpr engine::ScreenSize PORTRAIT_WINDOW{720, 1280};
    static constexpr double DEFAULT_LEVEL = 0.8;
    inline static const engine::Color ON_COLOR{0.42f, 0.55f, 0.32f};
    inline static const engine::Color OFF_COLOR{0.357f, 0.275f, 0.212f};

    Settings(Services& services, std::unique_ptr<engine::Control> layout, SettingsHost host);
    ~Settings() override;

    void open() override;
    void close();
    bool is_open() const;

    // The bus level of a slider value: muted at or below 0.001, else 20·log10 decibels.
    static bool level_muted(double value) { return value <= 0.001; }
    static double level_db(double value);
    // The sizes that fit the room, in table order; both on phones or an unknown screen.
    static std::vector<engine::ScreenSize> available_sizes(bool mobile, engine::ScreenSize room);

    // The chosen size if available, else the last available one.
    engine::ScreenSize current_size() const;
    int resolution_index() const { return resolution_; }
    bool portrait() const { return portrait_; }

    engine::Slider* slider(const char* name) const;
    engine::Button* resolution_button() const { return resolution_button_; }
    engine::Button* portrait_button() const { return portrait_button_; }
    engine::Button* language_button() const { return language_button_; }
    engine::LineEdit* name_field() const { return name_field_; }
    engine::Control* name_row() const { return name_row_; }

    // The window changed size (by the player's hand too): the size button follows it.
    void window_resized() { refresh_toggles(); }

    // Scripts open the panel as the title screen's and the heads-up display's buttons do.
    bool automation_call(std::string_view action, std::string_view argument) override;

  private:
    void find_parts(LayoutParts& parts) override;
    void wire();
    void apply_stored();
    void apply_level(const char* bus, double value);
    void apply_orientation();
    void apply_resolution();
    // Sets and centres the window at `size`, scaled down to the room it has.
    void size_window(engine::ScreenSize size);
    bool window_sizable() const;
    engine::ScreenSize room() const;
    void refresh_toggles();
    void refresh_language();
    void commit_name();
    bool in_story() const;
    std::filesystem::path config_path() const;
    template <class Fn>
    void store(Fn&& set_one) const;

    Services& services_;
    SettingsHost host_;
    int resolution_ = 0;
    bool portrait_ = false;

    engine::ModalLayer* layer_ = nullptr;
    engine::Slider* master_ = nullptr;
    engine::Slider* music_ = nullptr;
    engine::Slider* effects_ = nullptr;
    engine::Button* resolution_button_ = nullptr;
    engine::Button* portrait_button_ = nullptr;
    engine::Button* language_button_ = nullptr;
    engine::Button* close_button_ = nullptr;
    engine::Label* story_label_ = nullptr;
    engine::Control* name_row_ = nullptr;
    engine::LineEdit* name_field_ = nullptr;
};

}  // namespace game
