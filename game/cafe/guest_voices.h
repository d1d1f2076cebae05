#pragma once
// How the rooms have a guest speak, react or talk over its body: speech bubbles, emotes
// and the chat menu belong to the screen's UI, which the rooms only reach through these.

#include <string>
#include <string_view>

namespace engine {
class Node2D;
}

namespace game {

class CharacterBase;

class GuestVoices {
  public:
    virtual ~GuestVoices() = default;
    // A translated line in a bubble over the body; a voice id plays that guest's babble.
    virtual void say(engine::Node2D& body, std::string_view line, std::string_view voice_id) = 0;
    virtual void pop_emote(engine::Node2D& body, std::string_view emote) = 0;
};

class GuestChat {
  public:
    virtual ~GuestChat() = default;
    // The chat menu over the guest's body.
    virtual void chat(const std::string& id, CharacterBase& body) = 0;
};

}  // namespace game
