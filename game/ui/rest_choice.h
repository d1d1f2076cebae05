#pragma once
// The card that shows when the café closes for the night on Rest: the day and season,
// that the café is closed, when tonight's orders arrive, and two ways on: shop for
// tomorrow or go to the next day. Its group is "rest_choice". Built over
// "scenes/ui/rest_choice.json".

#include "engine/core/signal.h"
#include "game/cafe/board_text.h"
#include "game/ui/modal_panel.h"

#include <memory>
#include <string_view>

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class Services;

class RestChoice : public ModalPanel {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/rest_choice.json";
    static constexpr const char* GROUP = "rest_choice";

    RestChoice(Services& services, std::unique_ptr<engine::Control> layout);
    ~RestChoice() override;

    void open(BoardText kicker, BoardText title, BoardText line);
    void close();

    engine::Label* kicker() const { return kicker_; }
    engine::Label* title() const { return title_; }
    engine::Label* line() const { return line_; }
    engine::Button* shop_button() const { return shop_; }
    engine::Button* next_button() const { return next_; }

    engine::Signal<> shop_chosen;
    engine::Signal<> next_day_chosen;

  private:
    void find_card_parts(LayoutParts& parts) override;
    void show_texts();

    Services& services_;
    BoardText kicker_text_, title_text_, line_text_;
    engine::Label* kicker_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* line_ = nullptr;
    engine::Button* shop_ = nullptr;
    engine::Button* next_ = nullptr;
};

}  // namespace game
