/*
 * Runs each guest's aura from seating to outcome. notify_seated() opens a visit, step_auras()
 * fills the aura frame by frame, and a full one is spent through decline(), resolve() or
 * begin_serve_resonance(), the last being settled later by on_order_served(). All three go through
 * use_sense(), which stops the aura from filling again until the next seating. A right answer
 * marks the guest as resonated, while a wrong one leaves a guard that the next seating consumes.
 * Visits, guards, resonances and last visit days are saved; the state of the current visit is not.
 */
#include "game/progress/magic_system.h"

#include "engine/io/json_util.h"
#include "game/progress/relationship_events.h"
#include "game/progress/roster_facts.h"
#include "game/progress/storybook_system.h"
#include "game/state/game_state.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace game {

namespace {

constexpr double AURA_EPSILON = 1e-9;

template <class Map>
Record to_record(const Map& map) {
    Record out = Record::object();
    for (const auto& [k, v] : map) out[k] = v;
    return out;
}

// The fallback is static so that the returned reference outlives the call. A missing or mistyped
// member thus reads as an empty object.
const Record& member(const Record& data, const char* key) {
    static const Record empty = Record::object();
    return data.is_object() && data.contains(key) && data[key].is_object() ? data[key] : empty;
}

// Entries that don't read as an integer are skipped, and the rest are clamped to the range of int.
std::map<std::string, int, std::less<>> ints_from(const Record& data, const char* key) {
    std::map<std::string, int, std::less<>> out;
    for (const auto& [k, v] : member(data, key).items()) {
        if (const auto n = engine::as_int64(v))
            out[k] = static_cast<int>(std::clamp<int64_t>(*n, INT_MIN, INT_MAX));
    }
    return out;
}

}  // namespace

void MagicSystem::start() {
    set_process(true);
    if (links_.order_served) {
        links_.order_served->connect(
            this, [this](const std::string& id, int stars) { on_order_served(id, stars); });
    }
}

MagicSenseDef MagicSystem::sense_def(std::string_view character_id) const {
    return MagicSenseDef::from_guest(links_.guests->get_character_data(character_id),
                                     aura_relationship_min);
}

std::vector<SenseChoice> MagicSystem::sense_choices(std::string_view character_id) const {
    return game::sense_choices(character_id, *links_.guests, *links_.rng);
}

// With the defaults, a guest needs 15 seatings and, unless the block sets its own unlock_at, 30
// points. A guarded visit blocks the aura entirely, not just slows it.
bool MagicSystem::eligible(const std::string& character_id) const {
    return !has_resonated(character_id) && !sensed_this_visit_.contains(character_id) &&
           !guarded_this_visit_.contains(character_id) &&
           get_visit_count(character_id) >= aura_visit_min &&
           links_.relationships->get_points(character_id) >= sense_def(character_id).unlock_at;
}

void MagicSystem::step_auras(double dt) {
    if (!links_.guests || !links_.relationships) return;
    // With the default 4 seconds the aura gains 25 a second, so a frame of 0.1 s adds 2.5. The
    // lower bound of 0.01 keeps a zero or negative duration from dividing by zero or draining the
    // aura.
    const double step = AURA_FULL / std::max(0.01, aura_fill_seconds) * dt;
    // A listener may seat or unseat guests while the glow changes.
    const std::vector<std::string> seated = links_.guests->get_seated_ids();
    for (const std::string& id : seated) {
        // Checked on every frame, also for a full aura: a crowd sets it back to 0 and filling
        // restarts once the block is gone.
        if (links_.relationships->magic_request_blocked_by_crowd(id)) {
            clear_aura(id);
            continue;
        }
        if (!eligible(id)) continue;
        double& filled = aura_[id];
        // Skipping a full aura makes aura_full fire once per filling rather than on every frame.
        if (filled >= AURA_FULL) continue;
        filled += step;
        // Steps of a fraction add up a hair short; the aura is full on the frame it should be.
        if (filled >= AURA_FULL - AURA_EPSILON) filled = AURA_FULL;
        // Must stay the last step for the guest: a listener may unseat them, which erases the map
        // entry that `filled` refers to.
        if (filled >= AURA_FULL) aura_full.emit(id);
    }
}

void MagicSystem::notify_seated(std::string_view character_id) {
    const std::string id(character_id);
    const int today = links_.state->day;
    ++visits_[id];
    const auto last = last_visit_day_.find(id);
    // Worked out before last_visit_day_ is overwritten. Last seated on day 4 and now on day 7
    // gives 3; a first seating gives -1, and a stored day later than today gives 0.
    visit_gap_[id] = last == last_visit_day_.end() ? -1 : std::max(0, today - last->second);
    last_visit_day_[id] = today;
    aura_[id] = 0.0;
    sensed_this_visit_.erase(id);
    guarded_this_visit_.erase(id);
    // Moves one guard from the saved count to this visit. A count of 1 drops to 0, so this visit
    // has no aura and the following one can fill again.
    if (auto guard = guarded_.find(id); guard != guarded_.end() && guard->second > 0) {
        --guard->second;
        guarded_this_visit_.insert(id);
    }
}

void MagicSystem::notify_unseated(std::string_view character_id) {
    const std::string id(character_id);
    // Read before the entry is erased, since aura() returns 0 afterwards. The signal goes out
    // last, when the visit's state is already gone.
    const bool was_full = aura(id) >= AURA_FULL;
    aura_.erase(id);
    sensed_this_visit_.erase(id);
    guarded_this_visit_.erase(id);
    // A serve still awaited goes without a result; its charge stays spent.
    awaiting_serve_.erase(id);
    if (was_full) aura_lost.emit(id);
}

bool MagicSystem::is_sensable(std::string_view character_id) const {
    return aura(character_id) >= AURA_FULL && !sensed_this_visit_.contains(character_id);
}

void MagicSystem::begin_sense(std::string_view character_id) {
    if (is_sensable(character_id)) sense_started.emit(std::string(character_id));
}

// Keeps the entry at 0 instead of erasing it. A partly filled aura is emptied without a signal.
void MagicSystem::clear_aura(const std::string& character_id) {
    const auto it = aura_.find(character_id);
    if (it == aura_.end()) return;
    const bool was_full = it->second >= AURA_FULL;
    it->second = 0.0;
    if (was_full) aura_lost.emit(character_id);
}

// The visit is marked before the aura is cleared, so a listener to aura_lost already finds the
// sense used.
void MagicSystem::use_sense(const std::string& character_id) {
    sensed_this_visit_.insert(character_id);
    clear_aura(character_id);
}

// Spends no charge and leaves no guard; the guest's next visit can fill an aura as usual.
void MagicSystem::decline(std::string_view character_id) {
    use_sense(std::string(character_id));
}

// The flag is set last, so anything the calls before it trigger still sees has_resonated() as
// false.
void MagicSystem::resonate(const std::string& character_id) {
    links_.relationships->notify_magic(character_id);
    links_.relationships->add_points(character_id, resonance_bonus_points);
    links_.storybook->unlock_memory(character_id, RESONANCE_MEMORY);
    resonated_[character_id] = true;
}

// The charge is spent whether the answer is right or wrong. The result is announced after points,
// memory or guard are in place, so listeners see the settled state.
void MagicSystem::resolve(std::string_view character_id, bool correct) {
    const std::string id(character_id);
    links_.state->use_magic();
    use_sense(id);
    if (correct)
        resonate(id);
    else
        guarded_[id] = 1;
    resonance_resolved.emit(id, correct);
}

void MagicSystem::begin_serve_resonance(std::string_view character_id, std::string_view item_id) {
    const std::string id(character_id);
    links_.state->use_magic();
    use_sense(id);
    // Registered before the request is emitted, so a serve made from within a listener is still
    // matched.
    awaiting_serve_.insert(id);
    serve_resonance_requested.emit(id, std::string(item_id));
}

// Whatever was served settles the wait; no further charge is spent.
void MagicSystem::on_order_served(const std::string& character_id, int stars) {
    // Serves to guests who aren't awaited are ignored. Erasing here also means a second serve
    // can't settle the same request again.
    if (awaiting_serve_.erase(character_id) == 0) return;
    // One star is enough for a resonance; zero stars count as a wrong answer and guard the next
    // visit.
    const bool correct = stars >= 1;
    if (correct)
        resonate(character_id);
    else
        guarded_[character_id] = 1;
    resonance_resolved.emit(character_id, correct);
}

int MagicSystem::get_visit_count(std::string_view character_id) const {
    const auto it = visits_.find(character_id);
    return it != visits_.end() ? it->second : 0;
}

int MagicSystem::days_since_last_visit(std::string_view character_id) const {
    const auto it = visit_gap_.find(character_id);
    return it != visit_gap_.end() ? it->second : -1;
}

double MagicSystem::aura(std::string_view character_id) const {
    const auto it = aura_.find(character_id);
    return it != aura_.end() ? it->second : 0.0;
}

bool MagicSystem::has_resonated(std::string_view character_id) const {
    const auto it = resonated_.find(character_id);
    return it != resonated_.end() && it->second;
}

bool MagicSystem::awaiting_serve(std::string_view character_id) const {
    return awaiting_serve_.contains(character_id);
}

Record MagicSystem::get_save_data() const {
    return Record{{"visits", to_record(visits_)},
                  {"guarded", to_record(guarded_)},
                  {"resonated", to_record(resonated_)},
                  {"last_visit_day", to_record(last_visit_day_)}};
}

// Replaces the whole state rather than merging, so guests absent from the data lose what they had.
// Values in "resonated" that aren't booleans are skipped.
void MagicSystem::load_data(const Record& data) {
    visits_ = ints_from(data, "visits");
    guarded_ = ints_from(data, "guarded");
    last_visit_day_ = ints_from(data, "last_visit_day");
    resonated_.clear();
    for (const auto& [k, v] : member(data, "resonated").items()) {
        if (v.is_boolean()) resonated_[k] = v.get<bool>();
    }
    // Cleared directly, so no aura_lost is emitted for auras that were full.
    aura_.clear();
    visit_gap_.clear();
    sensed_this_visit_.clear();
    guarded_this_visit_.clear();
    awaiting_serve_.clear();
}

}  // namespace game
