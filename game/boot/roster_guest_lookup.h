#pragma once
// The guests as favours and the magic sense read them, answered by the guest roster.

#include "game/progress/guest_lookup.h"

namespace game {

class CharacterManager;

class RosterGuestLookup : public GuestLookup {
  public:
    explicit RosterGuestLookup(const CharacterManager& roster) : roster_(roster) {}

    const Record& get_character_data(std::string_view character_id) const override;
    const std::vector<std::string>& get_all_character_ids() const override;
    bool can_visit(std::string_view character_id) const override;
    const std::vector<std::string>& get_seated_ids() const override;

  private:
    const CharacterManager& roster_;
};

}  // namespace game
