#pragma once
// The day-summary card that closes a café day: the day's title, four stat tiles and
// its moments. Its one button is the way to sleep: it announces `confirmed` once the
// card has let go of the day and hidden itself. Its group is "day_summary". Built over
// "scenes/ui/day_summary.json".

#include "engine/core/signal.h"
#include "game/day/day_summary_data.h"
#include "game/ui/modal_panel.h"
#include "game/world/openable_panel.h"

#include <memory>
#include <string_view>

namespace engine {
class Button;
class HBoxContainer;
class Label;
class ScrollContainer;
class VBoxContainer;
}  // namespace engine

namespace game {

class Services;

class DaySummary : public ModalPanel, public OpenablePanel {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/day_summary.json";
    static constexpr const char* GROUP = "day_summary";
    // The moments' glyphs stand in one column, so their texts line up.
    static constexpr float GLYPH_WIDTH = 22.0f;

    DaySummary(Services& services, std::unique_ptr<engine::Control> layout);
    ~DaySummary() override;

    // An empty record: day 1, a quiet day, the button for day 2.
    void open() override { open(DaySummaryData{}); }
    void open(DaySummaryData summary);
    // The sleep button.
    void confirm();

    engine::Label* kicker() const { return kicker_; }
    engine::Label* title() const { return title_; }
    engine::HBoxContainer* stats() const { return stats_; }
    engine::VBoxContainer* moments() const { return moments_; }
    engine::Button* sleep_button() const { return sleep_button_; }

    // Scripts open the card with "open", its argument the day's record as JSON.
    bool automation_call(std::string_view action, std::string_view argument) override;

    engine::Signal<> confirmed;

  private:
    void find_card_parts(LayoutParts& parts) override;
    void show_day();

    Services& services_;
    DaySummaryData summary_;
    engine::Control* plate_ = nullptr;
    engine::Label* kicker_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::HBoxContainer* stats_ = nullptr;
    engine::ScrollContainer* scroll_ = nullptr;
    engine::VBoxContainer* moments_ = nullptr;
    engine::Button* sleep_button_ = nullptr;
};

}  // namespace game
