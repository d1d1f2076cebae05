/*
 * Applies game events to each guest's active request. Every call looks up the active threshold in
 * the ledger and parses its condition again from the guest data, so the engine caches nothing. A
 * matching event raises the counter or completes the request, while a failing one may clear a
 * streak. Progress goes out through the signal after the ledger is updated.
 */
#include "game/progress/request_engine.h"

#include "engine/io/json_util.h"

namespace game {

const Record* RequestEngine::active_milestone(std::string_view character_id) const {
    const std::optional<int> threshold = ledger_.active_threshold(character_id);
    return threshold ? milestone_record(world_.character_data(character_id), *threshold) : nullptr;
}

std::optional<RequestEngine::Active> RequestEngine::active(std::string_view character_id) const {
    const std::optional<int> threshold = ledger_.active_threshold(character_id);
    if (!threshold) return std::nullopt;
    const Record* milestone = milestone_record(world_.character_data(character_id), *threshold);
    const Record* condition =
        milestone != nullptr ? engine::find_member(*milestone, "request_condition") : nullptr;
    // The condition is held by value, so it stays usable while the ledger changes. A milestone
    // lacking a request_condition is parsed from an empty object and also reads as "locked".
    return Active{*threshold,
                  RequestCondition::from_json(condition ? *condition : Record::object())};
}

void RequestEngine::handle(std::string_view character_id, const RequestEvent& event) {
    const std::optional<Active> request = active(character_id);
    if (!request) return;
    const RequestCondition& condition = request->condition;
    const int threshold = request->threshold;
    const std::string id(character_id);
    if (!request_holds(condition, event, character_id, world_)) {
        const std::string_view breaks = condition.break_event();
        // Only a failing event of the break kind resets the streak: a magic event leaves a serve
        // streak alone. The counter test avoids announcing 0 again when nothing was counted.
        if (condition.streak && !breaks.empty() && event.event == breaks &&
            ledger_.counter(character_id, threshold) > 0) {
            // Cleared before the signal, so a listener that asks for the progress already sees 0.
            ledger_.clear_counter(character_id, threshold);
            request_progressed_.emit(id, threshold, 0, condition.count);
        }
        return;
    }
    if (condition.count <= 1) {
        ledger_.complete(character_id, threshold);
        return;
    }
    const int done = ledger_.counter(character_id, threshold) + 1;
    ledger_.set_counter(character_id, threshold, done);
    // With a count of 3, the first two matches announce 1 and 2, and the third stores 3 and
    // completes without a progress signal. Using >= also completes a request whose stored counter
    // is already past the count.
    if (done >= condition.count)
        ledger_.complete(character_id, threshold);
    else
        request_progressed_.emit(id, threshold, done, condition.count);
}

void RequestEngine::handle_everyone(const RequestEvent& event) {
    // Listeners run inside the walk; a copy keeps it whole whatever they do.
    const std::vector<std::string> ids = world_.character_ids();
    for (const std::string& id : ids) handle(id, event);
}

void RequestEngine::reset_active_request(std::string_view character_id) {
    const std::optional<Active> request = active(character_id);
    // Leaves early when nothing has been counted, so repeated resets stay silent.
    if (!request || ledger_.counter(character_id, request->threshold) <= 0) return;
    ledger_.clear_counter(character_id, request->threshold);
    request_progressed_.emit(std::string(character_id), request->threshold, 0,
                             request->condition.count);
}

Record RequestEngine::get_active_questions(std::string_view character_id) const {
    const std::optional<Active> request = active(character_id);
    if (!request || request->condition.type != "questions") return Record::array();
    return request->condition.questions;
}

bool RequestEngine::questions_per_visit(std::string_view character_id) const {
    const std::optional<Active> request = active(character_id);
    return request && request->condition.type == "questions" && request->condition.per_visit;
}

int RequestEngine::get_question_progress(std::string_view character_id) const {
    const std::optional<Active> request = active(character_id);
    // Reads the counter of whatever request is active, without checking that its type is
    // "questions".
    return request ? ledger_.counter(character_id, request->threshold) : 0;
}

bool RequestEngine::is_weather_request_active(std::string_view weather) const {
    // Parses one condition per guest with an active request until one matches, so the cost grows
    // with the roster.
    for (const std::string& id : world_.character_ids()) {
        const std::optional<Active> request = active(id);
        if (!request) continue;
        const RequestCondition& c = request->condition;
        if ((c.type == "serve_on_weather" || c.type == "serve_item_on_weather") &&
            c.weather == weather)
            return true;
    }
    return false;
}

bool RequestEngine::magic_request_blocked_by_crowd(std::string_view character_id) const {
    const std::optional<Active> request = active(character_id);
    if (!request || request->condition.type != "magic" || !request->condition.has_crowd_bounds())
        return false;
    // True only when the bounds alone stand in the way; too few guests block it as well as too
    // many.
    return !request->condition.crowd_allows(world_.others_seated(character_id));
}

}  // namespace game
