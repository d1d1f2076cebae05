/*
 * Builds one small set of sources, collects it into a flat list of recipe entries, and checks what
 * is derived from that list: the sections of a tab, the counts, the translated labels and the
 * lines of a card. The collected order is drinks, then foods, then secret items. The card tests
 * address entries by index, so adding or moving an item in sources() shifts what they look at.
 * Folds are tested apart, since they work on tab and section names without any entries.
 */
#include "game/ui/recipe_book.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Hands the text back unchanged, so expectations can be written as the plain English strings.
Translate same() {
    return [](std::string_view text) { return std::string(text); };
}

// Two drinks, two foods (one without any category), and two guests with secret items:
// Wren's drink is unlocked but not told, Moss's food is locked.
RecipeBookSources sources() {
    RecipeBookSources s;
    // Latte becomes entry 0 and Iced Matcha entry 1. The matcha has no category, so its section
    // comes from the subcategory, and it has no ingredients, so its card shows a dash.
    s.drinks = Record::parse(R"([
        {"id": "latte", "name": "Latte", "category": "coffee", "serving": "hot",
         "base_price": 6, "ingredients": ["milk", "dried_lemon_peel"]},
        {"id": "iced_matcha", "name": "Iced Matcha", "subcategory": "matcha",
         "serving": "iced", "base_price": 7}])");
    // These become entries 2 and 3. Crumb has no category, serving or price, so it takes the
    // fallbacks.
    s.food = Record::parse(R"([
        {"id": "scone", "name": "Scone", "category": "sweet", "base_price": 4},
        {"id": "crumb", "name": "Crumb"}])");
    // Quill has no secret items and adds neither an entry nor a section, which leaves Wren's tea
    // at index 4 and Moss's pie at 5.
    s.guests = {Record::parse(R"({"id": "wren", "name": "Wren", "secret_menu_items": [
                    {"id": "wren_tea", "name": "Wren's Tea", "type": "drink", "unlocks_at": 40,
                     "ingredients": ["milk"]}]})"),
                Record::parse(R"({"id": "quill"})"),
                Record::parse(R"({"id": "moss", "secret_menu_items": [
                    {"id": "moss_pie", "name": "Moss Pie", "type": "food", "unlocks_at": 60}]})")};
    // The empty Record marks an ingredient as unknown; dried_lemon_peel takes that path.
    s.ingredient = [](std::string_view id) {
        return id == "milk" ? Record::parse(R"({"id": "milk", "name": "Oat Milk"})") : Record{};
    };
    s.unlocked = [](std::string_view id) { return id == "wren_tea"; };
    s.revealed = [](std::string_view) { return false; };
    return s;
}

// Flattens sections to strings such as "Coffee 1", so one comparison covers label, order and entry
// count.
std::vector<std::string> labels(const std::vector<RecipeBookSection>& sections) {
    std::vector<std::string> out;
    for (const RecipeBookSection& section : sections)
        out.push_back(section.label + " " + std::to_string(section.entries.size()));
    return out;
}

TEST(RecipeBook, EachTabGroupsItsEntriesUnderItsOwnLabels) {
    const std::vector<RecipeBookEntry> entries = collect_recipe_book(sources());
    struct Case {
        std::string_view tab;
        std::vector<std::string> sections;
        int count;
    };
    const Case cases[] = {
        {"All", {"Drinks 2", "Food 2", "Secret menu 2"}, 6},
        {"Drinks", {"Coffee 1", "Matcha 1"}, 2},
        // A food naming no category lands under "Other".
        {"Food", {"Sweet 1", "Other 1"}, 2},
        // One section per guest with secret items, in the guest data's order, whatever
        // the item's type; a nameless guest is named by its id.
        {"Secret", {"Wren's specials 1", "moss's specials 1"}, 2},
    };
    // The visible count has to agree with the sections: for "All", 2 + 2 + 2 gives 6.
    for (const Case& c : cases) {
        EXPECT_EQ(labels(recipe_book_sections(entries, c.tab, same())), c.sections) << c.tab;
        EXPECT_EQ(recipe_book_visible(entries, c.tab), c.count) << c.tab;
    }
    EXPECT_TRUE(recipe_book_sections({}, "Food", same()).empty());
}

TEST(RecipeBook, SectionLabelsAreTranslated) {
    // Text without a translation comes back in brackets, which shows that it did pass through the
    // translator. "[Wren]的私房菜" therefore proves that both the pattern and the guest's name were
    // translated before being joined.
    const Translate zh = [](std::string_view text) -> std::string {
        if (text == "%s's specials") return "%s的私房菜";
        if (text == "Coffee") return "咖啡";
        return "[" + std::string(text) + "]";
    };
    const std::vector<RecipeBookEntry> entries = collect_recipe_book(sources());
    EXPECT_EQ(recipe_book_sections(entries, "Secret", zh)[0].label, "[Wren]的私房菜");
    EXPECT_EQ(recipe_book_sections(entries, "Drinks", zh)[0].label, "咖啡");
    EXPECT_EQ(recipe_book_sections(entries, "Food", zh)[1].label, "[Other]");
}

TEST(RecipeBook, AFoldIsKeptPerTabAndSection) {
    // Joined without a separator, "Drinks" + "coffee" and "Drink" + "scoffee" would both give
    // "Drinkscoffee" and share one fold.
    RecipeBookFolds folds;
    folds.toggle("Drinks", "coffee");
    EXPECT_TRUE(folds.collapsed("Drinks", "coffee"));
    EXPECT_FALSE(folds.collapsed("All", "coffee"));
    EXPECT_FALSE(folds.collapsed("Drinks", "matcha"));
    // The "|" keeps a tab and a section from running into another pair.
    EXPECT_FALSE(folds.collapsed("Drink", "scoffee"));
    folds.toggle("Drinks", "coffee");
    EXPECT_FALSE(folds.collapsed("Drinks", "coffee"));
}

TEST(RecipeBook, CardsShowPillsOnlyForAServingOrAPrice) {
    const std::vector<RecipeBookEntry> entries = collect_recipe_book(sources());
    const RecipeCardLines latte = recipe_card_lines(entries[0], same());
    // Fatal on purpose: the lines below index into pills. The serving comes before the price.
    ASSERT_EQ(latte.pills.size(), 2u);
    EXPECT_EQ(latte.pills[0].text, "Hot");
    EXPECT_FALSE(latte.pills[0].accent);
    EXPECT_EQ(latte.pills[1].text, "🪙 6");
    // Known ingredients by name, unknown ones by their id as a title.
    EXPECT_EQ(latte.chips, (std::vector<std::string>{"Oat Milk", "Dried Lemon Peel"}));
    EXPECT_TRUE(latte.note.empty());
    EXPECT_TRUE(latte.owner.empty());

    const RecipeCardLines matcha = recipe_card_lines(entries[1], same());
    // An iced serving is accented, a hot one is not.
    EXPECT_TRUE(matcha.pills[0].accent);
    EXPECT_EQ(matcha.chips, std::vector<std::string>{"—"});

    const RecipeCardLines crumb = recipe_card_lines(entries[3], same());
    EXPECT_TRUE(crumb.pills.empty());
}

TEST(RecipeBook, SecretCardsHideTheirRecipeUntilUnlockedAndTold) {
    RecipeBookSources s = sources();
    std::vector<RecipeBookEntry> entries = collect_recipe_book(s);
    const RecipeCardLines told_not = recipe_card_lines(entries[4], same());
    EXPECT_EQ(told_not.name, "Wren's Tea");
    EXPECT_EQ(told_not.owner, "★ Wren");
    EXPECT_EQ(told_not.note, "💬 Ask Wren about it");
    EXPECT_TRUE(told_not.chips.empty());

    // Moss Pie is neither unlocked nor told, and the lock note wins over the "Ask" note. Its
    // number is the item's unlocks_at.
    const RecipeCardLines locked = recipe_card_lines(entries[5], same());
    EXPECT_EQ(locked.name, "Moss Pie");
    EXPECT_EQ(locked.note, "🔒 Unlocks at 60");
    EXPECT_EQ(entries[5].category, "secret");

    // The facts are read at collecting time.
    s.revealed = [](std::string_view) { return true; };
    entries = collect_recipe_book(s);
    // Collecting again keeps the order, so index 4 is still Wren's tea.
    const RecipeCardLines told = recipe_card_lines(entries[4], same());
    EXPECT_TRUE(told.note.empty());
    EXPECT_EQ(told.chips, std::vector<std::string>{"Oat Milk"});
}

}  // namespace
}  // namespace game::test
