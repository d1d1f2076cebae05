#pragma once
// How the main room's floor has a guest speak or react over its body: speech bubbles
// and emotes belong to the screen's UI, which the room only reaches through this.

#include <string_view>

namespace engine {
class Node2D;
}

namespace game {

class GuestVoices {
  public:
    virtual ~GuestVoices() = default;
    // A translated line in a bubble over the body; a voice id plays that guest's babble.
    virtual void say(engine::Node2D& body, std::string_view line, std::string_view voice_id) = 0;
    virtual void pop_emote(engine::Node2D& body, std::string_view emote) = 0;
};

}  // namespace game
