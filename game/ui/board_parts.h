#pragma once
// Pieces the card boards share (the items board and the recipe book): the row of tab
// buttons with the current one lit, and the framed picture at the top of a card.

#include "engine/core/math.h"
#include "game/state/text_fill.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Content;
class Control;
class Node;
}  // namespace engine

namespace game {

using TabButtons = std::map<std::string, engine::Button*, std::less<>>;

// Replaces the row's buttons with one "Tab_<tab>" per tab. A press calls `pick` with its
// tab at the end of the frame, so the pressed button may be rebuilt; `owner` guards it.
TabButtons rebuild_tab_row(engine::Control& row, std::span<const std::string_view> tabs,
                           std::string_view current, const Translate& tr, engine::Node& owner,
                           std::function<void(const std::string&)> pick);

// A "Thumb" box of `size` with the theme's frame and, when the content has `icon`, the
// picture kept to its aspect inside it. Nothing in it takes the mouse.
engine::Control& add_card_thumb(engine::Control& column, engine::Vec2 size, const std::string& icon,
                                const engine::Content* content);

}  // namespace game
