/*
 * Passes the dialogue box's requests straight to the engine's runner, which is held by reference
 * and must outlive the port.
 */
#include "game/ui/conversation_runner.h"

#include "engine/dialogue/dialogue_runner.h"
#include "engine/dialogue/dialogue_text_box.h"

namespace game {

int RunnerPort::start(std::string_view text, std::string_view source) {
    return runner_.start(text, source);
}

engine::CharacterRegistry& RunnerPort::characters() {
    return runner_.characters();
}

engine::Signal<int>& RunnerPort::timeline_started() {
    return runner_.timeline_started;
}

engine::Signal<int>& RunnerPort::timeline_ended() {
    return runner_.timeline_ended;
}

engine::Signal<const std::string&>& RunnerPort::choice_selected() {
    return runner_.choice_selected;
}

// Without a box the list is empty. Otherwise its one entry points into the box, so it must not be
// used after the box is gone.
std::vector<RevealEvents> RunnerPort::text_boxes() {
    engine::DialogueTextBox* box = runner_.text_box();
    if (!box) return {};
    return {{&box->reveal_started, &box->character_revealed}};
}

}  // namespace game
