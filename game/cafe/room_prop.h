#pragma once
// A piece standing in a room that takes presses before the room itself: the terrace's
// bar counter, the nook's bookshelf. A prop registers with the room it stands in; the
// room asks its props in registration order before its own pieces, its guests and the
// avatar's walk, and only for the left presses its ordinary clicks read (no panel open,
// neither edit nor photo mode, not through a chat bubble).

#include "engine/core/math.h"

#include <memory>
#include <vector>

namespace engine {
class Node;
class Trackable;
}  // namespace engine

namespace game {

class RoomProp {
  public:
    virtual ~RoomProp() = default;
    // Whether a press at the world point lands on the prop.
    virtual bool covers_press(engine::Vec2 world_point) const = 0;
    // The press is the prop's: neither the room nor the avatar acts on it.
    virtual void take_press(engine::Vec2 world_point) = 0;
    // A left press the room read that went elsewhere (another prop, the room, the floor).
    virtual void press_elsewhere() {}
};

class RoomProps {
  public:
    // Kept until removed or until `life`, the node the prop lives in, is freed.
    void add(RoomProp& prop, const engine::Trackable& life);
    template <class T>
    void add(T& node_prop) {
        add(static_cast<RoomProp&>(node_prop), static_cast<const engine::Trackable&>(node_prop));
    }
    void remove(const RoomProp& prop);

    // The first prop in registration order that covers the point; null for none.
    RoomProp* at(engine::Vec2 world_point) const;
    // Hands the press to the first prop covering it and tells every other prop; true
    // when a prop took it.
    bool press(engine::Vec2 world_point);
    size_t size() const;

    // The registry of the nearest room above the node; null outside a room.
    static RoomProps* above(const engine::Node& node);

  private:
    struct Entry {
        RoomProp* prop = nullptr;
        std::weak_ptr<void> life;
    };
    std::vector<Entry> live() const;

    std::vector<Entry> entries_;
};

// A room that keeps props.
class PropRoom {
  public:
    virtual ~PropRoom() = default;
    virtual RoomProps& props() = 0;
};

}  // namespace game
