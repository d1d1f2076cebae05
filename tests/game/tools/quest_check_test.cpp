/*
 * Tests the quest check by taking a pool that passes, spoiling one thing at a time and comparing
 * the whole report. clean_quests and dictionary build the two inputs, and the table of cases edits
 * fresh copies of them before each call. The cases address quests by their place in the pool, so
 * the order there is part of the fixture. The last two tests leave the fixture: one reads the
 * shipped quests through QuestBook, the other gives the check a reader that finds nothing.
 */
#include "game/tools/quest_check.h"

#include "engine/io/content.h"
#include "game/progress/quest_book.h"
#include "game/progress/quest_types.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace game::test {
namespace {

// Puts each reported line on its own row for a failure message; an empty report gives an empty
// string.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Two easy and two medium types without a room to unlock, one hard, each label translated.
Record clean_quests() {
    // The day draws two easy, two medium and one hard type, exactly what this pool offers without
    // a room, so losing one type leaves its tier short. shelve_few is a third easy quest but does
    // not count towards the two. milestone_one has no target and still passes.
    return Record::parse(R"({
        "reward_by_difficulty": {"easy": 20, "medium": 40, "hard": 80},
        "pool": [
            {"id": "serve_few", "type": "serve", "difficulty": "easy", "target": 5},
            {"id": "tend_garden", "type": "tend", "difficulty": "easy", "target": 1},
            {"id": "chat_four", "type": "chat", "difficulty": "medium", "target": 4},
            {"id": "sense_once", "type": "magic", "difficulty": "medium", "target": 1},
            {"id": "milestone_one", "type": "milestone", "difficulty": "hard"},
            {"id": "shelve_few", "type": "book", "difficulty": "easy", "target": 3}
        ]})");
}

Record dictionary() {
    Record zh = Record::object();
    // The key is the whole English label, %d included, as the "untranslated" case shows when it
    // erases one. Taking the labels from QUEST_TYPES keeps the dictionary complete when a type is
    // added.
    for (const QuestType& type : QUEST_TYPES) zh[std::string(type.label)] = "译";
    return zh;
}

TEST(QuestCheck, ACleanPoolHasNoProblems) {
    std::vector<std::string> lines;
    EXPECT_EQ(check_quests(clean_quests(), dictionary(), lines), 0) << joined(lines);
}

TEST(QuestCheck, ReportsEachKindOfProblem) {
    // The lines are the entire report in order, so a case also shows that its edit causes no
    // further problem.
    struct Case {
        const char* name;
        std::function<void(Record& data, Record& zh)> change;
        std::vector<std::string> lines;
    };
    // One edit can bring several lines. "heroic" is no known tier, has no entry in
    // reward_by_difficulty and takes away the only hard quest, which makes three. Lines about
    // quests follow the pool's order and come before those about tiers, which run easy, hard,
    // medium.
    const Case cases[] = {
        {"no id",
         [](Record& d, Record&) { d["pool"][0].erase("id"); },
         {"quests.json: *: a quest has no id"}},
        {"id twice",
         [](Record& d, Record&) { d["pool"][1]["id"] = "serve_few"; },
         {"quests.json: serve_few: quest id used twice"}},
        {"unknown type",
         [](Record& d, Record&) {
             // Has no target either, yet only the type is reported: a target left out is not a
             // problem, while a target of 0 is.
             d["pool"].push_back({{"id", "odd"}, {"type", "juggle"}, {"difficulty", "hard"}});
         },
         {"quests.json: odd: type 'juggle' is no quest type, so nothing advances it"}},
        {"unknown tier",
         [](Record& d, Record&) { d["pool"][4]["difficulty"] = "heroic"; },
         {"quests.json: milestone_one: difficulty 'heroic' is not easy, medium or hard",
          "quests.json: milestone_one: pays no gold",
          "quests.json: hard: offers 0 types without a room to unlock, but the day draws 1"}},
        {"target 0",
         [](Record& d, Record&) { d["pool"][0]["target"] = 0; },
         {"quests.json: serve_few: target is below 1"}},
        {"tend twice",
         [](Record& d, Record&) { d["pool"][1]["target"] = 2; },
         {"quests.json: tend_garden: a tend quest can only reach 1"}},
        {"magic thrice",
         [](Record& d, Record&) { d["pool"][3]["target"] = 3; },
         {"quests.json: sense_once: a magic quest asks for more than 2 resonances in a day"}},
        {"easy magic",
         [](Record& d, Record&) {
             // sense_once passes as a medium magic quest, so here the difficulty alone is at
             // fault.
             d["pool"].push_back({{"id", "m"}, {"type", "magic"}, {"difficulty", "easy"}});
         },
         {"quests.json: m: a magic quest is not easy"}},
        {"no gold",
         [](Record& d, Record&) {
             // Two ways to pay nothing: milestone_one loses the 80 of its tier, while chat_four's
             // own reward of 0 wins over the 40 its tier would give.
             d["reward_by_difficulty"].erase("hard");
             d["pool"][2]["reward"] = 0;
         },
         {"quests.json: chat_four: pays no gold", "quests.json: milestone_one: pays no gold"}},
        // The reading nook's quest does not count: the day draws easy quests from day one.
        {"one easy type",
         [](Record& d, Record&) { d["pool"][1]["type"] = "serve"; },
         {"quests.json: easy: offers 1 types without a room to unlock, but the day draws 2"}},
        {"untranslated",
         [](Record&, Record& zh) { zh.erase("Chat with %d customers"); },
         {"quests.json: chat_four: label 'Chat with %d customers' has no Chinese translation"}},
        {"not an object",
         [](Record& d, Record&) { d = Record::array(); },
         {"quests.json: *: is not a JSON object"}},
        {"empty pool",
         [](Record& d, Record&) { d["pool"] = Record::array(); },
         {"quests.json: *: has no quests in its pool",
          "quests.json: easy: offers 0 types without a room to unlock, but the day draws 2",
          "quests.json: hard: offers 0 types without a room to unlock, but the day draws 1",
          "quests.json: medium: offers 0 types without a room to unlock, but the day draws 2"}},
    };
    for (const Case& c : cases) {
        // All cases share the same expectations below, so a failure needs the name to tell which
        // one it was.
        SCOPED_TRACE(c.name);
        // Built anew for each case, since change edits both in place and the damage would carry
        // over to the next.
        Record data = clean_quests();
        Record zh = dictionary();
        c.change(data, zh);
        std::vector<std::string> lines;
        const int problems = check_quests(data, zh, lines);
        EXPECT_EQ(problems, static_cast<int>(lines.size()));
        EXPECT_EQ(lines, c.lines) << joined(lines);
    }
}

// Twenty quests or more over every type, the terrace's and the nook's among them.
TEST(QuestCheck, TheShippedPoolOffersEveryType) {
    // The directory comes from the environment, so the result depends on the content found there
    // and not on the fixture above.
    engine::Content content(std::getenv("BW_CONTENT_DIR"));
    const std::optional<std::string> text = content.read_text(QUESTS_FILE);
    ASSERT_TRUE(text);
    const QuestBook book = QuestBook::from_json(Record::parse(*text));
    EXPECT_GE(book.pool().size(), 20u);
    std::set<std::string> types;
    // The set folds repeated types together; the size of the pool is tested apart from their
    // variety.
    for (const QuestDef& def : book.pool()) types.insert(def.type);
    for (const QuestType& type : QUEST_TYPES)
        EXPECT_TRUE(types.contains(std::string(type.id))) << type.id;
}

TEST(QuestCheck, AMissingFileIsOneProblem) {
    ContentAccess none;
    // Answers nullopt for whatever path is asked, so no file can be read at all, and still the
    // report is a single line.
    none.read_text = [](const std::string&) { return std::optional<std::string>(); };
    std::vector<std::string> lines;
    EXPECT_EQ(check_quests(none, lines), 1);
    EXPECT_EQ(lines, (std::vector<std::string>{"quests.json: *: is missing"}));
}

}  // namespace
}  // namespace game::test
