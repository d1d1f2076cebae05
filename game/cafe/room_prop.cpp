/*
 * Keeps a room's props in registration order and routes a press to one of them. Each entry pairs a
 * raw pointer with a weak life token, so lookups skip a freed prop without touching it.
 */
#include "game/cafe/room_prop.h"

#include "engine/core/node.h"

#include <algorithm>

namespace game {

void RoomProps::add(RoomProp& prop, const engine::Trackable& life) {
    // Adding again leaves one entry, moved to the end of the order.
    remove(prop);
    entries_.push_back({&prop, life.life_token()});
}

void RoomProps::remove(const RoomProp& prop) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.prop == &prop; });
}

std::vector<RoomProps::Entry> RoomProps::live() const {
    std::vector<Entry> alive;
    for (const Entry& entry : entries_)
        if (!entry.life.expired()) alive.push_back(entry);
    return alive;
}

RoomProp* RoomProps::at(engine::Vec2 world_point) const {
    for (const Entry& entry : live())
        if (entry.prop->covers_press(world_point)) return entry.prop;
    return nullptr;
}

bool RoomProps::press(engine::Vec2 world_point) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.life.expired(); });
    // A copy: a prop may add or remove props while it acts.
    const std::vector<Entry> props = live();
    // Chosen before any prop acts, so what a handler changes cannot redirect this press.
    RoomProp* taker = at(world_point);
    for (const Entry& entry : props) {
        // Checked again here because an earlier prop's handler may have freed this one since the
        // copy was made.
        if (entry.life.expired()) continue;
        if (entry.prop == taker) {
            entry.prop->take_press(world_point);
        } else {
            entry.prop->press_elsewhere();
        }
    }
    return taker != nullptr;
}

size_t RoomProps::size() const {
    return live().size();
}

RoomProps* RoomProps::above(const engine::Node& node) {
    for (engine::Node* holder = node.get_parent(); holder; holder = holder->get_parent())
        if (auto* room = dynamic_cast<PropRoom*>(holder)) return &room->props();
    return nullptr;
}

}  // namespace game
