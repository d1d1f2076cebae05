#pragma once
// A card's list that grows with its rows up to a share of the canvas and scrolls
// past it, so a short list leaves no empty box and a long one still fits the screen.

namespace engine {
class Control;
class ScrollContainer;
}  // namespace engine

namespace game {

// Of the canvas's height, the most a card's list takes.
inline constexpr float CARD_LIST_SHARE = 0.5f;

// Lays `card` out once so wrapped rows know their width, then sizes `list` to its rows,
// up to `share` of the canvas's height.
void fit_list_to_rows(engine::Control& card, engine::ScrollContainer& list,
                      float share = CARD_LIST_SHARE);

}  // namespace game
