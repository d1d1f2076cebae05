/*
 * Checks the rules behind the plants pages as plain functions: the order of the seeds, how many
 * rows and spreads they take, which growth stages and which art stand for a plant, and the two
 * lines of text below it. Seeds are small JSON records, and the pouch, the art and the names come
 * in as lookups, so each case shows its whole input. The text cases use a translator that puts
 * marks around its result, which makes an untranslated piece stand out.
 */
#include "game/ui/journal/journal_plant_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace game::test {
namespace {

Record seed(const char* json) {
    return Record::parse(json);
}

std::vector<std::string> ids(const std::vector<Record>& seeds) {
    std::vector<std::string> out;
    for (const Record& s : seeds) out.push_back(s.value("id", ""));
    return out;
}

// Marks the text as translated so a line that skips translation shows.
std::string tr(std::string_view text) {
    return "<" + std::string(text) + ">";
}

// Each lookup leaves its own prefix, so an expected line shows whether a name was found as an
// ingredient ("name:") or as a crop ("crop:").
const journal::PlantNames NAMES{
    tr, [](std::string_view id) { return "name:" + std::string(id); },
    [](const Record& s) { return "crop:" + s.value("grows", std::string()); }};

TEST(JournalPlantRulesTest, PouchSeedsComeFirstAndEachGroupKeepsItsOrder) {
    const Record seeds =
        Record::parse(R"([{"id":"a"},{"id":"b"},{"id":"c"},"not a seed",{"id":"d"},{"id":"e"}])");
    // Seed c is listed with a count of 0 and must be treated like one that is not in the pouch.
    const std::map<std::string, int> pouch{{"d", 2}, {"b", 1}, {"c", 0}};
    const auto count = [&pouch](std::string_view id) {
        auto found = pouch.find(std::string(id));
        return found == pouch.end() ? 0 : found->second;
    };
    // B comes before d although d has the higher count: the count only decides the group, and the
    // order within a group is that of the list. The entry that is a plain string is skipped.
    EXPECT_EQ(ids(journal::order_seeds(seeds, count)),
              (std::vector<std::string>{"b", "d", "a", "c", "e"}));
    // Seeds that are not a list give an empty result.
    EXPECT_TRUE(journal::order_seeds(Record::object(), count).empty());
}

TEST(JournalPlantRulesTest, TheStandardPageHoldsFourRowsAndNineSeedsTakeTwoSpreads) {
    EXPECT_EQ(journal::plant_rows_per_page(458, 24), 4);
    EXPECT_EQ(journal::plant_rows_per_page(477, 24), 4) << "a pixel short of a fifth row";
    EXPECT_EQ(journal::plant_rows_per_page(478, 24), 5);
    EXPECT_EQ(journal::plant_rows_per_page(40, 24), 1) << "never less than one row";
    // No seeds still take one spread. After that the count rounds up, so nine seeds at eight to a
    // spread need two.
    EXPECT_EQ(journal::plant_spread_count(0, 8), 1);
    EXPECT_EQ(journal::plant_spread_count(8, 8), 1);
    EXPECT_EQ(journal::plant_spread_count(9, 8), 2);
    EXPECT_EQ(journal::plant_spread_count(17, 8), 3);
}

TEST(JournalPlantRulesTest, TheStripShowsFirstMiddleAndLastStageOnce) {
    // The middle stage is half of the count plus one, rounded down: 4 stages give 2, 5 give 3 and
    // 16 give 8. With one or two stages the strip is shorter, so no stage shows twice.
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {0, {}},        {1, {1}},       {2, {1, 2}},    {3, {1, 2, 3}},
        {4, {1, 2, 4}}, {5, {1, 3, 5}}, {8, {1, 4, 8}}, {16, {1, 8, 16}}};
    for (const auto& [count, stages] : cases)
        EXPECT_EQ(journal::plant_strip_stages(count), stages) << count << " stages";
}

TEST(JournalPlantRulesTest, MysterySeedsAndVariantsPickTheirPlantArt) {
    const std::map<std::string, int> art{{"unknown", 4}, {"mint", 3}, {"daisy", 5}};
    // The lookup answers with the number of stages, and 0 means that there is no art for the id.
    const auto stages = [&art](const std::string& id) {
        auto found = art.find(id);
        return found == art.end() ? 0 : found->second;
    };
    // Where variants are listed they decide over "grows": mint has art of its own, but with the
    // variant poppy, which has none, the result is "unknown". Without variants the crop's own art
    // is used if there is any.
    const std::vector<std::pair<const char*, const char*>> cases{
        {R"({"grows":"mint"})", "mint"},
        {R"({"grows":"seasonal"})", "unknown"},
        {R"({"grows":"unknown"})", "unknown"},
        {R"({"grows":"seasonal","sprite_variants":["daisy"]})", "daisy"},
        {R"({"grows":"wildflower","sprite_variants":["daisy","poppy"]})", "daisy"},
        {R"({"grows":"mint","sprite_variants":["poppy"]})", "unknown"},
        {R"({"grows":"fern"})", "unknown"},
        {R"({})", "unknown"}};
    for (const auto& [json, sprite] : cases)
        EXPECT_EQ(journal::plant_sprite_id(seed(json), stages), sprite) << json;
}

TEST(JournalPlantRulesTest, TheOutputLineNamesWhatThePlantGives) {
    // The order of the rules shows in the overlaps. A seasonal seed stays masked although it has a
    // yield, and a producer with yield 0 names its product instead of counting as decorative. A
    // missing, zero or negative yield means decorative.
    const std::vector<std::pair<const char*, std::string>> cases{
        {R"({"grows":"seasonal","yield":2})", "? ? ?"},
        {R"({"grows":"honey","yield":0,"produces":{"ingredient":"honey","every_days":2}})",
         "<Produces name:honey every 2 days>"},
        {R"({"grows":"mint","yield":0})", "<Decorative — placeable once grown>"},
        {R"({"grows":"mint"})", "<Decorative — placeable once grown>"},
        {R"({"grows":"mint","yield":-1})", "<Decorative — placeable once grown>"},
        {R"({"grows":"mint","yield":3})", "<Grows crop:mint ×3>"}};
    for (const auto& [json, line] : cases)
        EXPECT_EQ(journal::plant_output_line(seed(json), NAMES), line) << json;

    EXPECT_EQ(journal::plant_output_line(
                  seed(R"({"grows":"honey","yield":0,"produces":{"ingredient":"honey"}})"), NAMES),
              "<Produces name:honey every 1 days>")
        << "a producer without a period produces daily";
}

TEST(JournalPlantRulesTest, TheFactsLineJoinsTimeRegrowthBedAndSeason) {
    // The parts are translated one by one and joined afterwards, so the dots stand outside the
    // marks. Soil adds no bed to the line, and "seasonal_harvest" wins over "season", as the tree
    // with autumn and spring shows.
    const std::vector<std::pair<const char*, std::string>> cases{
        {R"({})", "<3 days>"},
        {R"({"grow_time_days":2,"regrow_days":2,"habitat":"soil"})",
         "<2 days> · <regrows every 2 d>"},
        {R"({"habitat":"tree","seasonal_harvest":"autumn","season":"spring"})",
         "<3 days> · <Tree bed> · <Autumn>"},
        {R"({"habitat":"water","season":"summer"})", "<3 days> · <Pond> · <Summer>"},
        {R"({"habitat":"mushroom"})", "<3 days> · <Mushroom log>"}};
    for (const auto& [json, line] : cases)
        EXPECT_EQ(journal::plant_facts_line(seed(json), tr), line) << json;

    // A translator that changes nothing shows the line as a player would read it in English.
    const auto plain = [](std::string_view t) { return std::string(t); };
    EXPECT_EQ(journal::plant_facts_line(seed(R"({"regrow_days":4})"), plain),
              "3 days · regrows every 4 d")
        << "the growth time defaults to 3";
}

}  // namespace
}  // namespace game::test
