// Trivia questions built from what the game knows of a guest, and the quiz panel that
// asks them and the guests' trust tests: whole tests, per-visit tests over days, trivia
// rewards, and the freeze the panel holds until "Done".

#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_types.h"
#include "game/progress/character_trivia.h"
#include "game/ui/quiz_panel.h"
#include "tests/game/ui/conversation_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace game::test {
namespace {

using Texts = std::vector<std::string>;

// Builds one kind of question at a time for a guest. An empty question means that this kind can't
// be asked with what the player knows so far.
class TriviaTest : public ConversationTest {
  protected:
    QuizQuestion kind(const char* name, const char* guest = "fox") {
        return trivia_for(*services_).build_kind(name, guest, rng_);
    }
    // Giving a guest points is what makes them count as met, which decides who may appear in
    // questions about other guests.
    void meet(std::initializer_list<const char*> guests) {
        for (const char* id : guests) relationships().add_points(id, 5);
    }
};

// The index is checked before it is used to read the option. The set drops repeats, so a size of 3
// proves that the options all differ. A failed ASSERT leaves only this helper, and the calling
// test carries on.
void expect_well_formed(const QuizQuestion& q, const std::string& answer) {
    ASSERT_EQ(q.options.size(), 3u);
    ASSERT_GE(q.answer, 0);
    ASSERT_LT(q.answer, 3);
    EXPECT_EQ(q.options[static_cast<size_t>(q.answer)], answer);
    EXPECT_EQ(std::set<std::string>(q.options.begin(), q.options.end()).size(), 3u);
}

TEST_F(TriviaTest, AsksAboutTheFavouriteAmongIngredientsTheGuestDoesNotLike) {
    const QuizQuestion q = kind("liked_item");
    EXPECT_EQ(q.prompt, "If you've been paying attention — which of these is my favourite?");
    expect_well_formed(q, "Honey");
    for (const std::string& option : q.options)
        EXPECT_TRUE(option == "Honey" || option == "Milk" || option == "Sugar" ||
                    option == "Flour");
    // Liking every ingredient leaves nothing to tell apart.
    state().catalogue().load_merged(Record::parse(R"({"ingredients": [{"id": "honey"}]})"));
    EXPECT_TRUE(kind("liked_item").empty());
}

TEST_F(TriviaTest, AsksWhatGoesIntoASecretItemOnlyOnceItsRecipeIsRevealed) {
    EXPECT_TRUE(kind("secret_ingredient").empty());
    state().reveal_recipe("fox_tart");
    const QuizQuestion q = kind("secret_ingredient");
    EXPECT_EQ(q.prompt, "Which of these goes into my Fox Tart?");
    ASSERT_EQ(q.options.size(), 3u);
    // The tart's recipe offers two possible answers, Honey and Milk, and the random pick decides
    // which is used, so the test accepts either.
    const std::string answer = q.options[static_cast<size_t>(q.answer)];
    EXPECT_TRUE(answer == "Honey" || answer == "Milk");
    for (size_t i = 0; i < q.options.size(); ++i) {
        // The other two options must come from outside the recipe. If Honey were the answer and
        // Milk stood beside it, two options would be right.
        if (static_cast<int>(i) == q.answer) continue;
        EXPECT_TRUE(q.options[i] == "Sugar" || q.options[i] == "Flour");
    }
}

TEST_F(TriviaTest, AsksOnlyAboutGuestsThePlayerHasMet) {
    EXPECT_TRUE(kind("liked_character").empty());
    // Cat and Bee could serve as the wrong options, so what still holds the question back is that
    // the right answer isn't met.
    meet({"cat", "bee"});
    EXPECT_TRUE(kind("liked_character").empty()) << "Owl, the one Fox likes, is not met";
    meet({"owl"});
    const QuizQuestion liked = kind("liked_character");
    EXPECT_EQ(liked.prompt, "Who do I most like sharing a table with?");
    expect_well_formed(liked, "Owl");
    // Hen, whom Fox would rather not sit beside, is not met.
    EXPECT_TRUE(kind("disliked_character").empty());
    meet({"hen"});
    expect_well_formed(kind("disliked_character"), "Hen");
}

TEST_F(TriviaTest, NeedsTwoDistractorsAndTakesAnyKindThatGivesOne) {
    engine::Rng rng(5);
    // With the answer taken out of the pool only "b" is left, one wrong option where two are
    // needed, so no question is made.
    EXPECT_TRUE(assemble_question("p", "a", {"a", "b"}, rng).empty());
    expect_well_formed(assemble_question("p", "a", {"a", "b", "c", "d"}, rng), "a");
    const CharacterTrivia trivia = trivia_for(*services_);
    // One kind that works is enough. Fox has the favourite-ingredient question before meeting
    // anyone, while Owl has nothing to ask about in this roster.
    EXPECT_TRUE(trivia.has_question("fox", rng_));
    EXPECT_FALSE(trivia.has_question("owl", rng_));
}

// The panel over its shipped layout.
class QuizPanelTest : public ConversationTest {
  protected:
    // The types have to be registered before the loader builds the layout from them. wired() then
    // confirms that the panel accepted the layout it was given.
    QuizPanelTest() {
        engine::register_scene_types(types_);
        engine::register_ui_types(types_);
        engine::SceneLoader loader(types_, shipped_);
        panel_ = tree_.root()->make_child<QuizPanel>(
            *services_, loader.instance_as<engine::Control>(QuizPanel::LAYOUT_PATH));
        EXPECT_TRUE(panel_->wired());
    }
    // The tree belongs to the base fixture and outlives this class's members, so the panel is
    // taken out while the content and types it was built from still exist.
    ~QuizPanelTest() override { tree_.root()->remove_child(panel_); }

    // Answers the question shown, rightly or not.
    void answer(bool right) {
        const QuizQuestion& q = panel_->questions()[panel_->index()];
        // With three options, moving one place on and wrapping round always lands on a wrong one:
        // a right answer of 2 gives 0.
        panel_->answer(right ? q.answer : (q.answer + 1) % 3);
    }
    std::string ending() const {
        return panel_->prompt()->text() + " | " + panel_->result()->text();
    }
    void next_day() { ++state().day; }

    // The shipped content is found through BW_CONTENT_DIR, which has to be set for the run.
    // Members are ready before the constructor's body, which loads the layout from here.
    engine::Content shipped_{std::getenv("BW_CONTENT_DIR")};
    engine::TypeRegistry types_;
    QuizPanel* panel_ = nullptr;
};

// Owl's test asks its three questions in one sitting, and a wrong answer ends it at once. The
// failure doesn't count as the day's conversation, so the same day allows a second try, which
// begins at question 1.
TEST_F(QuizPanelTest, AWholeTestFailedAtTheSecondQuestionStartsAgainFromTheFirst) {
    panel_->open("owl");
    ASSERT_TRUE(panel_->is_open());
    EXPECT_TRUE(state().interaction_active);
    EXPECT_EQ(panel_->progress()->text(), "Question 1 of 3");
    EXPECT_EQ(panel_->options()->children().size(), 3u);
    answer(true);
    EXPECT_EQ(panel_->progress()->text(), "Question 2 of 3");
    answer(false);
    EXPECT_EQ(ending(),
              "The moment closes. | That wasn't it. Owl draws back — you'll have to "
              "earn the question again.");
    // The ending stays on screen with no options and only Done to press, and the panel remains
    // open until then.
    EXPECT_TRUE(panel_->options()->children().empty());
    EXPECT_TRUE(panel_->done_button()->is_visible());
    panel_->done();
    EXPECT_FALSE(panel_->is_open());
    EXPECT_FALSE(state().interaction_active);
    EXPECT_FALSE(relationships().has_conversed_today("owl"));

    panel_->open("owl");
    EXPECT_EQ(panel_->progress()->text(), "Question 1 of 3");
    for (int i = 0; i < 3; ++i) answer(true);
    EXPECT_EQ(ending(), "You understood. | Owl meets your eyes and, for once, doesn't look away.");
    EXPECT_TRUE(relationships().is_request_completed("owl", 10));
    panel_->done();
    panel_->open("owl");
    EXPECT_FALSE(panel_->is_open()) << "no questions are left to ask";
}

// Hen's test keeps its place between visits: day 1 shows index 0, day 2 index 1 and day 3 index 2.
// Each right answer uses up that day's conversation, so the day must move on before the next
// question.
TEST_F(QuizPanelTest, APerVisitTestAsksOneQuestionADayAndCompletesOnTheThird) {
    for (int day = 1; day <= 3; ++day) {
        panel_->open("hen");
        ASSERT_TRUE(panel_->is_open()) << "day " << day;
        EXPECT_EQ(panel_->index(), static_cast<size_t>(day - 1));
        answer(true);
        EXPECT_TRUE(relationships().has_conversed_today("hen"));
        EXPECT_EQ(ending(), day < 3 ? "Right so far. | Hen nods, pleased — come back and "
                                      "they'll ask the next one."
                                    : "You understood. | Hen meets your eyes and, for once, "
                                      "doesn't look away.");
        panel_->done();
        next_day();
    }
    EXPECT_TRUE(relationships().is_request_completed("hen", 10));
}

TEST_F(QuizPanelTest, AWrongPerVisitAnswerStartsTheTestOverOnTheNextVisit) {
    panel_->open("hen");
    answer(true);
    panel_->done();
    next_day();
    panel_->open("hen");
    EXPECT_EQ(panel_->index(), 1u);
    // A wrong answer throws away the progress made on the earlier visit. The index was 1 here and
    // is 0 when the panel opens the next day.
    answer(false);
    EXPECT_EQ(ending(),
              "The moment closes. | Not quite. Hen starts the questions over — you'll "
              "pick it up next visit.");
    panel_->done();
    next_day();
    panel_->open("hen");
    EXPECT_EQ(panel_->index(), 0u);
    EXPECT_FALSE(relationships().is_request_completed("hen", 10));
}

TEST_F(QuizPanelTest, TriviaRightEarnsAGiftOrElsePointsAndWrongChangesNothing) {
    panel_->open_trivia("fox");
    ASSERT_TRUE(panel_->is_open());
    EXPECT_EQ(panel_->mode(), QuizPanel::MODE_TRIVIA);
    // Trivia is a single question, so there is no "Question 1 of 3" line to show.
    EXPECT_FALSE(panel_->progress()->is_visible());
    answer(true);
    EXPECT_EQ(ending(), "You remembered. | Old Fox beams, and presses Honey into your hands.");
    // The gift is recorded for the day, as well as being named in the ending.
    EXPECT_EQ(state().last_gift_day["fox"], state().day);
    panel_->done();

    // Owl has no gift to give: points instead, once the trivia is about a guest it likes.
    services_->character_manager().load_roster([] {
        Record roster = conversation_roster();
        roster["batches"][0]["characters"][1]["liked_items"] = {"milk"};
        return roster;
    }());
    // Read after the new roster is loaded, so the difference checked below comes from the answers
    // alone.
    const int before = relationships().get_points("owl");
    panel_->open_trivia("owl");
    ASSERT_TRUE(panel_->is_open());
    answer(true);
    EXPECT_EQ(ending(), "You remembered. | Owl lights up — you'd been listening after all.");
    EXPECT_EQ(relationships().get_points("owl"), before + QuizPanel::TRIVIA_POINTS);
    panel_->done();
    panel_->open_trivia("owl");
    answer(false);
    EXPECT_EQ(ending(), "Not quite. | Owl laughs it off — they'll ask you again another day.");
    // Still only one reward above the start: the right answer added TRIVIA_POINTS, and the wrong
    // one neither added nor took away.
    EXPECT_EQ(relationships().get_points("owl"), before + QuizPanel::TRIVIA_POINTS);
}

// Cat has neither a trust test nor trivia. Both calls must leave the interaction flag off, because
// with no panel open there would be no Done button to clear it.
TEST_F(QuizPanelTest, OpensNothingWithoutQuestions) {
    panel_->open("cat");
    panel_->open_trivia("cat");
    EXPECT_FALSE(panel_->is_open());
    EXPECT_FALSE(state().interaction_active);
}

}  // namespace
}  // namespace game::test
