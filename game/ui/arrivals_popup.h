#pragma once
// The arrivals card that opens a new day: tomorrow's forecast when the café can show
// one, then what arrived overnight, one row per arrival. OK and its close button both
// end it. Its group is "arrivals_popup". Built over "scenes/ui/arrivals_popup.json".

#include "engine/core/math.h"
#include "game/state/arrival_entry.h"
#include "game/ui/modal_panel.h"
#include "game/world/openable_panel.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class ScrollContainer;
class VBoxContainer;
}  // namespace engine

namespace game {

class Services;

class ArrivalsPopup : public ModalPanel, public OpenablePanel {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/arrivals_popup.json";
    static constexpr const char* GROUP = "arrivals_popup";
    static constexpr float THUMB_SIZE = 44.0f;
    static constexpr float NOTE_MIN_WIDTH = 260.0f;
    // The count reads at a glance beside the row's title.
    static constexpr engine::Vec2 BADGE_MIN_SIZE{38.0f, 26.0f};
    static constexpr int BADGE_FONT_SIZE = 15;
    static constexpr float FORECAST_MARGIN = 4.0f;

    ArrivalsPopup(Services& services, std::unique_ptr<engine::Control> layout);
    ~ArrivalsPopup() override;

    void open() override { open({}, ""); }
    // `forecast` is tomorrow's forecast line, or "" when none is shown.
    void open(std::vector<ArrivalEntry> arrivals, std::string forecast);
    void close();

    engine::VBoxContainer* rows() const { return rows_; }
    engine::Button* ok_button() const { return ok_button_; }
    engine::Button* close_button() const { return close_button_; }

    // Scripts open the card with "open", its argument the arrivals as a JSON list; the
    // forecast is the calendar's when the café shows one.
    bool automation_call(std::string_view action, std::string_view argument) override;

  private:
    void find_card_parts(LayoutParts& parts) override;
    void show_rows();
    void add_forecast();
    void add_arrival(size_t index, const ArrivalEntry& entry);

    Services& services_;
    std::vector<ArrivalEntry> arrivals_;
    std::string forecast_;
    engine::Control* plate_ = nullptr;
    engine::ScrollContainer* scroll_ = nullptr;
    engine::VBoxContainer* rows_ = nullptr;
    engine::Button* ok_button_ = nullptr;
    engine::Button* close_button_ = nullptr;
};

}  // namespace game
