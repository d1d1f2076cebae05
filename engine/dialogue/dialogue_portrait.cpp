/*
 * Chooses the whole-number zoom for a portrait in its slot.
 */
#include "engine/dialogue/dialogue_portrait.h"

#include <algorithm>
#include <cmath>

namespace engine {

DialoguePortrait::DialoguePortrait(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::IGNORE);
}

float DialoguePortrait::fit_scale(Vec2 covered, Vec2 slot) {
    if (covered.x <= 0 || covered.y <= 0 || slot.x <= 0 || slot.y <= 0) return 1.0f;
    const float ratio = std::min(slot.x / covered.x, slot.y / covered.y);
    if (ratio >= 1.0f) return std::floor(ratio);
    // A picture 300 wide for a 136 slot gives 1/ratio = 2.2, so it is drawn at 1/3.
    return 1.0f / std::ceil(1.0f / ratio);
}

}  // namespace engine
