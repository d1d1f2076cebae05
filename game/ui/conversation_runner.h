#pragma once
// What the dialogue box needs of the timeline runner: starting timeline text, the
// runner's events, its character registry and the reveal events of its text boxes.
// The engine's DialogueRunner serves it on screen; tests hand in a recording runner.

#include "engine/core/signal.h"
#include "engine/dialogue/character_registry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DialogueRunner;
}

namespace game {

struct RevealEvents {
    engine::Signal<>* started = nullptr;
    engine::Signal<char32_t>* revealed = nullptr;
};

class ConversationRunner {
  public:
    virtual ~ConversationRunner() = default;

    // The timeline's ticket (from 1), or 0 when the text does not parse and nothing plays.
    virtual int start(std::string_view text, std::string_view source) = 0;
    virtual engine::CharacterRegistry& characters() = 0;
    virtual engine::Signal<int>& timeline_started() = 0;
    virtual engine::Signal<int>& timeline_ended() = 0;
    // The choice's text exactly as written after "- ", before its body runs.
    virtual engine::Signal<const std::string&>& choice_selected() = 0;
    virtual std::vector<RevealEvents> text_boxes() = 0;
};

class RunnerPort : public ConversationRunner {
  public:
    explicit RunnerPort(engine::DialogueRunner& runner) : runner_(runner) {}

    int start(std::string_view text, std::string_view source) override;
    engine::CharacterRegistry& characters() override;
    engine::Signal<int>& timeline_started() override;
    engine::Signal<int>& timeline_ended() override;
    engine::Signal<const std::string&>& choice_selected() override;
    std::vector<RevealEvents> text_boxes() override;

  private:
    engine::DialogueRunner& runner_;
};

}  // namespace game
