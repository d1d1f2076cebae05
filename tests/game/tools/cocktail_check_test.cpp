/*
 * Tests check_cocktails, which compares the bar's data with the ingredient catalogue and a
 * dictionary of Chinese texts and reports each problem as a line. clean_bar, catalogue_data and
 * dictionary agree with one another, so together they give no lines. The table test changes copies
 * of the bar and dictionary and compares the complete list of lines, which also fixes their order.
 * The last test covers the overload that reads its data through a content access.
 */
#include "game/tools/cocktail_check.h"

#include "tests/game/state/catalogue_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace game::test {
namespace {

// Both liquors stand on a shelf in clean_bar. Milk is here as a known ingredient of another
// category, so the first case can tell a wrong category from an unknown id.
Record catalogue_data() {
    return Record::parse(R"({"ingredients": [
        {"id": "gin", "category": "liquor"}, {"id": "tonic_water", "category": "liquor"},
        {"id": "milk", "category": "dairy"}]})");
}

Record clean_bar() {
    // No cocktail uses 'olive', so cases can rename or damage it without a second line about a
    // broken step. The cocktail has no price, and that is accepted, whereas a price of 0 is
    // reported.
    return Record::parse(R"({
        "bottles": [{"id": "gin", "name": "Gin", "shape": "bottle"}],
        "mixers": [{"id": "tonic_water", "name": "Tonic", "shape": "jar"}],
        "prep_items": [{"id": "add_ice", "name": "Ice", "shape": "cube", "step_text": "Add ice"},
                       {"id": "olive", "name": "Olive", "shape": "olive", "step_text": "Spear it"}],
        "cocktails": [{"id": "g_t", "name": "G&T", "ingredients": ["gin", "tonic_water"],
                       "prep": ["add_ice"], "technique": "stir", "glass": "highball"}],
        "glasses": {"highball": {"name": "tall glass"}}
    })");
}

Record dictionary() {
    // Keys are the English texts, one for each name and step text in clean_bar. A new text there
    // needs an entry here, or the unchanged bar stops passing.
    Record zh = Record::object();
    for (const char* text :
         {"Gin", "Tonic", "Ice", "Add ice", "Olive", "Spear it", "G&T", "tall glass"})
        zh[text] = "译";
    return zh;
}

class CocktailCheckTest : public ::testing::Test {
  protected:
    void SetUp() override { catalogue_.load_merged(catalogue_data()); }

    std::vector<std::string> lines_of(const Record& bar, const Record& zh) {
        std::vector<std::string> lines;
        const int count = check_cocktails(bar, catalogue_, zh, lines);
        EXPECT_EQ(count, static_cast<int>(lines.size()));
        return lines;
    }

    ItemCatalogue catalogue_;
};

TEST_F(CocktailCheckTest, ACleanBarHasNoProblems) {
    EXPECT_EQ(lines_of(clean_bar(), dictionary()), std::vector<std::string>{});
}

TEST_F(CocktailCheckTest, ReportsEachKindOfProblem) {
    struct Case {
        const char* name;
        // Receives both records so that a case can break the bar, the dictionary or the two
        // together.
        std::function<void(Record& bar, Record& zh)> change;
        std::vector<std::string> lines;
    };
    // Each change is kept from causing unrelated lines. The milk bottle borrows the name 'Gin',
    // which is already translated, and emptying the mixers also takes 'tonic_water' out of the
    // cocktail, which would otherwise name an unknown ingredient. In the swapped case both ids
    // exist, but each is on the wrong list. The step text 'Pour' is not in the dictionary, yet
    // only its presence on a bottle is reported.
    const Case cases[] = {
        {"a bottle that is no liquor",
         [](Record& b, Record&) {
             b["bottles"].push_back({{"id", "milk"}, {"name", "Gin"}, {"shape", "jar"}});
         },
         {"cocktails.json: milk: is no liquor ingredient, so the shop never stocks it"}},
        {"liquor on no shelf",
         [](Record& b, Record&) {
             b["mixers"] = Record::array();
             b["cocktails"][0]["ingredients"] = {"gin"};
         },
         {"cocktails.json: tonic_water: a liquor ingredient is on no shelf of the bar"}},
        {"an unknown ingredient and step",
         [](Record& b, Record&) {
             b["cocktails"][0]["ingredients"].push_back("rum");
             b["cocktails"][0]["prep"].push_back("cherry");
         },
         {"cocktails.json: g_t: ingredient 'rum' is no bottle or mixer",
          "cocktails.json: g_t: step 'cherry' is no preparation item"}},
        {"steps and pours swapped",
         [](Record& b, Record&) {
             b["cocktails"][0]["ingredients"] = {"gin", "tonic_water", "add_ice"};
             b["cocktails"][0]["prep"] = {"gin"};
         },
         {"cocktails.json: g_t: ingredient 'add_ice' is no bottle or mixer",
          "cocktails.json: g_t: step 'gin' is no preparation item"}},
        {"an ingredient twice",
         [](Record& b, Record&) { b["cocktails"][0]["ingredients"].push_back("gin"); },
         {"cocktails.json: g_t: ingredient 'gin' is listed twice, so the mix is never ready"}},
        {"an unknown shape and a missing one",
         [](Record& b, Record&) {
             b["bottles"][0]["shape"] = "flask";
             b["prep_items"][1].erase("shape");
         },
         {"cocktails.json: gin: shape 'flask' is no shape the board draws",
          "cocktails.json: olive: shape '' is no shape the board draws"}},
        {"an id twice",
         [](Record& b, Record&) { b["prep_items"][1]["id"] = "gin"; },
         {"cocktails.json: gin: item id used twice"}},
        {"a step without its text, a bottle with one",
         [](Record& b, Record&) {
             b["prep_items"][1].erase("step_text");
             b["bottles"][0]["step_text"] = "Pour";
         },
         {"cocktails.json: gin: a bottle or mixer has a step text",
          "cocktails.json: olive: a preparation item has no step text"}},
        {"untranslated texts",
         [](Record&, Record& z) {
             z.erase("Tonic");
             z.erase("Spear it");
             z.erase("G&T");
             z.erase("tall glass");
         },
         {"cocktails.json: tonic_water: 'Tonic' has no Chinese translation",
          "cocktails.json: olive: 'Spear it' has no Chinese translation",
          "cocktails.json: g_t: 'G&T' has no Chinese translation",
          "cocktails.json: highball: 'tall glass' has no Chinese translation"}},
        {"a cocktail without a name, technique, glass or price",
         [](Record& b, Record&) {
             Record& c = b["cocktails"][0];
             c.erase("name");
             c["technique"] = "shaken";
             c["glass"] = "flute";
             c["price"] = 0;
         },
         {"cocktails.json: g_t: has no name",
          "cocktails.json: g_t: technique 'shaken' is neither shake nor stir",
          "cocktails.json: g_t: glass 'flute' has no name", "cocktails.json: g_t: pays no gold"}},
        {"no cocktails",
         [](Record& b, Record&) { b.erase("cocktails"); },
         {"cocktails.json: *: has no cocktails, so no guest can order"}},
        {"not an object",
         [](Record& b, Record&) { b = Record::array(); },
         {"cocktails.json: *: is not a JSON object"}},
    };
    for (const Case& c : cases) {
        // New copies for every case, since the changes edit them in place.
        Record bar = clean_bar(), zh = dictionary();
        c.change(bar, zh);
        // Equality is stricter than a search: an extra line, a lost one or another order fails the
        // case.
        EXPECT_EQ(lines_of(bar, zh), c.lines) << c.name;
    }
}

TEST_F(CocktailCheckTest, AMissingFileIsOneProblem) {
    std::vector<std::string> lines;
    // The content is wholly empty, so there is no dictionary either, yet the result must be the
    // one line about the bar's own file.
    EXPECT_EQ(check_cocktails(memory_content({}), catalogue_, lines), 1);
    EXPECT_EQ(lines, std::vector<std::string>{"cocktails.json: *: is missing"});
}

}  // namespace
}  // namespace game::test
