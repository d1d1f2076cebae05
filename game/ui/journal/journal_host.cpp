/*
 * Passes each page request straight on to the journal book, which is held by reference and so must
 * outlive the host. It also supplies the helper that puts a tap's action off until later.
 */
#include "game/ui/journal/journal_host.h"

#include "engine/core/scene_tree.h"
#include "game/ui/journal/journal.h"

namespace game {

void after_tap(engine::Node& page, std::function<void()> action) {
    if (engine::SceneTree* scene = page.tree())
        scene->call_deferred(std::move(action));
    else
        action();
}

const std::string& JournalBookHost::guest_id() const {
    return book_.guest_id();
}

void JournalBookHost::select_guest(const std::string& id) {
    book_.select_guest(id);
}

void JournalBookHost::open_photo_picker() {
    book_.open_photo_picker();
}

void JournalBookHost::show_note(const std::string& title, const std::string& text) {
    book_.show_note(title, text);
}

}  // namespace game
