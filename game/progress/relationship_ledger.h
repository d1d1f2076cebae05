#pragma once
// The stores that the relationship points and the milestone requests share, per guest:
// the exact score, the milestones reached, the requests completed and the counters of
// counted requests, with the rule that both halves read from them: the active
// threshold, one below which a gain stops.

#include "game/state/item_catalogue_record.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int RELATIONSHIP_MAX = 100;
// Every walk over the milestones goes in this order.
inline constexpr std::array<int, 10> MILESTONES = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

// The milestone record of the guest data at that threshold; null when it has none.
const Record* milestone_record(const Record& character, int threshold);

class RelationshipLedger {
  public:
    // The exact score; 0 for a guest never scored.
    double score(std::string_view character_id) const;
    // The score floored, as everything outside reads it.
    int points(std::string_view character_id) const;
    bool has_score(std::string_view character_id) const;
    void set_score(std::string_view character_id, double score);

    // The first milestone above `points` whose request is open; none when every
    // higher request is done.
    std::optional<int> active_threshold(std::string_view character_id, int points) const;
    std::optional<int> active_threshold(std::string_view character_id) const {
        return active_threshold(character_id, this->points(character_id));
    }
    // One below the active threshold, or the maximum when there is none.
    int cap(std::string_view character_id) const;

    bool is_reached(std::string_view character_id, int threshold) const;
    void mark_reached(std::string_view character_id, int threshold);
    // 0 when none was reached.
    int highest_reached(std::string_view character_id) const;

    bool is_completed(std::string_view character_id, int threshold) const;
    // Records the request once.
    void complete(std::string_view character_id, int threshold);

    // 0 when there is none.
    int counter(std::string_view character_id, int threshold) const;
    void set_counter(std::string_view character_id, int threshold, int count);
    void clear_counter(std::string_view character_id, int threshold);

    // Save parts: guest id to real score, to lists of thresholds, to counters under
    // their threshold as decimal text.
    Record save_points() const;
    Record save_reached() const;
    Record save_completed() const;
    Record save_counters() const;
    // Reals become whole numbers, and a threshold listed twice is kept once.
    void load(const Record& points, const Record& reached, const Record& completed,
              const Record& counters);

  private:
    using Thresholds = std::map<std::string, std::vector<int>, std::less<>>;
    static bool listed(const Thresholds& lists, std::string_view character_id, int threshold);
    static void add_once(Thresholds& lists, std::string_view character_id, int threshold);
    static Record save_lists(const Thresholds& lists);
    static Thresholds load_lists(const Record& stored);

    std::map<std::string, double, std::less<>> scores_;
    Thresholds reached_;
    Thresholds completed_;
    std::map<std::string, std::map<std::string, int>, std::less<>> counters_;
};

}  // namespace game
