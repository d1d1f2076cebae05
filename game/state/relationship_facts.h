#pragma once
// What GameState reads of the relationships: a guest's points and the secret items
// unlocked so far. The relationship service holds them.

#include <string>
#include <string_view>
#include <vector>

namespace game {

class RelationshipFacts {
  public:
    virtual ~RelationshipFacts() = default;
    // 0 for a guest never met.
    virtual int get_points(std::string_view character_id) const = 0;
    // In unlock order.
    virtual const std::vector<std::string>& get_unlocked_secret_items() const = 0;
};

}  // namespace game
