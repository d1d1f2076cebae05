#pragma once
// The milestone requests: each event about a guest is tested against the request of
// its active threshold only; a counted request keeps its counter in the ledger, a
// streak breaks on a failing event of its kind, and a completed request lifts the cap
// so that the next gain can cross the milestone. Completion announces nothing.

#include "engine/core/signal.h"
#include "game/progress/relationship_ledger.h"
#include "game/progress/request_condition.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

class RequestEngine {
  public:
    // (character_id, threshold, done, required).
    using ProgressSignal = engine::Signal<const std::string&, int, int, int>;

    RequestEngine(RelationshipLedger& ledger, const RequestWorld& world,
                  ProgressSignal& request_progressed)
        : ledger_(ledger), world_(world), request_progressed_(request_progressed) {}

    void handle(std::string_view character_id, const RequestEvent& event);
    // Every guest of the guest data, seated or not, locked batches too.
    void handle_everyone(const RequestEvent& event);
    // Clears the active request's counter, announcing 0 when there was one.
    void reset_active_request(std::string_view character_id);

    // The guest data's milestone at the active threshold; null when there is none.
    const Record* active_milestone(std::string_view character_id) const;
    Record get_active_questions(std::string_view character_id) const;
    bool questions_per_visit(std::string_view character_id) const;
    int get_question_progress(std::string_view character_id) const;
    bool is_weather_request_active(std::string_view weather) const;
    bool magic_request_blocked_by_crowd(std::string_view character_id) const;

  private:
    struct Active {
        int threshold = 0;
        RequestCondition condition;
    };
    // The active threshold and its condition; a threshold without a record reads as "locked".
    std::optional<Active> active(std::string_view character_id) const;

    RelationshipLedger& ledger_;
    const RequestWorld& world_;
    ProgressSignal& request_progressed_;
};

}  // namespace game
