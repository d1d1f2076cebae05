/*
 * Builds one tappable row of arrow, label and count; these are set once from the arguments, and
 * nothing here updates them after a tap, which just runs `fold`.
 */
#include "game/ui/fold_head.h"

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "game/ui/action_tile.h"
#include "game/ui/row_label.h"

namespace game {

void add_fold_head(engine::Node& parent, const std::string& key, const std::string& label,
                   std::size_t count, bool folded, const TouchScroll& taps, const char* style,
                   std::function<void()> fold) {
    auto* head = parent.make_child<ActionTile>("Head_" + key, taps, std::move(fold));
    head->set_theme_type_variation(style);
    auto* row = head->make_child<engine::HBoxContainer>("Row");
    row->set_separation(8);
    add_row_label(*row, "Fold", folded ? "▸" : "▾", "SectionLabel");
    // The label takes the spare width, which pushes the count to the far end.
    add_row_label(*row, "Label", label, "SectionLabel")->set_h_size_flags(engine::SIZE_EXPAND_FILL);
    add_row_label(*row, "Count", std::to_string(count), "CafeSub");
}

}  // namespace game
