#pragma once
// The travel board, opened from the main room: one button per side room, in the
// board's order, that takes the player to an unlocked room; a locked one says how
// to open it. Built over the layout "scenes/ui/travel_panel.json".

#include "game/ui/modal_panel.h"
#include "game/world/openable_panel.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Button;
class VBoxContainer;
}  // namespace engine

namespace game {

class Services;

struct TravelDestination {
    const char* area_id;
    const char* label;
    const char* locked_hint;
};

class TravelPanel : public ModalPanel, public OpenablePanel {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/travel_panel.json";
    static constexpr const char* GROUP = "travel_panel";
    static constexpr std::array<TravelDestination, 2> AREAS = {{
        {"reading_nook", "Reading Nook", "buy the upgrade in the shop"},
        {"moonlit_terrace", "Moonlit Terrace", "buy the upgrade in the shop"},
    }};
    static constexpr const char* LOCKED_FORMAT = "🔒 %s — %s";
    static constexpr float BUTTON_MIN_HEIGHT = 44.0f;
    static constexpr int BUTTON_FONT_SIZE = 16;

    // Takes the loaded layout as its child; a layout missing a part is logged and the
    // board stays closed.
    TravelPanel(Services& services, std::unique_ptr<engine::Control> layout);
    ~TravelPanel() override;

    void open() override;
    void close();
    // Closes the board and asks the world to go there.
    void travel(std::string_view area_id);

    engine::VBoxContainer* areas() const { return areas_; }
    engine::Button* close_button() const { return close_button_; }

    // Scripts open the board with "open", as the main room's sign will.
    bool automation_call(std::string_view action, std::string_view argument) override;

  private:
    void find_card_parts(LayoutParts& parts) override;
    void rebuild();

    Services& services_;
    engine::VBoxContainer* areas_ = nullptr;
    engine::Button* close_button_ = nullptr;
};

}  // namespace game
