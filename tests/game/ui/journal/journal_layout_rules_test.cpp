/*
 * Checks the journal's placing and wording rules as plain functions: sizes, records and lookups go
 * in, and rectangles, page names, card texts or column lists come out, so no page or service is
 * built. The tab rules start from a default layout. The recipe rules run in two steps, first
 * collecting menu and secret items into entries, then turning an entry into card text through
 * lookups the test controls. The skill rules deal tile heights into columns, and the number of
 * columns gives the number of views.
 */
#include "game/ui/journal/journal_recipe_rules.h"
#include "game/ui/journal/journal_skill_deal.h"
#include "game/ui/journal/journal_tab_look.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

using engine::Rect2;
using engine::Vec2;

TEST(JournalTabLookTest, TheOpenSideTabSticksOutAndClosedOnesShowTheirOuterStrip) {
    const journal::TabLayout layout;
    const journal::TabLook open = journal::side_tab_look(layout, 1, true, {66, 56});
    // The open tab starts at 245 - 66 + 14 = 193 and ends at 259, so it reaches 14 pixels past
    // 245.
    EXPECT_EQ(open.rect, Rect2(245 - 66 + 14, 224, 66, 56));
    EXPECT_FLOAT_EQ(open.opacity, 1.0f);
    const journal::TabLook closed = journal::side_tab_look(layout, 2, false, {66, 56});
    // A closed tab shows 40 of its 66 pixels and ends at 245, as 205 + 40. Its top is 74 below
    // that of tab 1, the step from one tab to the next.
    EXPECT_EQ(closed.rect, Rect2(205, 298, 40, 56));
    EXPECT_FLOAT_EQ(closed.opacity, 0.82f);
    // Art narrower than the 40 pixel strip keeps its own width and is not stretched. Art without a
    // size gives an empty rectangle.
    EXPECT_EQ(journal::side_tab_look(layout, 0, false, {30, 56}).rect.size.x, 30) << "narrow";
    EXPECT_EQ(journal::side_tab_look(layout, 0, false, {}).rect.size, Vec2()) << "missing";
}

TEST(JournalTabLookTest, ClosedSubTabsSitLowerAndAreCutAtTheBooksTopEdge) {
    const journal::TabLayout layout;
    const journal::TabLook open = journal::sub_tab_look(layout, 0, true, {62, 44}, 0);
    EXPECT_EQ(open.rect, Rect2(330, 66, 62, 44));
    const journal::TabLook closed = journal::sub_tab_look(layout, 2, false, {62, 40}, 0);
    // The closed tab starts at 70, four pixels below an open one. Its height of 40 would reach
    // 110, so it is cut to 33, which ends one pixel past 102. The step between sub tabs is 70, so
    // tab 2 starts at 330 + 140.
    EXPECT_EQ(closed.rect, Rect2(470, 70, 62, 102 - 70 + 1));
    EXPECT_FLOAT_EQ(closed.opacity, 0.85f);
    // However much is cut away, 12 pixels of height remain.
    EXPECT_EQ(journal::sub_tab_look(layout, 1, false, {62, 40}, 40).rect.size.y, 12) << "floor";
}

TEST(JournalTabLookTest, EachSectionAndSubTabNamesItsPage) {
    // The sub tab matters only in the guests section. An unknown sub tab there gives the profile,
    // and so does an unknown section, even when its sub tab is "story".
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"guests", "profile", "GuestProfile"}, {"guests", "story", "GuestStory"},
        {"guests", "decor", "GuestDecor"},     {"guests", "other", "GuestProfile"},
        {"drinks", "story", "Drinks"},         {"food", "", "Food"},
        {"plants", "decor", "Plants"},         {"skills", "profile", "Skills"},
        {"attic", "story", "GuestProfile"},
    };
    for (const auto& [section, sub, page] : cases)
        EXPECT_EQ(journal::page_for(section, sub), page) << section << " " << sub;
}

TEST(JournalRecipeGridTest, TwelveCardsFillASpreadAndTheThirteenthStartsTheNext) {
    const journal::RecipeGrid grid = journal::recipe_grid({360, 458}, {360, 458}, 24, 0, 0);
    EXPECT_EQ(grid.left.columns, 2);
    EXPECT_EQ(grid.left.rows, 3);
    // Two columns of three rows make six cards on each half, so twelve on the spread.
    EXPECT_EQ(grid.per_spread(), 12);
    // An empty list still has one spread, so there is a page to show.
    EXPECT_EQ(grid.spread_count(0), 1);
    EXPECT_EQ(grid.spread_count(12), 1);
    EXPECT_EQ(grid.spread_count(13), 2);
    // The thirteenth card is the first of the second spread: top left of its left page.
    EXPECT_EQ(grid.card_position(grid.left, 13 - 1 - grid.per_spread()), Vec2(0, 24));
    // Cards fill row by row: with two columns, index 3 is the second card of the second row.
    EXPECT_EQ(grid.card_position(grid.left, 3), Vec2(182, 24 + 114));
    // Asking for one column halves the spread, to three cards on each side.
    const journal::RecipeGrid one_column = journal::recipe_grid({360, 458}, {360, 458}, 24, 1, 0);
    EXPECT_EQ(one_column.per_spread(), 6);
    EXPECT_EQ(journal::recipe_grid({100, 50}, {360, 458}, 24, 0, 2).left.capacity(), 1)
        << "a tiny half still holds one card";
}

Record guest(const char* id, const char* name, const char* secrets) {
    Record g = Record::parse(secrets);
    // The right side is built with a copy of the parsed list before the assignment replaces it, so
    // the list ends up inside the new record. A null name leaves the key out altogether.
    g = {{"id", id}, {"secret_menu_items", g}};
    if (name) g["name"] = name;
    return g;
}

TEST(JournalRecipeGridTest, SecretItemsFollowTheMenuOnTheirKindsPage) {
    const Record drinks = Record::parse(R"([{"id": "espresso"}, {"id": "latte"}])");
    const std::vector<Record> guests = {
        guest("mochi", "Mochi", R"([{"id": "acorn_cocoa", "type": "drink"},
                                    {"id": "nut_bun", "type": "food"}, {"id": "odd_brew"}])"),
        guest("rue", nullptr, R"([{"id": "tonic", "type": "tonic"}])"),
    };
    std::vector<std::string> listed;
    // The suffix "@owner" is added for secrets only, so one list of strings checks order, kind and
    // owner together.
    for (const journal::RecipeEntry& e : journal::collect_recipes(false, drinks, guests))
        listed.push_back(record_text(e.item, "id") + (e.secret ? "@" + e.owner : ""));
    // Only the type "food" leaves the drinks page: an item without a type and one of type "tonic"
    // both stay. Rue has no name, so her id stands in as the owner.
    EXPECT_EQ(listed, (std::vector<std::string>{"espresso", "latte", "acorn_cocoa@Mochi",
                                                "odd_brew@Mochi", "tonic@rue"}));
    const auto food = journal::collect_recipes(true, Record::array(), guests);
    ASSERT_EQ(food.size(), 1u);
    EXPECT_EQ(record_text(food[0].item, "id"), "nut_bun");
}

TEST(JournalRecipeGridTest, ACardHidesASecretUntilItsMilestoneAndItsRecipeUntilTold) {
    const Record item = Record::parse(R"({"id": "acorn_cocoa", "name": "Acorn Cocoa",
        "serving": "hot", "base_price": 15, "unlocks_at": 30, "ingredients": ["milk", "acorn"]})");
    // The lookups below hold these two flags by reference, so flipping a flag changes the answer
    // of the same facts object at the next call.
    bool unlocked = false, revealed = false;
    const journal::RecipeFacts facts{[](std::string_view s) { return std::string(s); },
                                     [](std::string_view id) {
                                         // Only milk has a display name here. Acorn comes back as
                                         // its id, which shows in the last line that each
                                         // ingredient goes through the lookup.
                                         return id == "milk" ? std::string("Whole Milk")
                                                             : std::string(id);
                                     },
                                     [&unlocked](std::string_view) { return unlocked; },
                                     [&revealed](std::string_view) { return revealed; }};
    const journal::RecipeEntry secret{item, true, "Mochi"};

    journal::RecipeCardText locked = journal::recipe_card_text(secret, facts);
    EXPECT_EQ(locked.name, "? ? ? ? ?");
    // A locked card hides name and price, but still tells whose secret it is, how it is served and
    // the milestone from "unlocks_at".
    EXPECT_EQ(locked.price, 0);
    EXPECT_EQ(locked.owner, "Mochi");
    EXPECT_EQ(locked.serving, "Hot");
    EXPECT_EQ(locked.detail, "Unlocks at friendship 30");

    unlocked = true;
    journal::RecipeCardText told_not = journal::recipe_card_text(secret, facts);
    EXPECT_EQ(told_not.name, "Acorn Cocoa");
    EXPECT_EQ(told_not.price, 15);
    EXPECT_EQ(told_not.detail, "💬 Ask Mochi about it");

    revealed = true;
    EXPECT_EQ(journal::recipe_card_text(secret, facts).detail, "Whole Milk + acorn");

    // Both flags go back to false to show that a menu item does not depend on them. Its "?" comes
    // from the missing name and is not the longer mask of a locked secret.
    unlocked = revealed = false;
    const journal::RecipeEntry menu{Record::parse(R"({"id": "tea", "serving": "iced"})"), false,
                                    ""};
    journal::RecipeCardText plain = journal::recipe_card_text(menu, facts);
    EXPECT_EQ(plain.name, "?");
    EXPECT_EQ(plain.serving, "Iced");
    EXPECT_TRUE(plain.owner.empty());
    EXPECT_TRUE(plain.detail.empty()) << "a menu item counts as told";
    const journal::RecipeEntry unserved{Record::parse(R"({"id": "bun"})"), false, ""};
    EXPECT_TRUE(journal::recipe_card_text(unserved, facts).serving.empty());
}

TEST(JournalSkillDealTest, TilesFillColumnsUpToTheCapOrTheHeight) {
    using Columns = std::vector<std::vector<int>>;
    struct Case {
        const char* name;
        std::vector<float> heights;
        Columns columns;
        int views;
    };
    // A tile of 500 is taller than either limit, yet it gets a column of its own and is not
    // dropped. Two columns share a view, so three columns need two views, and no tiles still give
    // one.
    const Case cases[] = {
        {"five short", std::vector<float>(5, 40), {{0, 1, 2, 3}, {4}}, 1},
        {"nine short", std::vector<float>(9, 40), {{0, 1, 2, 3}, {4, 5, 6, 7}, {8}}, 2},
        {"tall notes", {150, 150, 150, 40}, {{0, 1}, {2, 3}}, 1},
        {"taller than a column", {40, 500, 40}, {{0}, {1}, {2}}, 2},
        {"none", {}, {}, 1},
    };
    for (const Case& c : cases) {
        const Columns dealt = journal::deal_tiles(c.heights, 352, 404, 4);
        EXPECT_EQ(dealt, c.columns) << c.name;
        EXPECT_EQ(journal::view_count(dealt.size()), c.views) << c.name;
    }
    EXPECT_EQ(journal::deal_tiles(std::vector<float>(6, 40), 352, 404, 0).size(), 1u) << "no cap";
    // The heights add up to 350, which is under 352, so only the gap between the tiles can push
    // the second one into a new column.
    EXPECT_EQ(journal::deal_tiles({200, 150}, 352, 404, 4), (Columns{{0}, {1}}))
        << "the gap counts";
    // Three columns make two views, so view 3 is held at the last index, 1, and a negative view at
    // 0.
    EXPECT_EQ(journal::hold_view(3, 3), 1);
    EXPECT_EQ(journal::hold_view(-1, 3), 0);
}

}  // namespace
}  // namespace game::test
