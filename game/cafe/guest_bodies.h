#pragma once
// The guests' bodies a room shows, by guest id, and the ones walking out under a retired
// name until their walk ends. The room's scene owns the bodies; this only points at them.

#include "engine/core/math.h"
#include "game/state/item_catalogue_record.h"

#include <map>
#include <string>

namespace engine {
class Node;
}  // namespace engine

namespace game {

class CharacterBase;
class FootAnchors;
class ItemArt;
class Services;

class GuestBodies {
  public:
    CharacterBase* find(const std::string& id) const;
    bool contains(const std::string& id) const { return shown_.contains(id); }
    const std::map<std::string, CharacterBase*>& shown() const { return shown_; }

    // A body for `id` standing at `at`, made from the guest's record and added to `parent`;
    // the one already shown when there is one.
    CharacterBase& make(const std::string& id, const Record& data, engine::Vec2 at,
                        engine::Node& parent, Services& services, ItemArt* art,
                        FootAnchors& anchors);
    // Forgets the body without freeing it; null when none is shown.
    CharacterBase* release(const std::string& id);
    // The body stops answering to `id` and walks to `exit`; it is kept until `free_gone`,
    // so a guest coming back meanwhile gets a body of its own.
    CharacterBase* walk_out(const std::string& id, engine::Vec2 exit);
    // Frees the first body that walked out as `id`.
    void free_gone(const std::string& id);

  private:
    std::map<std::string, CharacterBase*> shown_;
    std::multimap<std::string, CharacterBase*> gone_;
    int walked_out_ = 0;
};

}  // namespace game
