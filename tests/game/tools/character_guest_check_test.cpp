/*
 * Tests check_guests, which compares guest records with an item catalogue and appends one text
 * line per problem. For most tests SetUp loads a small catalogue, clean_guests builds a roster
 * that fits it, the test breaks something, and check() runs the checker. The catalogue holds one
 * deliberate fault, the lore item 'shell' given by the unknown guest 'ghost', so even an unbroken
 * roster yields one line and the expected totals start from there. The last test leaves the
 * fixture aside and checks the content on disk, where no line may appear.
 */
#include "game/tools/guest_check.h"

#include "engine/io/content.h"
#include "tests/game/state/catalogue_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace game::test {
namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Matches a whole line exactly, so a change to the checker's wording or file prefix fails the
// tests even when the problem is still found.
bool has_line(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Just the items the fixture guests name, and one lore item whose giver is missing.
Record guest_catalogue() {
    // The roster's references resolve against these ids, so removing one that clean_guests uses
    // adds lines to the tests that count them. 'flower_vase' and mochi name each other, as the
    // checker demands in both directions, while 'cushion' is a lore item that passes as favourite
    // decor.
    return Record::parse(R"({
        "ingredients": [{"id": "milk"}, {"id": "honey"}],
        "drinks": [{"id": "hot_cocoa", "ingredients": ["milk"]}],
        "decorations": [{"id": "flower_vase", "affects_characters": ["mochi"]}],
        "furniture": [{"id": "pond"}],
        "seeds": [{"id": "mint_seeds"}],
        "lore_items": [{"id": "acorn", "gifted_by": "mochi"}, {"id": "shell", "gifted_by": "ghost"},
                       {"id": "cushion", "placeable": true}]
    })");
}

// Gives every guest a dialogue request at each level it lacks, as shipped guests have.
Record with_all_milestones(Record guests) {
    for (Record& batch : guests["batches"]) {
        for (Record& guest : batch["characters"]) {
            // A guest without the key gets a null here, which the next line turns into an empty
            // array. Guests written as a bare id, such as briar, receive their whole list this
            // way.
            Record& milestones = guest["milestones"];
            if (!milestones.is_array()) milestones = Record::array();
            // Absent levels go at the end. Mochi starts with 10, 30 and 40, so 20 and then 50 to
            // 100 follow at indexes 3 to 9, and a pointer such as /milestones/2 still means the
            // level 40 entry.
            for (int level = 10; level <= 100; level += 10) {
                const bool present =
                    std::any_of(milestones.begin(), milestones.end(),
                                [level](const Record& m) { return m["threshold"] == level; });
                if (!present)
                    milestones.push_back({{"threshold", level},
                                          {"request", "Chat"},
                                          {"request_condition", {{"type", "dialogue"}}}});
            }
        }
    }
    return guests;
}

// A roster with every role, clean except where a test breaks it.
Record clean_guests() {
    // The values depend on one another: milestone 30 unlocks 'acorn_cocoa', so that item's
    // unlocks_at is 30 too. Position matters as well, since mochi() takes the first guest of the
    // first batch and a later test erases the first guest of the second.
    return with_all_milestones(Record::parse(R"({"batches": [
        {"id": "one", "characters": [
            {"id": "mochi", "trait": "Cheerful", "rarity": "common",
             "liked_items": ["milk"], "liked_characters": ["soren"],
             "appearance_boost_items": ["flower_vase", "cushion"],
             "secret_menu_items": [{"id": "acorn_cocoa", "name": "Acorn Cocoa", "icon": "a.png",
                 "serving": "hot", "ingredients": ["milk", "honey"], "unlocks_at": 30}],
             "conversation_gifts": [{"item_id": "mint_seeds", "unlock_threshold": 50}],
             "milestones": [
                {"threshold": 10, "request": "Serve a cocoa", "request_condition": {"type": "serve_item", "item_id": "hot_cocoa"},
                 "gift_item": {"type": "lore", "id": "acorn"}},
                {"threshold": 30, "request": "Serve it perfectly", "unlocked_item": "acorn_cocoa",
                 "request_condition": {"type": "serve_item_perfect", "item_id": "acorn_cocoa"}},
                {"threshold": 40, "request": "Plant mint", "request_condition": {"type": "plant_any", "seeds": ["mint_seeds"]}}],
             "magic_sense": {"correct_action": "serve", "serve_item": "hot_cocoa"}},
            {"id": "briar"}, {"id": "soren"}]},
        {"id": "two", "characters": [{"id": "pip_dot"}, {"id": "duck"}, {"id": "swan"}]}]})"));
}

class GuestCheckTest : public ::testing::Test {
  protected:
    void SetUp() override { catalogue_.load_merged(guest_catalogue()); }

    // Compares the returned count with the lines collected, so every test that goes through here
    // also covers the return value. A mismatch is recorded without stopping, and the caller still
    // gets the lines.
    std::vector<std::string> check(const Record& guests) {
        std::vector<std::string> lines;
        const int problems = check_guests(guests, catalogue_, lines);
        EXPECT_EQ(problems, static_cast<int>(lines.size()));
        return lines;
    }

    // Returns a reference into the given roster, so edits made through it change what is checked
    // afterwards.
    Record& mochi(Record& guests) { return guests["batches"][0]["characters"][0]; }

    ItemCatalogue catalogue_;
};

TEST_F(GuestCheckTest, ACleanRosterPassesButALoreItemsMissingGiverFails) {
    const std::vector<std::string> lines = check(clean_guests());
    // Comparing the whole vector shows both that the unknown giver is found and that nothing else
    // in the roster is reported.
    EXPECT_EQ(lines,
              std::vector<std::string>{
                  "characters.json: ghost: lore item 'shell' names this guest as its "
                  "giver, but there is no such guest"})
        << joined(lines);
}

TEST_F(GuestCheckTest, BrokenReferencesFromAGuestEachGiveALine) {
    // A case writes value at pointer inside mochi and expects line among the results. It states
    // its own total when the change breaks more than one rule.
    struct Case {
        const char* pointer;
        Record value;
        const char* line;
        size_t lines = 2;  // with the lore item's missing giver
    };
    // Some edits hit linked data. Renaming the secret item to 'hot_cocoa' gives 5 lines, since
    // milestone 30 still unlocks and requests 'acorn_cocoa'. Moving milestone 40 to 10 or 45 gives
    // 3, since the roster was filled beforehand and nothing puts level 40 back. The decor case
    // replaces 'cushion' because the record of 'flower_vase' names mochi, so dropping the vase
    // would add a line. Values left out count too: questions without a count are read as count 1.
    const std::vector<Case> cases = {
        {"/liked_items/0", "oat_milk",
         "characters.json: mochi: liked item 'oat_milk' is not an ingredient"},
        {"/liked_characters/0", "ghost",
         "characters.json: mochi: liked_characters names 'ghost', who is no guest"},
        {"/appearance_boost_items/1", "milk",
         "characters.json: mochi: favourite decor 'milk' is not a placeable item"},
        {"/secret_menu_items/0/ingredients/1", "sugar",
         "characters.json: mochi: secret item 'acorn_cocoa' needs unknown ingredient 'sugar'"},
        {"/secret_menu_items/0/id", "hot_cocoa",
         "characters.json: mochi: secret item 'hot_cocoa' shares its id with a menu item", 5},
        {"/secret_menu_items/0/unlocks_at", 20,
         "characters.json: mochi: secret item 'acorn_cocoa' shows unlocks_at 20 but unlocks at "
         "milestone 30"},
        {"/milestones/1/unlocked_item", "",
         "characters.json: mochi: secret item 'acorn_cocoa' is unlocked by no milestone"},
        {"/conversation_gifts/0/item_id", "flower_vase",
         "characters.json: mochi: conversation gift 'flower_vase' is not a seed or ingredient"},
        {"/milestones/0/request_condition/type", "serve_itme",
         "characters.json: mochi: milestone 10 request kind 'serve_itme' can never be met"},
        {"/milestones/0/request_condition/item_id", "iced_cocoa",
         "characters.json: mochi: milestone 10 request names 'iced_cocoa', which is not on any "
         "menu"},
        {"/milestones/0/gift_item/id", "milk",
         "characters.json: mochi: milestone 10 gift 'milk' is not a lore item"},
        {"/milestones/2/request_condition/seeds/0", "rose_seeds",
         "characters.json: mochi: milestone 40 request names unknown seeds entry 'rose_seeds'"},
        {"/milestones/2/threshold", 10, "characters.json: mochi: milestone 10 is listed twice", 3},
        {"/milestones/2/threshold", 45,
         "characters.json: mochi: milestone 45 is not one of the levels 10, 20, ... 100", 3},
        {"/milestones/2/request", "", "characters.json: mochi: milestone 40 has no request text"},
        {"/milestones/0/dialogue_key", "mochi_20",
         "characters.json: mochi: milestone 10 story 'mochi_20' is not named 'mochi_10'"},
        {"/milestones/2/request_condition",
         Record::parse(R"({"type": "questions", "per_visit": true, "questions": [
             {"prompt": "a", "options": ["x", "y"]}, {"prompt": "b", "options": ["x", "y"]},
             {"prompt": "c", "options": ["x", "y"]}]})"),
         "characters.json: mochi: milestone 40 per-visit test has count 1 but 3 questions"},
        {"/magic_sense/serve_item", "tea",
         "characters.json: mochi: magic sense asks for 'tea', which is not on any menu"},
        {"/trait", "Grumpy", "characters.json: mochi: trait 'Grumpy' has no decision profile"},
        {"/patience", 9, "characters.json: mochi: patience is not from 1 to 5"},
        {"/ai",
         {{"seat_pref", "corner"}},
         "characters.json: mochi: seat preference 'corner' is not a known kind"},
        {"/conversation_gifts/0",
         {{"item_id", "mint_seeds"}},
         "characters.json: mochi: conversation gift 'mint_seeds' needs more than 100 points, so "
         "it is never given"},
    };
    for (const Case& c : cases) {
        Record guests = clean_guests();
        // The lookup creates a key that is absent, which the patience, ai and dialogue_key cases
        // rely on.
        mochi(guests)[Record::json_pointer(c.pointer)] = c.value;
        const std::vector<std::string> lines = check(guests);
        EXPECT_TRUE(has_line(lines, c.line)) << c.pointer << "\n" << joined(lines);
        // The total catches side effects that has_line would let through, such as a second report
        // of the same mistake.
        EXPECT_EQ(lines.size(), c.lines) << c.pointer << "\n" << joined(lines);
    }
}

// A resonance counts only while the magic request is active and ends the auras for
// good, so the aura may first fill in the ten points below that request.
TEST_F(GuestCheckTest, AFavouriteDecorAndItsRecordNameEachOther) {
    struct Case {
        const char* fans;
        const char* line;
    };
    // An empty list breaks mochi's side of the link, 'briar' is a guest who does not list the
    // vase, and 'ghost' is nobody. Mochi stays in the last two lists so that each case adds just
    // one line.
    for (const Case& c : std::vector<Case>{
             {R"([])",
              "characters.json: mochi: favourite decor 'flower_vase' does not name this "
              "guest in its affects_characters"},
             {R"(["mochi", "briar"])",
              "characters.json: briar: 'flower_vase' names this guest in "
              "affects_characters, but it is not among the guest's "
              "appearance_boost_items"},
             {R"(["mochi", "ghost"])",
              "characters.json: ghost: 'flower_vase' names this guest in "
              "affects_characters, but there is no such guest"},
         }) {
        Record items = guest_catalogue();
        items["decorations"][0]["affects_characters"] = Record::parse(c.fans);
        // Loads over the catalogue of the previous case. The total of 2 holds only if the new vase
        // record replaces the old one, as a leftover 'briar' would add a line to the 'ghost' case.
        catalogue_.load_merged(items);
        const std::vector<std::string> lines = check(clean_guests());
        EXPECT_EQ(lines.size(), 2u) << joined(lines);
        EXPECT_TRUE(has_line(lines, c.line)) << joined(lines);
    }
}

TEST_F(GuestCheckTest, TheAuraMayFirstFillOnlyInTheTenPointsBelowTheMagicRequest) {
    struct Case {
        const char* name;
        std::vector<int> magic_at;
        Record unlock_at;  // null leaves it unset
        const char* line;  // null: clean
    };
    // The required unlock is the magic request's level minus 10, so a request at 80 needs 70, and
    // 75 is reported. In the last case 30 fits the first request at 40, which leaves the second
    // request as the only new problem.
    const std::vector<Case> cases = {
        {"ten below", {80}, 70, nullptr},
        {"the default unlock",
         {80},
         nullptr,
         "characters.json: mochi: magic_sense unlock_at is unset, but the magic request at 80 "
         "needs 70"},
        {"earlier",
         {90},
         30,
         "characters.json: mochi: magic_sense unlock_at is 30, but the magic request at 90 "
         "needs 80"},
        {"later",
         {80},
         75,
         "characters.json: mochi: magic_sense unlock_at is 75, but the magic request at 80 "
         "needs 70"},
        {"two magic requests",
         {40, 80},
         30,
         "characters.json: mochi: has 2 magic requests, but a guest resonates only once"},
    };
    for (const Case& c : cases) {
        Record guests = clean_guests();
        Record& guest = mochi(guests);
        // Only levels already in the list can become magic requests. 80 and 90 are there because
        // with_all_milestones added them, while 40 loses its planting request.
        for (Record& milestone : guest["milestones"]) {
            const int threshold = milestone["threshold"].get<int>();
            if (std::find(c.magic_at.begin(), c.magic_at.end(), threshold) != c.magic_at.end())
                milestone["request_condition"] = {{"type", "magic"}};
        }
        // The fixture's magic_sense has no unlock_at, so skipping a null keeps the key absent for
        // the unset case.
        if (!c.unlock_at.is_null()) guest["magic_sense"]["unlock_at"] = c.unlock_at;
        const std::vector<std::string> lines = check(guests);
        // A std::string must not be built from a null pointer, hence the fallback. When no line is
        // expected, the total of 1 below is the real test, as it allows for 'shell' alone.
        EXPECT_EQ(has_line(lines, c.line ? c.line : ""), c.line != nullptr) << c.name << "\n"
                                                                            << joined(lines);
        EXPECT_EQ(lines.size(), c.line ? 2u : 1u) << c.name << "\n" << joined(lines);
    }
}

TEST_F(GuestCheckTest, MissingRoleGuestsAndAMisplacedDayOneGuestAreReported) {
    Record guests = clean_guests();
    auto& second = guests["batches"][1]["characters"];
    // The erase comes before the swap, while index 1 is still the batch that pip_dot opens. The
    // swap then puts mochi's batch second, so one roster carries both faults.
    second.erase(second.begin());  // pip_dot
    std::swap(guests["batches"][0], guests["batches"][1]);
    const std::vector<std::string> lines = check(guests);
    EXPECT_TRUE(has_line(lines,
                         "characters.json: pip_dot: the game gives this guest a role, but "
                         "the data has no such guest"))
        << joined(lines);
    EXPECT_TRUE(
        has_line(lines, "characters.json: mochi: the day-one guest is not in the first batch"))
        << joined(lines);
}

TEST_F(GuestCheckTest, AMissingOrBrokenFileIsOneProblem) {
    std::vector<std::string> lines;
    // This overload reads the roster through a content access. The '*' fills the place where a
    // guest id would stand, because the problem concerns the whole file.
    EXPECT_EQ(check_guests(memory_content({}), catalogue_, lines), 1);
    EXPECT_EQ(lines, std::vector<std::string>{"characters.json: *: is missing"});
    lines.clear();
    // Text that cannot be parsed has to end as one reported problem, not as an exception leaving
    // the checker.
    EXPECT_EQ(check_guests(memory_content({{"data/characters.json", "{oops"}}), catalogue_, lines),
              1);
    EXPECT_EQ(lines, std::vector<std::string>{"characters.json: *: is not a JSON object"});
}

TEST(ShippedGuests, TheGuestDataMatchesTheItemData) {
    // Without the variable the working directory is the content root, so the result depends on
    // where the test is started.
    const char* dir = std::getenv("BW_CONTENT_DIR");
    engine::Content content(dir != nullptr ? std::filesystem::path(dir)
                                           : std::filesystem::current_path());
    ContentAccess access;
    // Both functions hold a reference to content, which must outlive access and each call made
    // through it.
    access.read_text = [&content](const std::string& rel) { return content.read_text(rel); };
    access.exists = [&content](const std::string& rel) { return content.exists(rel); };
    ItemCatalogue catalogue;
    catalogue.load(access);
    std::vector<std::string> lines;
    EXPECT_EQ(check_guests(access, catalogue, lines), 0) << joined(lines);
}

}  // namespace
}  // namespace game::test
