#pragma once
// The day loop's guests as the services know them: the roster's records, weights,
// presence and comfort, the calendar's season and weather, the relationship points,
// and the magic sense told of every guest who sits down or leaves.

#include "game/day/day_guests.h"

namespace game {

class CharacterManager;
class MagicSystem;
class RelationshipSystem;
class SeasonSystem;

class RosterDayGuests : public DayGuests {
  public:
    RosterDayGuests(CharacterManager& roster, const SeasonSystem& seasons,
                    const RelationshipSystem& relationships, MagicSystem& magic)
        : roster_(roster), seasons_(seasons), relationships_(relationships), magic_(magic) {}

    std::vector<std::string> eligible_ids() const override;
    const std::vector<std::string>& seated_ids() const override;
    bool fits_today(std::string_view character_id) const override;
    double weight(std::string_view character_id) const override;
    bool is_shy_observer(std::string_view character_id) const override;
    int relationship_points(std::string_view character_id) const override;
    double comfort(std::string_view character_id) const override;
    void seat(std::string_view character_id) override;
    void unseat(std::string_view character_id) override;

  private:
    CharacterManager& roster_;
    const SeasonSystem& seasons_;
    const RelationshipSystem& relationships_;
    MagicSystem& magic_;
};

}  // namespace game
