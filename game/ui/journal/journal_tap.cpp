#include "game/ui/journal/journal_tap.h"

#include "engine/core/scene_tree.h"

namespace game {

JournalTap::JournalTap(std::string name, const TouchScroll& taps, std::function<void()> action)
    : TapTile(std::move(name), taps), action_(std::move(action)) {
    set_theme_type_variation("JournalTap");
}

// At the end of the frame: the action often rebuilds the page, this tap with it.
void JournalTap::tap() {
    if (!action_) return;
    if (engine::SceneTree* scene = tree())
        scene->call_deferred(action_);
    else
        action_();
}

}  // namespace game
