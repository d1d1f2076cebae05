/*
 * Measures a list's content and sets the list's minimum height to it, capped when the card has a
 * GUI.
 */
#include "game/ui/scroll_fit.h"

#include "engine/ui/gui.h"
#include "engine/ui/scroll_container.h"

#include <algorithm>

namespace game {

void fit_list_to_rows(engine::Control& card, engine::ScrollContainer& list, float share) {
    list.set_custom_minimum_size({0, 0});
    card.ensure_layout();
    float rows = 0.0f;
    for (const auto& child : list.children())
        if (auto* c = dynamic_cast<engine::Control*>(child.get()))
            rows = std::max(rows, c->combined_minimum_size().y);
    // With a share of 0.5 and a canvas 720 high, content 300 high gives 300 and content 500 high
    // gives 360.
    if (card.gui()) rows = std::min(rows, card.gui()->canvas_size().y * share);
    list.set_custom_minimum_size({0, rows});
    card.ensure_layout();
}

}  // namespace game
