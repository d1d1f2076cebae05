/*
 * Checks the quest definitions and words each fault as a line for the caller's list. The overload
 * taking a ContentAccess reads and parses both files, then hands the records to the other, which
 * builds a QuestChecker for a single run. The checker walks the pool definition by definition,
 * then once more per difficulty tier. Its findings pass through problem(), which keeps the
 * returned count equal to the lines appended.
 */
#include "game/tools/quest_check.h"

#include "game/progress/quest_book.h"
#include "game/progress/quest_types.h"
#include "game/state/locale.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

namespace game {

namespace {

constexpr std::string_view FILE_NAME = "quests.json";

// Holds references to both records and to the list, so all three must outlive it. The count is not
// reset between runs, so each check builds a new checker.
class QuestChecker {
  public:
    QuestChecker(const Record& data, const Record& dictionary, std::vector<std::string>& lines)
        : data_(data), dictionary_(dictionary), lines_(lines), book_(QuestBook::from_json(data)) {}

    int run() {
        // Stops here so that a broken file gives one line, without an empty pool and short tiers
        // being reported on top.
        if (!data_.is_object()) {
            problem("*", "is not a JSON object");
            return count_;
        }
        if (book_.pool().empty()) problem("*", "has no quests in its pool");
        std::set<std::string> ids;
        for (const QuestDef& def : book_.pool()) check_definition(def, ids);
        check_tiers();
        return count_;
    }

  private:
    void problem(std::string_view id, const std::string& text) {
        lines_.push_back(std::string(FILE_NAME) + ": " + std::string(id) + ": " + text);
        ++count_;
    }

    static bool known_tier(std::string_view tier) {
        return std::find(DAILY_SET.begin(), DAILY_SET.end(), tier) != DAILY_SET.end();
    }

    // The tests are independent, so one definition can add several lines. The set of ids is shared
    // by the whole pool, which is how a repeated id is noticed at its second use.
    void check_definition(const QuestDef& def, std::set<std::string>& ids) {
        const std::string id = def.id.empty() ? "*" : def.id;
        // An empty id never enters the set, so two quests without ids are each reported as having
        // none, not as duplicates.
        if (def.id.empty())
            problem(id, "a quest has no id");
        else if (!ids.insert(def.id).second)
            problem(id, "quest id used twice");
        const QuestType* type = find_quest_type(def.type);
        if (!type) problem(id, "type '" + def.type + "' is no quest type, so nothing advances it");
        if (!known_tier(def.difficulty))
            problem(id, "difficulty '" + def.difficulty + "' is not easy, medium or hard");
        if (def.target < 1) problem(id, "target is below 1");
        // Only the first tending of a day is reported.
        if (def.type == "tend" && def.target != 1) problem(id, "a tend quest can only reach 1");
        if (def.type == "magic") {
            // With the limit at 2, a target of 2 passes and 3 is reported.
            if (def.target > MAGIC_QUEST_MAX_TARGET)
                problem(id, "a magic quest asks for more than " +
                                std::to_string(MAGIC_QUEST_MAX_TARGET) + " resonances in a day");
            if (def.difficulty == "easy") problem(id, "a magic quest is not easy");
        }
        if (book_.reward_of(def) <= 0) problem(id, "pays no gold");
        // An unknown type has no label to look up; it was already reported above, and the null
        // test keeps it from being dereferenced here.
        if (type && !translated(type->label))
            problem(id, "label '" + std::string(type->label) + "' has no Chinese translation");
    }

    // Each tier needs as many types on offer from day one as the day draws from it, or the
    // draw repeats a quest.
    void check_tiers() {
        // A tier takes one slot for each time DAILY_SET names it: a set of easy, easy, hard would
        // want two easy types and one hard.
        std::map<std::string_view, int> slots;
        for (std::string_view tier : DAILY_SET) ++slots[tier];
        for (const auto& [tier, wanted] : slots) {
            // Counts distinct types, not quests, so three quests of one type fill only one slot.
            // Types that need an area are left out because they may not be on offer on the first
            // day.
            std::set<std::string> types;
            for (const QuestDef& def : book_.pool()) {
                const QuestType* type = find_quest_type(def.type);
                if (def.difficulty == tier && type && type->needs_area.empty())
                    types.insert(def.type);
            }
            if (static_cast<int>(types.size()) < wanted)
                problem(tier, "offers " + std::to_string(types.size()) +
                                  " types without a room to unlock, but the day draws " +
                                  std::to_string(wanted));
        }
    }

    // An entry that is present but empty counts as untranslated.
    bool translated(std::string_view source) const {
        return !record_text(dictionary_, source).empty();
    }

    const Record& data_;
    const Record& dictionary_;
    std::vector<std::string>& lines_;
    QuestBook book_;
    int count_ = 0;
};

// An unreadable file gives a null record. Parsing runs with exceptions off, so malformed text
// gives a discarded value instead of a throw; neither is an object.
Record read_json(const ContentAccess& content, const std::string& path) {
    std::optional<std::string> text = content.read_text ? content.read_text(path) : std::nullopt;
    return text ? Record::parse(*text, nullptr, false) : Record();
}

}  // namespace

int check_quests(const Record& quests, const Record& dictionary, std::vector<std::string>& lines) {
    return QuestChecker(quests, dictionary, lines).run();
}

int check_quests(const ContentAccess& content, std::vector<std::string>& lines) {
    if (!content.read_text || !content.read_text(QUESTS_FILE)) {
        lines.push_back(std::string(FILE_NAME) + ": *: is missing");
        return 1;
    }
    return check_quests(read_json(content, QUESTS_FILE), read_json(content, Locale::ZH_DICT_PATH),
                        lines);
}

}  // namespace game
