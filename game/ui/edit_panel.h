#pragma once
// The edit tray at the foot of the screen while a room is in edit mode: one tile per
// owned piece and per kind placed in the room (EditTile), a hint line, the Done button,
// and a fold button with a small show button that brings the strip back. It hides while
// a piece is carried and stays folded after it is set down. Its group is "edit_panel";
// built over "scenes/ui/edit_panel.json", hidden at start.

#include "game/ui/edit_tray_tiles.h"
#include "game/ui/layout_panel.h"
#include "game/world/edit_tray.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class HBoxContainer;
class Label;
class ScrollContainer;
}  // namespace engine

namespace game {

class Services;

class EditPanel : public LayoutPanel, public EditTray {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/edit_panel.json";
    static constexpr const char* HINT =
        "Tap an item, then tap the floor to place it. Tap a placed item to move it; press and "
        "hold to store it back here. ↔ places it mirrored. (Desktop: right-click stores / "
        "flips.)";
    static constexpr const char* EMPTY_TEXT =
        "Nothing to place — buy furniture or décor from the shop.";

    EditPanel(Services& services, std::unique_ptr<engine::Control> layout);
    ~EditPanel() override;

    void open(const std::vector<EditTrayEntry>& items,
              const std::map<std::string, int>& skin_variants) override;
    void refresh(const std::vector<EditTrayEntry>& items) override;
    void set_carrying(bool carrying) override;
    void close() override;

    const EditTrayTiles& tiles() const { return tiles_; }
    engine::HBoxContainer* strip() const { return tile_row_; }
    engine::Button* show_button() const { return show_button_; }
    engine::Button* collapse_button() const { return collapse_button_; }
    engine::Button* done_button() const { return done_button_; }
    bool tray_shown() const;

    // Scripts read "open", "strip" and "show_button" as true or false, and "tiles", the
    // tap ids in order.
    std::optional<std::string> automation_property(std::string_view name) const override;

  private:
    void find_parts(LayoutParts& parts) override;
    void build_tiles();
    void apply_visibility();

    Services& services_;
    EditTrayTiles tiles_;
    engine::Control* root_ = nullptr;
    engine::Control* tray_ = nullptr;
    engine::Label* hint_ = nullptr;
    engine::ScrollContainer* scroll_ = nullptr;
    engine::HBoxContainer* tile_row_ = nullptr;
    engine::Button* collapse_button_ = nullptr;
    engine::Button* done_button_ = nullptr;
    engine::Button* show_button_ = nullptr;
};

}  // namespace game
