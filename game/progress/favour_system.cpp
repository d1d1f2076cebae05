/*
 * Runs a favour from daily offer to hand-in or expiry. pending_offer draws at most one offer per
 * guest and day into offers_, accept turns it into an entry of active_, and complete or
 * expire_stale removes it. Readiness is worked out live by is_ready, while the ready flag only
 * remembers what refresh_readiness last saw, so that favour_ready fires on the change. start has
 * to be called for conversations to be counted.
 */
#include "game/progress/favour_system.h"

#include "engine/core/rng.h"
#include "game/progress/character_favour.h"
#include "game/progress/relationship_events.h"
#include "game/progress/roster_facts.h"
#include "game/state/game_state.h"

#include <algorithm>

namespace game {

void FavourSystem::start() {
    links_.relationships->conversation_logged().connect(
        this, [this](const std::string& id) { on_conversation_logged(id); });
    // The decor signal is optional; without it a placed piece is noticed at the next refresh from
    // elsewhere, such as get_active.
    if (links_.decor_placed) {
        links_.decor_placed->connect(
            this, [this](const std::string&, const std::string&) { refresh_readiness(); });
    }
}

FavourReward FavourSystem::reward_for(std::string_view kind) {
    for (const FavourKindReward& r : REWARDS) {
        if (r.kind == kind) return r.reward;
    }
    return {};
}

// The iterator is good only until active_ next grows or shrinks.
std::vector<FavourRecord>::iterator FavourSystem::find_active(std::string_view character_id) {
    return std::find_if(active_.begin(), active_.end(),
                        [&](const FavourRecord& f) { return f.character_id == character_id; });
}

FavourRecord FavourSystem::favour_for(std::string_view character_id) const {
    for (const FavourRecord& f : active_) {
        if (f.character_id == character_id) return f;
    }
    return {};
}

FavourOffer FavourSystem::pending_offer(std::string_view character_id) {
    // These checks come before the draw, so a guest turned away here uses up neither a random
    // number nor the day's offer.
    if (links_.relationships->get_points(character_id) < MIN_RELATIONSHIP ||
        find_active(character_id) != active_.end() ||
        static_cast<int>(active_.size()) >= MAX_ACTIVE)
        return {};
    const int today = links_.state->day;
    auto stored = offers_.find(character_id);
    if (stored == offers_.end())
        stored = offers_.emplace(std::string(character_id), DailyOffer{}).first;
    // Drawn once a day and stored even when it is empty, so asking again does not roll again.
    if (stored->second.day != today) {
        FavourOffer offer;
        if (links_.rng->randf() < FAVOUR_CHANCE) {
            offer = CharacterFavour(*links_.state, *links_.guests, *links_.relationships)
                        .build(character_id, *links_.rng);
        }
        stored->second = {today, offer};
    }
    return stored->second.offer;
}

FavourRecord FavourSystem::accept(std::string_view character_id) {
    // Goes through pending_offer so that the player gets the very offer shown today, under the
    // same limits.
    const FavourOffer offer = pending_offer(character_id);
    if (offer.empty()) return {};
    const int today = links_.state->day;
    FavourRecord favour;
    // Copies only the offer part (kind, target and count) into the new record.
    static_cast<FavourOffer&>(favour) = offer;
    favour.character_id = std::string(character_id);
    favour.asked_day = today;
    favour.expires_day = today + FAVOUR_DAYS;
    active_.push_back(favour);
    // No second favour from the guest today.
    offers_[std::string(character_id)] = {today, {}};
    favour_accepted.emit(favour.character_id);
    // The favour may be met already, for instance when the pantry holds the ingredient; listeners
    // then hear of the acceptance first and the readiness second.
    refresh_readiness();
    // Looked up again because the refresh may have set ready on the stored entry, which the local
    // copy lacks.
    return favour_for(character_id);
}

bool FavourSystem::is_ready(const FavourRecord& favour) const {
    if (favour.kind == CharacterFavour::KIND_BRING)
        return links_.state->inventory.get(favour.target) >= favour.count;
    if (favour.kind == CharacterFavour::KIND_PLACE)
        return links_.is_item_placed && links_.is_item_placed(favour.target);
    if (favour.kind == CharacterFavour::KIND_TALK) return favour.progress >= 1;
    return false;
}

bool FavourSystem::has_ready_favour(std::string_view character_id) const {
    for (const FavourRecord& f : active_) {
        // Works readiness out afresh instead of trusting the flag, and announces nothing.
        if (f.character_id == character_id) return is_ready(f);
    }
    return false;
}

// Announced once per turn to ready; a favour that falls back can be announced again.
void FavourSystem::refresh_readiness() {
    // Ids are collected first and announced after the loop, since a listener that accepts or
    // completes a favour would change active_ during the walk.
    std::vector<std::string> became_ready;
    for (FavourRecord& f : active_) {
        const bool ready = is_ready(f);
        if (ready && !f.ready) became_ready.push_back(f.character_id);
        f.ready = ready;
    }
    for (const std::string& id : became_ready) favour_ready.emit(id);
}

// Only a counted conversation reaches here: the first of the day with the target.
void FavourSystem::on_conversation_logged(const std::string& character_id) {
    for (FavourRecord& f : active_) {
        if (f.kind == CharacterFavour::KIND_TALK && f.target == character_id) f.progress = 1;
    }
    refresh_readiness();
}

std::optional<FavourReward> FavourSystem::complete(std::string_view character_id) {
    const auto it = find_active(character_id);
    // Nothing is taken or paid when there is no such favour or it is not met now.
    if (it == active_.end() || !is_ready(*it)) return std::nullopt;
    // A copy, because erasing the entry leaves the iterator invalid.
    const FavourRecord favour = *it;
    // Gone before the reward is paid, so a listener of the points cannot hand it in twice.
    active_.erase(it);
    // Only a bring favour uses something up; a placed piece stays where it is.
    if (favour.kind == CharacterFavour::KIND_BRING) {
        CountMap& pantry = links_.state->inventory;
        pantry.set(favour.target, std::max(0, pantry.get(favour.target) - favour.count));
    }
    const FavourReward reward = reward_for(favour.kind);
    links_.state->add_gold(reward.gold);
    links_.relationships->add_points(favour.character_id, reward.points);
    // Sent last, when the gold and points have been handed over.
    favour_completed.emit(favour.character_id, reward.gold, reward.points);
    return reward;
}

void FavourSystem::expire_stale() {
    const int today = links_.state->day;
    std::vector<std::string> expired;
    std::erase_if(active_, [&](const FavourRecord& f) {
        // The last day still counts: with expires_day 8 the favour stays through day 8, when
        // days_left gives 0, and goes on day 9.
        if (f.expires_day >= today) return false;
        expired.push_back(f.character_id);
        return true;
    });
    // Announced after the removal, so listeners find the expired favours gone.
    for (const std::string& id : expired) favour_expired.emit(id);
    refresh_readiness();
}

const std::vector<FavourRecord>& FavourSystem::get_active() {
    // Reading the list can therefore emit favour_ready, so a listener of that signal that calls
    // this re-enters the refresh. The result refers to the live list, not a snapshot.
    refresh_readiness();
    return active_;
}

int FavourSystem::days_left(const FavourRecord& favour) const {
    return std::max(0, favour.expires_day - links_.state->day);
}

Record FavourSystem::get_save_data() const {
    Record active = Record::array();
    for (const FavourRecord& f : active_) active.push_back(f.to_json());
    // Only accepted favours are kept; the day's offers are left out.
    return Record{{"active", active}};
}

void FavourSystem::load_data(const Record& data) {
    // Cleared before the data is checked, so missing or malformed data leaves no favours rather
    // than the previous ones.
    active_.clear();
    offers_.clear();
    if (!data.is_object() || !data.contains("active") || !data["active"].is_array()) return;
    for (const Record& stored : data["active"]) {
        if (!stored.is_object()) continue;
        FavourRecord f = FavourRecord::from_json(stored);
        // A skin is worn by a room rather than placed, so such a favour could never be met.
        if (f.kind == CharacterFavour::KIND_PLACE &&
            !links_.state->get_skin_layer(f.target).empty())
            continue;
        // Entries go in with their stored ready flag, and no signal is sent while loading.
        active_.push_back(std::move(f));
    }
}

}  // namespace game
