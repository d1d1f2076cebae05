#pragma once
// The way out of a story: the window's close and the heads-up display's Save & exit
// both leave through here, and a browser page going away keeps the story the same way.

#include <functional>

namespace game {

class SaveSystem;

// What the story's keeping managed: the slot file written, and the browser's storage
// asked to hold it (always so off the browser).
struct KeptStory {
    bool saved = false;
    bool flushed = false;
};

// Writes the story to its slot and flushes the browser's storage; a failure is logged.
KeptStory keep_story(SaveSystem& saves);
// keep_story, then `quit` whatever it managed: the player asked to leave, and a save
// that failed once is not tried again.
KeptStory save_and_quit(SaveSystem& saves, const std::function<void()>& quit);

}  // namespace game
