#pragma once
// The edit tray as the rooms reach it: the first member of its group, opened with the
// room's tiles when the room enters edit mode. A room works with the pointer alone when
// the screen has none.

#include "engine/core/signal.h"
#include "game/decor/edit_tray_entry.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class EditTray {
  public:
    static constexpr const char* GROUP = "edit_panel";

    virtual ~EditTray() = default;
    // Forgets the mirror and colour choices; a skin tile's colour starts at the variant
    // the room shows, so tapping it unchanged takes the skin off.
    virtual void open(const std::vector<EditTrayEntry>& items,
                      const std::map<std::string, int>& skin_variants) = 0;
    // Keeps the choices and the folded state.
    virtual void refresh(const std::vector<EditTrayEntry>& items) = 0;
    // Out of the way while a piece is carried; folded once it is set down.
    virtual void set_carrying(bool carrying) = 0;
    virtual void close() = 0;

    // A tile's tap id, its mirror toggle and its colour choice.
    engine::Signal<const std::string&, bool, int> item_selected;
    // A placed tile's recolour button: the plain id and the next variant.
    engine::Signal<const std::string&, int> colour_changed;
    engine::Signal<> closed;
};

}  // namespace game
