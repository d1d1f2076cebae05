#pragma once
// What holds the avatar and takes some presses on the world for itself, as a room takes
// those on its doors and signs. Presses reach the avatar before the rooms it stands in
// (the deepest node hears them first), so it asks them and leaves the claimed ones.

namespace engine {
struct InputEvent;
}

namespace game {

class PressClaim {
  public:
    virtual ~PressClaim() = default;
    virtual bool claims_press(const engine::InputEvent& event) const = 0;
};

}  // namespace game
