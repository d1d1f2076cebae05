/*
 * Turns the quest file's JSON into definitions and rewards by difficulty, and draws a day's quests
 * from them. from_json skips entries of the wrong shape and keeps the rest. draw only reads the
 * book and returns finished DailyQuest records with their reward settled, so the caller owns the
 * day's state.
 */
#include "game/progress/quest_book.h"

#include "engine/core/rng.h"
#include "engine/io/json_util.h"
#include "game/progress/quest_types.h"

#include <algorithm>
#include <climits>
#include <set>

namespace game {

namespace {

// Clamps rather than wraps: 3000000000 becomes INT_MAX.
int whole(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// A number of gold as stored; a real is cut to its whole part.
std::optional<int> gold_of(const Record& value) {
    const auto gold = engine::as_int64(value);
    return gold ? std::optional<int>(whole(*gold)) : std::nullopt;
}

}  // namespace

QuestBook QuestBook::from_json(const Record& data) {
    QuestBook book;
    if (!data.is_object()) return book;
    if (data.contains("pool") && data["pool"].is_array()) {
        for (const Record& entry : data["pool"]) {
            if (!entry.is_object()) continue;
            QuestDef def;
            def.id = record_text(entry, "id");
            def.type = record_text(entry, "type");
            def.difficulty = record_text(entry, "difficulty");
            def.target = whole(record_int(entry, "target", 1));
            if (entry.contains("reward")) def.reward = gold_of(entry["reward"]);
            book.pool_.push_back(std::move(def));
        }
    }
    if (data.contains("reward_by_difficulty") && data["reward_by_difficulty"].is_object()) {
        for (const auto& [tier, gold] : data["reward_by_difficulty"].items()) {
            // A tier whose gold is not a number is left out, so reward_of gives 0 for it.
            if (const auto reward = gold_of(gold)) book.rewards_[tier] = *reward;
        }
    }
    return book;
}

int QuestBook::reward_of(const QuestDef& def) const {
    // An explicit reward of 0 counts as a reward and does not fall through to the difficulty's.
    if (def.reward) return *def.reward;
    const auto it = rewards_.find(def.difficulty);
    return it != rewards_.end() ? it->second : 0;
}

std::vector<DailyQuest> QuestBook::draw(const std::vector<std::string>& unlocked_areas,
                                        engine::Rng& rng) const {
    std::vector<DailyQuest> drawn;
    std::set<std::string, std::less<>> used_types;
    for (std::string_view tier : DAILY_SET) {
        std::vector<const QuestDef*> tier_defs;
        std::vector<const QuestDef*> fresh;
        for (const QuestDef& def : pool_) {
            if (def.difficulty != tier || !quest_type_available(def.type, unlocked_areas)) continue;
            tier_defs.push_back(&def);
            if (!used_types.contains(def.type)) fresh.push_back(&def);
        }
        // After a "serve" quest, the second easy draw takes another type if the tier has one.
        // Otherwise it chooses from the whole tier again and may repeat the same definition.
        const std::vector<const QuestDef*>& from = fresh.empty() ? tier_defs : fresh;
        // Must come before the draw, whose range would otherwise run from 0 to -1.
        if (from.empty()) continue;
        const QuestDef& def = *from[rng.randi_range(0, static_cast<int64_t>(from.size()) - 1)];
        drawn.push_back(
            {def.id, def.type, def.target, reward_of(def), std::string(tier), 0, false});
        used_types.insert(def.type);
    }
    return drawn;
}

}  // namespace game
