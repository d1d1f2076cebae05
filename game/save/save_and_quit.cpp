/*
 * Saves the open story, then asks the browser's storage to keep it; a player who is leaving also
 * gets the quit callback run afterwards.
 */
#include "game/save/save_and_quit.h"

#include "engine/core/log.h"
#include "engine/io/browser_storage.h"
#include "game/save/save_system.h"

namespace game {

namespace {
constexpr const char* LOG = "SaveSystem";
}

KeptStory keep_story(SaveSystem& saves) {
    KeptStory kept;
    kept.saved = saves.save();
    // Flushed after the save so that it covers the slot file just written, and even when that save
    // failed.
    kept.flushed = engine::flush_browser_storage();
    if (!kept.saved)
        engine::log_error(LOG, "the story could not be saved on the way out");
    else if (!kept.flushed)
        engine::log_error(
            LOG, "the story was saved but the browser's storage could not be asked to keep it");
    return kept;
}

KeptStory save_and_quit(SaveSystem& saves, const std::function<void()>& quit) {
    KeptStory kept = keep_story(saves);
    if (quit) quit();
    return kept;
}

}  // namespace game
