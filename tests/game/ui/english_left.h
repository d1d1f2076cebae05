#pragma once
// The check that a screen shown in Chinese has no English left: every text a player can
// read on it (labels, buttons, field hints, tooltips) is walked, and a text still holding
// a Latin word has no zh_CN entry behind it.

#include "engine/core/canvas_layer.h"
#include "engine/core/node.h"
#include "engine/ui/control.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/translation.h"

#include <cctype>
#include <string>
#include <vector>

namespace game::test {

inline bool shown_now(const engine::Node& node) {
    for (const engine::Node* n = &node; n; n = n->get_parent()) {
        if (n->is_canvas_item())
            return static_cast<const engine::CanvasItem*>(n)->is_visible_in_tree();
        if (n->is_canvas_layer() && !static_cast<const engine::CanvasLayer*>(n)->is_visible())
            return false;
    }
    return true;
}

// Two Latin letters in a row, once the `kept` texts (names, file names, folders) are taken out.
inline bool reads_as_english(std::string text, const std::vector<std::string>& kept) {
    for (const std::string& k : kept)
        for (size_t at; !k.empty() && (at = text.find(k)) != std::string::npos;)
            text.erase(at, k.size());
    for (size_t i = 1; i < text.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(text[i - 1])) &&
            std::isalpha(static_cast<unsigned char>(text[i])))
            return true;
    return false;
}

// Each shown text under `root` that reads as English, with where it is.
inline std::vector<std::string> english_left(const engine::Node& root,
                                             const engine::Translation& translation,
                                             const std::vector<std::string>& kept = {}) {
    std::vector<std::string> found;
    auto look = [&](const engine::Node& node, const std::string& text) {
        if (!text.empty() && reads_as_english(text, kept))
            found.push_back(node.get_path() + ": " + text);
    };
    auto walk = [&](auto& self, const engine::Node& node) -> void {
        if (!shown_now(node)) return;
        if (node.is_canvas_item()) {
            if (const auto* control = dynamic_cast<const engine::Control*>(&node)) {
                look(node, control->automation_text());
                if (!control->tooltip_text().empty())
                    look(node, translation.translate(control->tooltip_text()));
                if (const auto* field = dynamic_cast<const engine::LineEdit*>(control))
                    if (field->text().empty())
                        look(node, translation.translate(field->placeholder()));
            }
        }
        for (const auto& child : node.children()) self(self, *child);
    };
    walk(walk, root);
    return found;
}

}  // namespace game::test
