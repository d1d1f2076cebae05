/*
 * Holds the day's quests and moves them as work in the café is announced. start reads the quest
 * book and connects the handlers, so the links must be set before it. roll_daily draws from the
 * book, signal handlers and notify calls end in advance, and claim pays a complete quest into
 * GameState. The rolled day is saved with the quests, so a loaded game keeps its draw for that
 * day.
 */
#include "game/progress/quest_system.h"

#include "engine/core/log.h"
#include "engine/io/content.h"
#include "engine/io/json_util.h"
#include "game/progress/quest_types.h"
#include "game/progress/relationship_events.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/text_fill.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace game {

namespace {

constexpr const char* LOG = "QuestSystem";

}  // namespace

void QuestSystem::start() {
    read_book();
    hear_work();
}

void QuestSystem::read_book() {
    const engine::Content* content = links_.content;
    // Without content the book stays as it is, including one given through set_book.
    if (content == nullptr) return;
    const std::optional<std::string> text =
        content->exists(QUESTS_FILE) ? content->read_text(QUESTS_FILE) : std::nullopt;
    if (!text) {
        engine::log_error(LOG, std::string("failed to open ") + QUESTS_FILE);
        return;
    }
    const std::optional<Record> data = engine::parse_ordered_json(*text);
    if (!data || !data->is_object()) {
        engine::log_error(LOG, std::string(QUESTS_FILE) + " is not a JSON object");
        return;
    }
    // Reached only with a readable object; the failures above leave the earlier book in place.
    book_ = QuestBook::from_json(*data);
}

void QuestSystem::hear_work() {
    const QuestWork& work = links_.work;
    if (work.order_served) {
        work.order_served->connect(
            this, [this](const std::string&, int stars) { on_order_served(stars); });
    }
    if (work.plant_harvested) {
        work.plant_harvested->connect(this,
                                      [this](const std::string&, const std::string&, int amount) {
                                          // A zero or negative amount must not reach advance,
                                          // which would add it to the progress as it is.
                                          if (amount > 0) advance("harvest", amount);
                                      });
    }
    if (work.decor_placed) {
        work.decor_placed->connect(
            this, [this](const std::string&, const std::string&) { advance("place", 1); });
    }
    if (work.comfort_changed) {
        work.comfort_changed->connect(this, [this](const std::string&, double now, double before) {
            const double full = links_.work.comfort_max;
            // Only crossing the limit counts. With a limit of 100, going from 95 to 100 advances
            // the quest and staying at 100 does not, but falling to 90 and reaching 100 again
            // counts once more.
            if (now >= full && before < full) advance("comfort", 1);
        });
    }
    if (links_.resonance_resolved) {
        links_.resonance_resolved->connect(this, [this](const std::string&, bool correct) {
            if (correct) advance("magic", 1);
        });
    }
    // Unlike the links tested above, this one is used unconditionally and must be set.
    RelationshipEvents& rel = *links_.relationships;
    rel.conversation_logged().connect(this, [this](const std::string&) { advance("chat", 1); });
    rel.milestone_reached().connect(this,
                                    [this](const std::string&, int) { advance("milestone", 1); });
    auto gift = [this](const std::string&, const std::string&) { advance("gift", 1); };
    rel.conversation_gift_received().connect(this, gift);
    rel.milestone_gift_received().connect(this, gift);
}

void QuestSystem::roll_daily() {
    const int today = links_.state->day;
    // An empty list is drawn again even on the same day, so a draw that found nothing does not
    // block a later one.
    if (rolled_day_ == today && !quests_.empty()) return;
    // Unclaimed rewards of the previous day are lost.
    quests_ = book_.draw(links_.state->unlocked_areas, *links_.rng);
    // The day is set before the signal, so a listener that calls roll_daily again after a draw
    // with quests returns at once.
    rolled_day_ = today;
    quests_rolled.emit();
}

// Listeners hear each quest after the whole list has moved, so one that draws or claims
// never meets a half-advanced list.
void QuestSystem::advance(std::string_view type, int amount) {
    // Holds copies of the ids, because a listener may replace quests_ while the signals below go
    // out.
    std::vector<std::pair<std::string, bool>> moved;
    for (DailyQuest& q : quests_) {
        if (q.type != type || q.complete()) continue;
        // Progress stops at the target: 4 of 5 plus 3 gives 5. The sum is made in long long so
        // that it cannot overflow int before the cap.
        q.progress = static_cast<int>(
            std::min<long long>(q.target, static_cast<long long>(q.progress) + amount));
        moved.emplace_back(q.id, q.complete());
    }
    for (const auto& [id, complete] : moved) {
        if (complete)
            quest_completed.emit(id);
        else
            quest_progressed.emit(id);
    }
}

// One serve can move several quests: three stars, made by hand without the recipe, advance
// "serve", "handmade", "handmade_no_recipe" and "serve_perfect". Without a last_serve callback the
// two handmade types do not move.
void QuestSystem::on_order_served(int stars) {
    if (stars < 1) return;
    advance("serve", 1);
    const ServeFlags flags = links_.work.last_serve ? links_.work.last_serve() : ServeFlags{};
    if (flags.by_hand) {
        advance("handmade", 1);
        if (!flags.recipe_used) advance("handmade_no_recipe", 1);
    }
    if (stars >= 3) advance("serve_perfect", 1);
}

void QuestSystem::notify_tend() {
    advance("tend", 1);
}

void QuestSystem::notify_cocktail_served() {
    advance("cocktail", 1);
}

void QuestSystem::notify_books_shelved(int count) {
    if (count > 0) advance("book", count);
}

int QuestSystem::claim(std::string_view quest_id) {
    // A tier that drew one definition twice holds two records of that id; each pays once.
    const auto it = std::find_if(quests_.begin(), quests_.end(), [&](const DailyQuest& q) {
        return q.id == quest_id && q.complete() && !q.claimed;
    });
    if (it == quests_.end()) return 0;
    // Marked before the gold and the signal, so a listener that claims the same record again finds
    // it already paid.
    it->claimed = true;
    // Reward and id are copied while the iterator is valid; a listener that draws new quests would
    // invalidate it.
    const int reward = it->reward;
    const std::string id = it->id;
    links_.state->add_gold(reward);
    quest_claimed.emit(id, reward);
    return reward;
}

bool QuestSystem::has_claimable() const {
    return std::any_of(quests_.begin(), quests_.end(),
                       [](const DailyQuest& q) { return q.complete() && !q.claimed; });
}

bool QuestSystem::all_claimed() const {
    // The empty check is needed because all_of is true for an empty list.
    return !quests_.empty() && std::all_of(quests_.begin(), quests_.end(),
                                           [](const DailyQuest& q) { return q.claimed; });
}

std::string QuestSystem::quest_label(const DailyQuest& quest) const {
    const QuestType* type = find_quest_type(quest.type);
    if (!type) return quest.id;
    // The table's label, with its "%d" still in place, is the key for the translation; the target
    // goes in afterwards.
    const std::string label =
        links_.locale ? links_.locale->t(type->label) : std::string(type->label);
    return fill(label, {std::to_string(quest.target)});
}

std::string QuestSystem::quest_icon(const DailyQuest& quest) {
    const QuestType* type = find_quest_type(quest.type);
    return std::string(type ? type->icon : UNKNOWN_QUEST_ICON);
}

Record QuestSystem::get_save_data() const {
    Record quests = Record::array();
    for (const DailyQuest& q : quests_) quests.push_back(q.to_json());
    return Record{{"rolled_day", rolled_day_}, {"quests", quests}};
}

void QuestSystem::load_data(const Record& data) {
    rolled_day_ =
        static_cast<int>(std::clamp<long long>(record_int(data, "rolled_day"), INT_MIN, INT_MAX));
    // Cleared before the shape checks, so data without a quest array leaves no old quests behind.
    // roll_daily then draws anew even if the rolled day is today.
    quests_.clear();
    if (!data.is_object() || !data.contains("quests") || !data["quests"].is_array()) return;
    for (const Record& stored : data["quests"]) {
        if (stored.is_object()) quests_.push_back(DailyQuest::from_json(stored));
    }
}

}  // namespace game
