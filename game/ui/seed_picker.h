#pragma once
// The seed picker, opened by the garden patio when several seeds fit a plot: one row per
// pouch entry with its picture, name, what it grows and how many are held; a row plants
// that seed. Built over the layout "scenes/ui/seed_picker.json".

#include "game/cafe/seed_choice.h"
#include "game/ui/modal_panel.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Label;
class VBoxContainer;
}  // namespace engine

namespace game {

class Services;

class SeedPicker : public ModalPanel, public SeedChoice {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/seed_picker.json";
    static constexpr float THUMB_SIZE = 40.0f;
    static constexpr float ROW_MIN_HEIGHT = 52.0f;

    SeedPicker(Services& services, std::unique_ptr<engine::Control> layout);
    ~SeedPicker() override;

    void open(const std::vector<SeedPouchEntry>& seeds, const std::string& habitat) override;
    void close();
    void choose(const std::string& seed_id);

    // The bed word of a habitat, untranslated.
    static const char* bed_word(std::string_view habitat);
    // "Grows carrot · 4 day(s)", translated.
    std::string growth_note(const std::string& seed_id) const;

    engine::Label* prompt() const { return prompt_; }
    engine::VBoxContainer* rows() const { return rows_; }
    // Scripts choose a row with "choose SEED".
    bool automation_call(std::string_view action, std::string_view argument) override;

  private:
    void find_card_parts(LayoutParts& parts) override;
    void add_row(const SeedPouchEntry& seeds);

    Services& services_;
    engine::Label* prompt_ = nullptr;
    engine::VBoxContainer* rows_ = nullptr;
    engine::Button* close_button_ = nullptr;
};

}  // namespace game
