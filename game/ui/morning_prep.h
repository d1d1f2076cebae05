#pragma once
// The morning menu board: the player sets today's menu from what the pantry can make,
// sees what arrived this morning, and opens the café. Its group is "morning_prep"; the
// main room opens it with the day's arrivals on the first opening and none after.
// Every close saves the story. Built over "scenes/ui/morning_prep.json".

#include "game/state/arrival_entry.h"
#include "game/ui/menu_board_rows.h"
#include "game/ui/modal_panel.h"
#include "game/world/openable_panel.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GridContainer;
class Label;
class ScrollContainer;
class VBoxContainer;
}  // namespace engine

namespace game {

class MenuTile;
class Services;

class MorningPrep : public ModalPanel, public OpenablePanel {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/morning_prep.json";
    static constexpr const char* GROUP = "morning_prep";
    // Of the canvas's height, the most the list of tiles and arrivals takes.
    static constexpr float LIST_SHARE = 0.62f;

    MorningPrep(Services& services, std::unique_ptr<engine::Control> layout);
    ~MorningPrep() override;

    void open() override { open(std::vector<ArrivalEntry>{}); }
    void open(std::vector<ArrivalEntry> arrivals);
    // The open button: the café opens, then the board closes.
    void open_cafe();
    // Either button: the board hides, lets the day go on and saves the story.
    void close();

    MenuTile* tile(std::string_view item_id) const;
    engine::GridContainer* grid() const { return grid_; }
    engine::VBoxContainer* arrivals() const { return arrivals_; }
    engine::Label* title() const { return title_; }
    engine::Label* special() const { return special_; }
    engine::Label* hint() const { return hint_; }
    engine::Label* empty_note() const { return empty_note_; }
    engine::Button* open_button() const { return open_button_; }
    engine::Button* close_button() const { return close_button_; }

    // Scripts open the board with "open", its argument the arrivals as a JSON list.
    bool automation_call(std::string_view action, std::string_view argument) override;

  private:
    void find_card_parts(LayoutParts& parts) override;
    // The lines, tiles and arrivals of this opening, in the present language.
    void show_board();
    void show_tiles();
    void show_arrivals();
    // Laid out at their width, every tile takes the tallest one's height, so a wrapped
    // name does not leave its row standing taller than the others.
    void even_tile_heights();
    void toggle(const std::string& item_id);

    Services& services_;
    std::vector<ArrivalEntry> arrivals_list_;
    // Kept from the opening: a toggle changes only a check box.
    std::vector<MenuBoardRow> rows_;
    engine::Control* plate_ = nullptr;
    engine::ScrollContainer* scroll_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* special_ = nullptr;
    engine::Label* hint_ = nullptr;
    engine::Label* empty_note_ = nullptr;
    engine::GridContainer* grid_ = nullptr;
    engine::Label* arrivals_heading_ = nullptr;
    engine::VBoxContainer* arrivals_ = nullptr;
    engine::Button* open_button_ = nullptr;
    engine::Button* close_button_ = nullptr;
};

}  // namespace game
