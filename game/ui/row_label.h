#pragma once
// A label for a row that a panel builds in code: its node name, its text and its named
// style. Texts composed of translated parts are shown as they come; a plain source text
// may ask to be translated by the label, so it follows a change of language.

#include <string>

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace game {

engine::Label* add_row_label(engine::Node& parent, const char* name, std::string text,
                             const char* style, bool translates = false);

}  // namespace game
