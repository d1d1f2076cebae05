#include "game/characters/species_colors.h"

namespace game {

engine::Color species_color(std::string_view species, engine::Color fallback) {
    for (const auto& [name, colour] : SPECIES_COLORS)
        if (name == species) return colour;
    return fallback;
}

engine::Color head_color(engine::Color body) {
    auto toward_white = [](float c) { return c + (1.0f - c) * HEAD_LIGHTEN; };
    return {toward_white(body.r), toward_white(body.g), toward_white(body.b), body.a};
}

}  // namespace game
