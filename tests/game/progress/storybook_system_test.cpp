/*
 * Checks the storybook's page for each guest: foods, stories and memories are listed once per id,
 * while perfect serves are counted. The fixture records each announced addition as guest and type.
 * The marks for new pages and unread stories are read from the game state, which the storybook
 * updates as entries are added. Further tests cover when an entry comes into being and that saved
 * data is kept apart by copying.
 */
#include "tests/game/boot/services_fixture.h"

#include "game/progress/storybook_system.h"

namespace game::test {
namespace {

class StorybookTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        book().entry_added.connect([this](const std::string& id, const std::string& type) {
            added_.push_back(id + " " + type);
        });
    }
    StorybookSystem& book() { return services().storybook_system(); }

    std::vector<std::string> added_;
};

TEST_F(StorybookTest, EachListTakesAnIdOnceAndMarksThePageNewOnce) {
    struct Case {
        const char* type;
        // Pointers to members let one loop run the same checks on three pairs of adding method and
        // list.
        void (StorybookSystem::*add)(std::string_view, std::string_view);
        std::vector<std::string> StorybookEntry::*list;
    };
    const std::vector<Case> cases = {
        {"favourite_food", &StorybookSystem::record_favourite_food,
         &StorybookEntry::favourite_foods},
        {"story", &StorybookSystem::unlock_story, &StorybookEntry::stories},
        {"memory", &StorybookSystem::unlock_memory, &StorybookEntry::memories},
    };
    for (const Case& c : cases) {
        // SetUp starts a fresh storybook and state but does not empty this list, so it is cleared
        // separately.
        added_.clear();
        SetUp();
        // Of the four ids the second "a" is a duplicate and one is empty. Both are dropped
        // silently, which leaves two entries and two announcements, while mochi is marked as new
        // just once.
        for (const char* id : {"a", "a", "", "b"}) (book().*c.add)("mochi", id);
        EXPECT_EQ(book().get_entry("mochi").*c.list, (std::vector<std::string>{"a", "b"}))
            << c.type;
        EXPECT_EQ(added_, (std::vector<std::string>{std::string("mochi ") + c.type,
                                                    std::string("mochi ") + c.type}))
            << c.type;
        EXPECT_EQ(state().unseen_storybook, std::vector<std::string>{"mochi"}) << c.type;
    }
}

TEST_F(StorybookTest, AStoryIsAlsoMarkedUnread) {
    book().unlock_story("mochi", "mochi_10");
    EXPECT_TRUE(state().is_story_new("mochi", "mochi_10"));
    state().mark_story_read("mochi", "mochi_10");
    book().unlock_story("mochi", "mochi_10");  // already listed: stays read
    EXPECT_FALSE(state().is_story_new("mochi", "mochi_10"));
}

TEST_F(StorybookTest, PerfectServesCountEveryTimeAndNeverMarkThePageNew) {
    book().record_perfect_serve("mochi");
    book().record_perfect_serve("mochi");
    EXPECT_EQ(book().get_entry("mochi").perfect_serves, 2);
    EXPECT_EQ(added_, (std::vector<std::string>{"mochi perfect_serve", "mochi perfect_serve"}));
    // A perfect serve is announced like the others, but it must not light up the page as new.
    EXPECT_TRUE(state().unseen_storybook.empty());
}

TEST_F(StorybookTest, LookingAtAGuestCreatesAnEntryThatIsSavedAndFindingOneDoesNot) {
    // Has to come before get_entry, which creates the entry it is asked for. After that call the
    // guest is found and is also written to the save, with empty lists and a count of 0.
    EXPECT_EQ(book().find_entry("clover"), nullptr);
    EXPECT_FALSE(book().get_save_data().contains("clover"));
    EXPECT_EQ(book().get_entry("clover"), StorybookEntry{});
    EXPECT_EQ(book().get_save_data()["clover"], Record::parse(R"({"favourite_foods": [],
        "stories": [], "memories": [], "perfect_serves": 0})"));
    EXPECT_NE(book().find_entry("clover"), nullptr);
}

TEST_F(StorybookTest, LoadingReplacesTheWholeStoreWithACopy) {
    book().unlock_memory("mochi", "resonance");
    // The 4 is not a string and is dropped on loading, while the valid id beside it is kept.
    Record stored = Record::parse(R"({"clover": {"memories": ["resonance", 4]}})");
    book().load_data(stored);
    // Changed after loading, and further down the saved data is emptied after it was fetched.
    // Neither may reach the storybook, so both directions must copy.
    stored["clover"]["memories"].push_back("later");
    EXPECT_EQ(book().find_entry("mochi"), nullptr);
    EXPECT_EQ(book().get_entry("clover").memories, std::vector<std::string>{"resonance"});
    Record saved = book().get_save_data();
    saved["clover"]["memories"].clear();
    EXPECT_EQ(book().get_entry("clover").memories, std::vector<std::string>{"resonance"});
}

}  // namespace
}  // namespace game::test
