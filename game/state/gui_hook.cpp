/*
 * Runs the callback at once for a Gui already in the tree, or listens to node_added until one
 * enters.
 */
#include "game/state/gui_hook.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/gui.h"

namespace game {

void GuiHook::watch(engine::SceneTree& tree, Attach attach) {
    // Stored before the search, because found() calls it straight away for a Gui already there.
    attach_ = std::move(attach);
    if (auto* gui = tree.first_in_group<engine::Gui>(engine::Gui::GROUP)) {
        found(*gui);
        return;
    }
    waiting_ = tree.node_added.connect([this](engine::Node* node) {
        if (gui_) return;
        if (auto* gui = dynamic_cast<engine::Gui*>(node)) found(*gui);
    });
}

void GuiHook::found(engine::Gui& gui) {
    gui_ = &gui;
    waiting_.disconnect();
    if (attach_) attach_(gui);
}

}  // namespace game
