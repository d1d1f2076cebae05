// The conversations' content check on a one-guest fixture: a story and an ambient record
// that pass, then each fault the check exists for, one row at a time.

#include "game/tools/dialogue_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace game::test {
namespace {

using Files = std::map<std::string, std::string>;

const char* STORY =
    "Fox: Hello, {player}.\n[The kettle sighs.]\n\"Pip & Dot\": Hi.\nFox: One.\n"
    "Fox: Two.\nFox: Three.\nThe fox smiles.\n";

// Builds one guest's ambient record that passes. The order of the lines matters: fault cases reach
// in by index, such as 4 for away_days, 5 for the weather list and 12 for the stormy topic, so a
// new line belongs at the end, or those indexes must move with it.
Record good_record(bool chinese) {
    // The greeting is the only text that differs between the two languages, and both forms keep
    // {player}. PlayerLost drops it from the Chinese one.
    const std::string hi = chinese ? "你好，{player}。" : "Hello, {player}.";
    Record record = {{"guarded", {hi, "a", "b", "c"}},
                     {"thawing", {"a", "b", "c", "d"}},
                     {"warm", {"a", "b", "c", "d"}},
                     {"lines", Record::array()},
                     {"likes_hint", {{"a", "Honey."}, {"b", "Milk."}}},
                     {"secret_hint", {{"fox_tart", "Ask me, {player}."}}}};
    Record& lines = record["lines"];
    auto add = [&lines](Record when) { lines.push_back({{"text", "line"}, {"when", when}}); };
    for (const char* key : {"first_visit", "with_liked", "with_disliked", "alone"})
        add({{key, true}});
    add({{"away_days", 3}});
    // A condition may hold a list as well as a single word: this line names two weathers, the
    // topic lines below one each.
    add({{"weather", {"rainy", "stormy"}}});
    for (const char* word : {"high", "good", "neutral", "low"})
        add({{"moment", "comfort"}, {"comfort", word}});
    // One topic line for each weather, at indexes 10 to 12. NoStormTopic turns the last to sunny,
    // which leaves two for sunny and none for stormy.
    for (const char* weather : {"sunny", "rainy", "stormy"})
        add({{"moment", "topic_weather"}, {"weather", weather}});
    for (const char* season : {"spring", "summer", "autumn", "winter"})
        add({{"moment", "topic_season"}, {"season", season}});
    for (const char* company : {"with_liked", "with_disliked", "alone"})
        add({{"moment", "topic_friend"}, {company, true}});
    // Identical lines are no fault, so plain repetition fills the numbers: three for the cafe
    // topic, then four for each serve result, 35 lines in all.
    for (int i = 0; i < 3; ++i) add({{"moment", "topic_cafe"}});
    for (const char* serve : {"serve_perfect", "serve_good", "serve_miss"})
        for (int i = 0; i < 4; ++i) add({{"moment", serve}});
    return record;
}

// A small content tree in memory, from path to text. Fox's milestone at threshold 10 calls for
// fox_10.tl in both languages; Pip & Dot has no milestone and so needs no story.
Files good_files() {
    const Record guests = Record::parse(R"({"batches": [{"characters": [
        {"id": "fox", "name": "Fox", "milestones": [{"threshold": 10}],
         "secret_menu_items": [{"id": "fox_tart"}]},
        {"id": "pip_dot", "name": "Pip & Dot"}]}]})");
    Record en = {{"fox", good_record(false)}, {"pip_dot", good_record(false)}};
    Record zh = {{"fox", good_record(true)}, {"pip_dot", good_record(true)}};
    // Pip & Dot has no secret_menu_items, so the fox_tart hint that good_record puts in is taken
    // out again in both languages.
    en["pip_dot"]["secret_hint"] = Record::object();
    zh["pip_dot"]["secret_hint"] = Record::object();
    return {{"data/characters.json", guests.dump()},
            {"data/ambient_dialogue.json", en.dump()},
            {"data/i18n/ambient_dialogue_zh.json", zh.dump()},
            {"dialogue/fox_10.tl", STORY},
            {"dialogue/zh/fox_10.tl", STORY}};
}

// Runs the check over the map and returns its report. It also expects the returned count to equal
// the number of lines, so the tests that call it cover that too.
std::vector<std::string> check(const Files& files) {
    ContentAccess content;
    // Holds files by reference, which works because content lives only as long as this call. A
    // path not in the map reads as nullopt, so a case makes a file missing by erasing its entry.
    content.read_text = [&files](const std::string& path) -> std::optional<std::string> {
        const auto it = files.find(path);
        return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    content.exists = [&files](const std::string& path) { return files.contains(path); };
    std::vector<std::string> lines;
    const int problems = check_dialogue(content, lines);
    EXPECT_EQ(problems, static_cast<int>(lines.size()));
    return lines;
}

// Edits the English or Chinese ambient record of Fox.
std::function<void(Files&)> edit_record(bool chinese, std::function<void(Record&)> change) {
    // Captures by value, since the returned function runs after edit_record and its parameters are
    // gone.
    return [chinese, change](Files& files) {
        const std::string path =
            chinese ? "data/i18n/ambient_dialogue_zh.json" : "data/ambient_dialogue.json";
        // The map holds text, so the record is parsed, changed in place and dumped back. Without
        // the write back the edit would be lost.
        Record all = Record::parse(files[path]);
        change(all["fox"]);
        files[path] = all.dump();
    };
}

// The name becomes part of the test's name, so it must be unique and use only letters and digits.
// The expected text is the whole first line of the report.
struct FaultCase {
    const char* name;
    std::function<void(Files&)> spoil;
    std::string expected;
};

class DialogueCheckFaults : public ::testing::TestWithParam<FaultCase> {};

// The baseline for the fault cases: as the untouched files report nothing, what a case reports
// comes from its own edit.
TEST(DialogueCheck, PassesAFinishedGuest) {
    EXPECT_EQ(check(good_files()), std::vector<std::string>{});
}

TEST_P(DialogueCheckFaults, ReportsTheFault) {
    Files files = good_files();
    GetParam().spoil(files);
    const std::vector<std::string> lines = check(files);
    // A change to one language also parts it from the other, a second line.
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines.size(), 2u) << lines.back();
    // Only the first line is compared, so the fault itself has to be reported ahead of any
    // difference between the languages.
    EXPECT_EQ(lines[0], GetParam().expected);
}

// Faults of a whole story show a dash where the others show a line number.
INSTANTIATE_TEST_SUITE_P(
    Faults, DialogueCheckFaults,
    ::testing::Values(
        FaultCase{"ChineseStoryMissing", [](Files& f) { f.erase("dialogue/zh/fox_10.tl"); },
                  "dialogue/zh/fox_10.tl: -: is not written"},
        FaultCase{"Unfinished", [](Files& f) { f["dialogue/fox_10.tl"] += "[TODO ending]\n"; },
                  "dialogue/fox_10.tl: -: still holds [TODO"},
        FaultCase{"TooShort", [](Files& f) { f["dialogue/fox_10.tl"] = "Fox: Hi.\n"; },
                  "dialogue/fox_10.tl: -: has 1 lines, not 6 to 20"},
        FaultCase{"AChoice", [](Files& f) { f["dialogue/fox_10.tl"] += "- Pick me\n"; },
                  "dialogue/fox_10.tl: 8: holds a label, jump or choice, which the journal cannot "
                  "show"},
        FaultCase{"UnknownSpeaker", [](Files& f) { f["dialogue/fox_10.tl"] += "Ghost: Boo.\n"; },
                  "dialogue/fox_10.tl: 8: names the speaker \"Ghost\", who is no guest"},
        FaultCase{"AColon", [](Files& f) { f["dialogue/fox_10.tl"] += "Fox: Note\\: this.\n"; },
                  "dialogue/fox_10.tl: 8: holds a colon in its text"},
        FaultCase{"ParseError", [](Files& f) { f["dialogue/fox_10.tl"] += "[open\n"; },
                  "dialogue/fox_10.tl: 8: a stage direction ends with ]"},
        FaultCase{"NoChineseRecord",
                  [](Files& f) {
                      Record all = Record::parse(f["data/i18n/ambient_dialogue_zh.json"]);
                      // Only Fox goes. Pip & Dot's record stays, so the file still parses and the
                      // fault is a missing record, not a missing file.
                      all.erase("fox");
                      f["data/i18n/ambient_dialogue_zh.json"] = all.dump();
                  },
                  "ambient_dialogue_zh.json: fox: has no ambient record"},
        FaultCase{"FewTierLines",
                  edit_record(false, [](Record& r) { r["warm"].erase(r["warm"].begin()); }),
                  "ambient_dialogue.json: fox: has 3 \"warm\" lines, needs 4"},
        FaultCase{"UnknownKey",
                  edit_record(false, [](Record& r) { r["lines"][0]["when"]["mood"] = "fine"; }),
                  "ambient_dialogue.json: fox: names the unknown condition \"mood\""},
        FaultCase{"UnknownWeather",
                  edit_record(true, [](Record& r) { r["lines"][5]["when"]["weather"] = "foggy"; }),
                  "ambient_dialogue_zh.json: fox: gives \"weather\" the value \"foggy\", which "
                  "the line context never holds"},
        FaultCase{"ConditionsDiffer",
                  edit_record(true, [](Record& r) { r["lines"][4]["when"]["away_days"] = 5; }),
                  "ambient_dialogue_zh.json: fox: line 17 differs from English in its "
                  "conditions or its {player}"},
        FaultCase{"PlayerLost", edit_record(true, [](Record& r) { r["guarded"][0] = "你好。"; }),
                  "ambient_dialogue_zh.json: fox: line 1 differs from English in its conditions "
                  "or its {player}"},
        FaultCase{"NoSecretHint",
                  edit_record(false, [](Record& r) { r["secret_hint"] = Record::object(); }),
                  "ambient_dialogue.json: fox: has no secret hint for fox_tart"},
        FaultCase{
            "NoStormTopic",
            edit_record(false, [](Record& r) { r["lines"][12]["when"]["weather"] = "sunny"; }),
            "ambient_dialogue.json: fox: has 0 \"topic_weather\" lines for stormy, needs 1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
