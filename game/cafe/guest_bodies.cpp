/*
 * Keeps two lists of bodies by guest id: those that answer to their id, and those walking out. A
 * body enters the first list in `make`, and either leaves it through `release` or moves to the
 * second through `walk_out`, where it waits for `free_gone`.
 */
#include "game/cafe/guest_bodies.h"

#include "game/characters/character_base.h"
#include "game/state/game_state.h"
#include "game/state/services.h"
#include "game/world/item_art.h"

#include <memory>
#include <utility>

namespace game {

CharacterBase* GuestBodies::find(const std::string& id) const {
    const auto it = shown_.find(id);
    return it == shown_.end() ? nullptr : it->second;
}

CharacterBase& GuestBodies::make(const std::string& id, const Record& data, engine::Vec2 at,
                                 engine::Node& parent, Services& services, ItemArt* art,
                                 FootAnchors& anchors) {
    // A repeated call hands back the standing body as it is; the new record, position and parent
    // are ignored.
    if (CharacterBase* shown = find(id)) return *shown;
    std::unique_ptr<CharacterBase> made = CharacterBase::from_scene(art);
    made->setup(data,
                BodySetup{services.rng(), services.game_state().customer_patience_multiplier(),
                          art ? art->textures() : nullptr, &anchors});
    made->set_name(id);
    made->set_position(at);
    // The parent takes ownership here, so the map keeps a plain pointer.
    auto* body = static_cast<CharacterBase*>(parent.add_child(std::move(made)));
    shown_[id] = body;
    return *body;
}

CharacterBase* GuestBodies::release(const std::string& id) {
    CharacterBase* body = find(id);
    shown_.erase(id);
    return body;
}

CharacterBase* GuestBodies::walk_out(const std::string& id, engine::Vec2 exit) {
    CharacterBase* body = release(id);
    if (!body) return nullptr;
    // The counter is shared by all ids, so names stay distinct: "ann" leaving first becomes
    // "ann_leaving_1", and leaving again "ann_leaving_2".
    body->set_name(id + "_leaving_" + std::to_string(++walked_out_));
    gone_.emplace(id, body);
    body->walk_to_exit(exit);
    return body;
}

void GuestBodies::free_gone(const std::string& id) {
    const auto it = gone_.find(id);
    if (it == gone_.end()) return;
    it->second->queue_free();
    gone_.erase(it);
}

}  // namespace game
