#pragma once
// What the day loop asks of the guests: who may come today and how likely each is,
// who is present and how comfortable, and their seating. RosterDayGuests answers it
// from the roster, the calendar, the relationships and the magic sense; a test of the
// loop hands it a stand-in.

#include <string>
#include <string_view>
#include <vector>

namespace game {

class DayGuests {
  public:
    virtual ~DayGuests() = default;
    // Guests of open batches whose decor gate is open, in roster order.
    virtual std::vector<std::string> eligible_ids() const = 0;
    // Guests present in any room, in seating order.
    virtual const std::vector<std::string>& seated_ids() const = 0;
    // The guest's season and weather allow it today.
    virtual bool fits_today(std::string_view character_id) const = 0;
    virtual double weight(std::string_view character_id) const = 0;
    virtual bool is_shy_observer(std::string_view character_id) const = 0;
    virtual int relationship_points(std::string_view character_id) const = 0;
    // 0 for a guest that is not present.
    virtual double comfort(std::string_view character_id) const = 0;
    virtual void seat(std::string_view character_id) = 0;
    virtual void unseat(std::string_view character_id) = 0;
};

}  // namespace game
