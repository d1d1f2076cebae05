#include "game/progress/relationship_system.h"

#include "engine/io/json_util.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <algorithm>
#include <cmath>

namespace game {

int RelationshipSystem::get_points(std::string_view character_id) const {
    const auto it = points_.find(character_id);
    return it != points_.end() ? static_cast<int>(std::floor(it->second)) : 0;
}

void RelationshipSystem::add_points(std::string_view character_id, int amount) {
    if (character_id.empty() || amount <= 0) return;
    double& points = points_[std::string(character_id)];
    points = std::min<double>(RELATIONSHIP_MAX, points + amount * relationship_gain_multiplier);
}

void RelationshipSystem::subtract_points(std::string_view character_id, int amount) {
    const auto it = points_.find(character_id);
    if (it == points_.end() || amount <= 0) return;
    it->second = std::max<double>(highest_milestone(character_id),
                                  it->second - amount * relationship_gain_multiplier);
}

int RelationshipSystem::highest_milestone(std::string_view character_id) const {
    int highest = 0;
    const auto it = milestones_.find(character_id);
    if (it == milestones_.end() || !it->is_array()) return highest;
    for (const Record& threshold : *it) highest = std::max(highest, threshold.get<int>());
    return highest;
}

namespace {

// Guest id to a list of whole thresholds, each once; anything else is dropped.
Record threshold_lists(const Record& stored) {
    Record out = Record::object();
    if (!stored.is_object()) return out;
    for (const auto& [id, list] : stored.items()) {
        Record thresholds = Record::array();
        if (list.is_array()) {
            for (const Record& value : list) {
                const auto v = engine::as_double(value);
                if (!v || !(std::fabs(*v) < 1e9)) continue;
                const int threshold = static_cast<int>(*v);
                if (std::find(thresholds.begin(), thresholds.end(), threshold) == thresholds.end())
                    thresholds.push_back(threshold);
            }
        }
        out[id] = std::move(thresholds);
    }
    return out;
}

}  // namespace

Record RelationshipSystem::get_active_milestone(std::string_view) const {
    return Record::object();
}

void RelationshipSystem::notify_serve(std::string_view, std::string_view, int, bool) {}

void RelationshipSystem::notify_order_taken(std::string_view, bool) {}

void RelationshipSystem::notify_conversation(std::string_view character_id) {
    if (character_id.empty() || has_conversed_today(character_id)) return;
    last_conversation_[std::string(character_id)] = services().game_state().day;
    add_points(character_id, conversation_points);
    conversation_logged.emit(std::string(character_id));
}

bool RelationshipSystem::has_conversed_today(std::string_view character_id) const {
    const auto it = last_conversation_.find(character_id);
    return it != last_conversation_.end() && it->second == services().game_state().day;
}

void RelationshipSystem::notify_decor_placed(std::string_view) {}

void RelationshipSystem::notify_planted(std::string_view) {}

bool RelationshipSystem::is_weather_request_active(std::string_view) const {
    return false;
}

bool RelationshipSystem::is_secret_item_unlocked(std::string_view item_id) const {
    return std::find(secret_items_.begin(), secret_items_.end(), item_id) != secret_items_.end();
}

std::string RelationshipSystem::newest_available_secret_item() const {
    const GameState& state = services().game_state();
    for (auto it = secret_items_.rbegin(); it != secret_items_.rend(); ++it) {
        const Record item = state.get_secret_menu_item_by_id(*it);
        if (!item.empty() && state.can_make_item(item)) return *it;
    }
    return {};
}

std::vector<DeliveredGift> RelationshipSystem::process_due_gifts() {
    return {};
}

const std::vector<std::string>& RelationshipSystem::get_unlocked_secret_items() const {
    return secret_items_;
}

bool RelationshipSystem::is_milestone_unlocked(std::string_view, int) const {
    return false;
}
void RelationshipSystem::complete_request(std::string_view, int) {}
bool RelationshipSystem::is_request_completed(std::string_view, int) const {
    return false;
}
int RelationshipSystem::get_request_progress(std::string_view, int) const {
    return 0;
}
void RelationshipSystem::unlock_secret_item(std::string_view item_id) {
    if (!item_id.empty() && !is_secret_item_unlocked(item_id)) secret_items_.emplace_back(item_id);
}
void RelationshipSystem::try_conversation_gift(std::string_view) {}
std::string RelationshipSystem::grant_conversation_gift(std::string_view) {
    return {};
}
bool RelationshipSystem::is_gift_pending(std::string_view, int) const {
    return false;
}
void RelationshipSystem::notify_magic(std::string_view) {}
void RelationshipSystem::notify_dialogue(std::string_view) {}
void RelationshipSystem::notify_questions(std::string_view) {}
Record RelationshipSystem::get_active_questions(std::string_view) const {
    return Record::array();
}
bool RelationshipSystem::questions_per_visit(std::string_view) const {
    return false;
}
int RelationshipSystem::get_question_progress(std::string_view) const {
    return 0;
}
void RelationshipSystem::reset_active_request(std::string_view) {}
bool RelationshipSystem::magic_request_blocked_by_crowd(std::string_view) const {
    return false;
}
Record RelationshipSystem::get_save_milestones() const {
    return milestones_;
}
Record RelationshipSystem::get_save_completed_requests() const {
    return completed_;
}
Record RelationshipSystem::get_save_request_progress() const {
    return request_progress_;
}
Record RelationshipSystem::get_save_decor_likes() const {
    return decor_likes_;
}
Record RelationshipSystem::get_save_pending_gifts() const {
    Record out = Record::array();
    for (const PendingGift& gift : pending_gifts_) out.push_back(gift.to_json());
    return out;
}

Record RelationshipSystem::get_save_points() const {
    Record out = Record::object();
    for (const auto& [id, points] : points_) out[id] = points;
    return out;
}

Record RelationshipSystem::get_save_secret_items() const {
    Record out = Record::array();
    for (const std::string& id : secret_items_) out.push_back(id);
    return out;
}

Record RelationshipSystem::get_save_last_conversation() const {
    Record out = Record::object();
    for (const auto& [id, day] : last_conversation_) out[id] = day;
    return out;
}

void RelationshipSystem::load_data(const Record& points, const Record& milestones,
                                   const Record& completed, const Record& secret_items,
                                   const Record& request_progress, const Record& decor_likes,
                                   const Record& last_conversation, const Record& pending_gifts) {
    points_.clear();
    if (points.is_object()) {
        for (const auto& [id, value] : points.items()) {
            if (const auto v = engine::as_double(value)) points_[id] = *v;
        }
    }
    last_conversation_.clear();
    if (last_conversation.is_object()) {
        for (const auto& [id, value] : last_conversation.items()) {
            if (const auto v = engine::as_int64(value))
                last_conversation_[id] = static_cast<int>(*v);
        }
    }
    secret_items_.clear();
    for (const std::string& id : record_texts(Record{{"list", secret_items}}, "list")) {
        if (!is_secret_item_unlocked(id)) secret_items_.push_back(id);
    }
    milestones_ = threshold_lists(milestones);
    completed_ = threshold_lists(completed);
    request_progress_ = request_progress.is_object() ? request_progress : Record::object();
    decor_likes_ = decor_likes.is_array() ? decor_likes : Record::array();
    pending_gifts_.clear();
    if (pending_gifts.is_array()) {
        for (const Record& gift : pending_gifts)
            pending_gifts_.push_back(PendingGift::from_json(gift));
    }
}

}  // namespace game
