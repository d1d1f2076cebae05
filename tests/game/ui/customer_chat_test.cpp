// The chat menu: when the trust test comes first, what a chat counts, the options in
// order, the topics of "Ask them something…", trivia once a day and never after a gift,
// favours heard and handed in, and the menu coming back when its guest's conversation ends.

#include "game/ui/customer_chat.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/ui_types.h"
#include "game/characters/character_base.h"
#include "game/progress/favour_system.h"
#include "game/state/pantry.h"
#include "game/ui/chat_bubble.h"
#include "game/ui/quiz_panel.h"
#include "tests/game/ui/conversation_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace game::test {
namespace {

using Texts = std::vector<std::string>;

// Answers from two flags that a test sets, with the same texts for every guest. Only complete()
// and accept() are logged, as the calls that hand in or take on a favour.
struct FakeFavours : ChatFavours {
    bool has_ready_favour(std::string_view) const override { return ready; }
    std::string hand_in_label(std::string_view) const override { return "Hand over Honey"; }
    std::string thanks_line(std::string_view) const override { return "You remembered."; }
    bool complete(std::string_view id) override {
        calls.push_back("complete " + std::string(id));
        return ready;
    }
    bool has_offer(std::string_view) override { return offer; }
    std::string request_line(std::string_view) override { return "Could you bring honey?"; }
    bool accept(std::string_view id) override {
        calls.push_back("accept " + std::string(id));
        // The offer goes once accepted, so the next menu is built without the favour option.
        offer = false;
        return true;
    }
    bool ready = false;
    bool offer = false;
    Texts calls;
};

class CustomerChatTest : public ConversationTest {
  protected:
    CustomerChatTest() {
        gui_ = tree_.root()->make_child<engine::Gui>();
        engine::register_scene_types(types_);
        engine::register_ui_types(types_);
        // The quiz panel's layout comes from the shipped content, not from the test's own folder,
        // and its types must be registered before it is built.
        engine::SceneLoader loader(types_, shipped_);
        quiz_ = tree_.root()->make_child<QuizPanel>(
            *services_, loader.instance_as<engine::Control>(QuizPanel::LAYOUT_PATH));
        auto favours = std::make_unique<FakeFavours>();
        // Taken before the move: the chat owns the favours from then on, and this pointer is good
        // only while that chat lives.
        favours_ = favours.get();
        chat_ = tree_.root()->make_child<CustomerChat>(*services_, std::move(favours));
        // This also makes the box, since ambient() reloads it, so each test starts with one.
        // Weather and season have authored answers here and comfort has none, which the comfort
        // test relies on.
        ambient("fox", Record::parse(R"({"guarded": ["Hello there."],
            "lines": [{"text": "Sunny!", "when": {"moment": "topic_weather"}},
                      {"text": "Spring.", "when": {"moment": "topic_season"}}]})"));
        for (const char* id : {"fox", "owl", "hen"}) {
            auto* body = tree_.root()->make_child<CharacterBase>(id);
            body->character_id = id;
            bodies_[id] = body;
        }
    }
    ~CustomerChatTest() override {
        // These nodes leave the tree while this class's members still exist, and before the base
        // class takes its box away.
        for (auto& [id, body] : bodies_) tree_.root()->remove_child(body);
        tree_.root()->remove_child(chat_);
        tree_.root()->remove_child(quiz_);
    }

    ChatBubble* bubble(const char* id) const {
        return bodies_.at(id)->get_node_as<ChatBubble>(ChatBubble::NODE_NAME);
    }
    Texts options(const char* id) const {
        Texts out;
        // A closed bubble can stay in the tree until it is deleted. It counts as no menu, so an
        // empty list means that nothing can be pressed.
        if (ChatBubble* b = bubble(id); b && !b->is_queued_for_deletion())
            for (engine::Button* button : b->option_buttons()) out.push_back(button->text());
        return out;
    }
    // Runs the option's action as a press would.
    void pick(const char* id, const std::string& text) {
        ChatBubble* b = bubble(id);
        ASSERT_NE(b, nullptr);
        // Returns straight from the press, because the action may close the bubble and take the
        // buttons with it.
        for (engine::Button* button : b->option_buttons())
            if (button->text() == text) return button->pressed.emit();
        FAIL() << "no option " << text;
    }
    void talk(const char* id) { chat_->chat(id, tree_, bodies_.at(id)); }
    // A day on which the guest's trivia offer comes up.
    void offer_trivia(const char* id) {
        // Whether an offer comes up depends on the day, so days go by until one does, at most 200.
        // If today already has one, the day stays as it is.
        for (int tries = 0; tries < 200 && !chat_->trivia_available(id); ++tries) ++state().day;
        ASSERT_TRUE(chat_->trivia_available(id));
    }

    engine::Content shipped_{std::getenv("BW_CONTENT_DIR")};
    engine::TypeRegistry types_;
    engine::Gui* gui_ = nullptr;
    QuizPanel* quiz_ = nullptr;
    CustomerChat* chat_ = nullptr;
    FakeFavours* favours_ = nullptr;
    std::map<std::string, CharacterBase*> bodies_;
};

TEST_F(CustomerChatTest, AWholeTrustTestComesFirstOnEveryClickAndCountsNothing) {
    box();
    for (int click = 0; click < 2; ++click) {
        talk("owl");
        EXPECT_TRUE(quiz_->is_open());
        EXPECT_EQ(bubble("owl"), nullptr);
        // Closed without an answer, so the second click must find the test waiting again. Owl's
        // questions are not marked per_visit, so no daily limit lets the menu through.
        quiz_->done();
    }
    EXPECT_FALSE(relationships().has_conversed_today("owl"));
    EXPECT_EQ(relationships().get_points("owl"), 0);
}

TEST_F(CustomerChatTest, APerVisitTestIsOfferedOnceADayThenTheMenuOpens) {
    box();
    talk("hen");
    ASSERT_TRUE(quiz_->is_open());
    // 2 is right for each of Hen's questions. The request wants three right answers, so it stays
    // open after this one, but the next question waits for another day and the second click opens
    // the menu.
    quiz_->answer(2);
    quiz_->done();
    talk("hen");
    EXPECT_FALSE(quiz_->is_open());
    EXPECT_FALSE(options("hen").empty());
    ++state().day;
    talk("hen");
    EXPECT_TRUE(quiz_->is_open());
}

TEST_F(CustomerChatTest, APerVisitTestPastItsLastQuestionIsNotDue) {
    // The request wants more right answers than the test has questions.
    services_->character_manager().load_roster([] {
        Record roster = conversation_roster();
        roster["batches"][0]["characters"][2]["milestones"][0]["request_condition"]["count"] = 5;
        return roster;
    }());
    // Each round counts one question on a new day, which brings the progress to 3, past the last
    // question's index of 2. The day also moves on after the third, so no daily limit is at work
    // below: the request is still open and only its questions have run out.
    for (int day = 0; day < 3; ++day, ++state().day) relationships().notify_questions("hen");
    ASSERT_EQ(relationships().get_question_progress("hen"), 3);
    ASSERT_FALSE(relationships().get_active_questions("hen").empty());
    talk("hen");
    EXPECT_FALSE(quiz_->is_open());
    EXPECT_FALSE(options("hen").empty());
}

TEST_F(CustomerChatTest, AChatCountsTheConversationAndTheMenuHoldsFiveOptionsInOrder) {
    box();
    favours_->ready = true;
    favours_->offer = true;
    // Comes before the talk because it may move the day, and the conversation is counted for the
    // day on which it happens.
    offer_trivia("fox");
    talk("fox");
    EXPECT_TRUE(relationships().has_conversed_today("fox"));
    EXPECT_EQ(options("fox"),
              (Texts{"✓ Hand over Honey", "Ask them something…", "They have something to ask you…",
                     "They want your help…", "See you!"}));
    pick("fox", "See you!");
    EXPECT_TRUE(options("fox").empty());
    EXPECT_TRUE(runner_.texts.empty());
}

TEST_F(CustomerChatTest, TheMenuSpeaksThePlayersLanguage) {
    engine::Translation translation;
    gui_->set_translation(&translation);
    services_->locale().attach(translation);
    services_->locale().set_language("zh", false);
    ChatBubble* menu = chat_->open_menu("fox", bodies_.at("fox"));
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->automation_text().find("回头见！"), std::string::npos);
    // The translation is local to this test while the Gui lives until the tree goes, so the Gui
    // must let go of it first.
    gui_->set_translation(nullptr);
}

TEST_F(CustomerChatTest, NoTriviaOnADayTheGuestGaveAGift) {
    box();
    offer_trivia("fox");
    relationships().grant_conversation_gift("fox");
    EXPECT_FALSE(chat_->trivia_available("fox"));
    // Asked once, the offer is spent for the day.
    ++state().day;
    offer_trivia("fox");
    chat_->open_menu("fox", bodies_.at("fox"));
    pick("fox", "They have something to ask you…");
    EXPECT_TRUE(quiz_->is_open());
    quiz_->done();
    EXPECT_FALSE(chat_->trivia_available("fox"));
}

TEST_F(CustomerChatTest, AskingPlaysTopicsAndTheMenuReturnsOnlyWhenThatGuestsConversationEnds) {
    ambient("owl", Record::parse(R"({"guarded": ["Hoo."]})"));
    chat_->open_menu("fox", bodies_.at("fox"));
    pick("fox", "Ask them something…");
    ASSERT_EQ(runner_.texts.size(), 1u);
    EXPECT_TRUE(options("fox").empty());
    // Owl's greeting waits behind Fox's menu; Fox's own end brings the menu back.
    ASSERT_TRUE(box().play_visit("owl"));
    runner_.read_on();
    ASSERT_TRUE(runner_.choose("That's all for now."));
    // Checked before Owl's line is read, so only the end of Fox's conversation can have brought
    // the menu back. Owl's own ending then leaves it as it is.
    EXPECT_EQ(options("fox").front(), "Ask them something…");
    EXPECT_EQ(runner_.read_on(), (Texts{"Owl: Hoo."}));
    EXPECT_EQ(options("fox").front(), "Ask them something…");
}

TEST_F(CustomerChatTest, TheMenuDoesNotReturnForAnEarlierConversationOfAnotherGuest) {
    ambient("owl", Record::parse(R"({"guarded": ["Hoo."]})"));
    ASSERT_TRUE(box().play_visit("owl"));
    // Owl is still speaking, so Fox's timeline waits. The next read_on() stops where Owl's ends,
    // which is when the menu would come back too early if any guest's ending counted.
    ASSERT_TRUE(chat_->ask("fox", bodies_.at("fox")));
    EXPECT_EQ(runner_.read_on(), (Texts{"Owl: Hoo."}));
    EXPECT_TRUE(options("fox").empty());
    runner_.read_on();
    ASSERT_TRUE(runner_.choose("That's all for now."));
    EXPECT_EQ(options("fox").front(), "Ask them something…");
}

TEST_F(CustomerChatTest, TopicsAreTheLikesTheSecretDrinkAndTheSituationalOnes) {
    // The drink can be asked about once it is unlocked and while its recipe is unknown. The list
    // holds three either way: likes, drink and one situational topic at first, then likes and two
    // of the three situational ones.
    relationships().unlock_secret_item("fox_tart");
    const std::vector<TopicEntry> topics = chat_->build_topics("fox", box());
    ASSERT_EQ(topics.size(), 3u);
    EXPECT_EQ(topics[0].text, "What do you like?");
    EXPECT_EQ(topics[1].text, "About that special drink…");
    topics[1].on_choose();
    EXPECT_TRUE(state().is_recipe_revealed("fox_tart"));
    // Once revealed the drink is no longer asked about: two situational topics instead.
    const std::vector<TopicEntry> after = chat_->build_topics("fox", box());
    ASSERT_EQ(after.size(), 3u);
    for (size_t i = 1; i < after.size(); ++i) {
        const std::string text = after[i].text;
        EXPECT_TRUE(text == "Comfortable here?" || text == "Some weather today, isn't it?" ||
                    text == "How are you finding the season?")
            << text;
    }
}

TEST_F(CustomerChatTest, TheDrinkOfAServeRequestStaysAskableAfterItsRecipeIsKnown) {
    services_->character_manager().load_roster([] {
        Record roster = conversation_roster();
        // Fox is characters[0]. A request to serve the tart keeps it askable with its recipe
        // revealed; without the request it would drop out, as in the test before.
        roster["batches"][0]["characters"][0]["milestones"] = Record::parse(
            R"([{"threshold": 10, "request_condition": {"type": "serve_item",
                                                         "item_id": "fox_tart"}}])");
        return roster;
    }());
    relationships().unlock_secret_item("fox_tart");
    state().reveal_recipe("fox_tart");
    EXPECT_EQ(record_text(chat_->askable_secret_item("fox"), "id"), "fox_tart");
    EXPECT_EQ(chat_->build_topics("fox", box())[1].text, "About that special drink…");
}

TEST_F(CustomerChatTest, AComfortQuestionWithoutAnAuthoredLineAnswersFromTheTable) {
    // The low limit is tried from both sides: -0.49 is still FINE and -0.5 is already LOW.
    EXPECT_STREQ(CustomerChat::comfort_reply(1.5), CustomerChat::COMFORT_HIGH);
    EXPECT_STREQ(CustomerChat::comfort_reply(0.5), CustomerChat::COMFORT_GOOD);
    EXPECT_STREQ(CustomerChat::comfort_reply(-0.49), CustomerChat::COMFORT_FINE);
    EXPECT_STREQ(CustomerChat::comfort_reply(-0.5), CustomerChat::COMFORT_LOW);
    // Only some of the situational topics are shown at a time, so the reply is checked when
    // comfort is among them.
    for (const TopicEntry& topic : chat_->build_topics("fox", box())) {
        if (topic.text == "Comfortable here?") {
            EXPECT_EQ(topic.reply, CustomerChat::COMFORT_FINE);
        }
    }
}

TEST_F(CustomerChatTest, AFavourIsHeardAcceptedOrDeclinedAndHandedIn) {
    favours_->offer = true;
    chat_->open_menu("fox", bodies_.at("fox"));
    pick("fox", "They want your help…");
    EXPECT_EQ(runner_.read_on(), (Texts{"Old Fox: Could you bring honey?"}));
    ASSERT_TRUE(runner_.choose("Maybe another time."));
    // Declining reaches neither accept() nor complete(), so the flag stays up and the returning
    // menu holds the option again.
    EXPECT_TRUE(favours_->calls.empty());
    const auto offered = [this] {
        const Texts shown = options("fox");
        return std::find(shown.begin(), shown.end(), "They want your help…") != shown.end();
    };
    EXPECT_TRUE(offered()) << "the offer stays for the day";

    pick("fox", "They want your help…");
    runner_.read_on();
    ASSERT_TRUE(runner_.choose("Of course — leave it with me."));
    EXPECT_EQ(favours_->calls, (Texts{"accept fox"}));
    EXPECT_EQ(runner_.read_on(), (Texts{"Old Fox: Thank you. There's no rush at all."}));
    EXPECT_EQ(options("fox").front(), "Ask them something…");
    EXPECT_FALSE(offered());

    favours_->ready = true;
    chat_->open_menu("fox", bodies_.at("fox"));
    pick("fox", "✓ Hand over Honey");
    EXPECT_EQ(favours_->calls.back(), "complete fox");
    ASSERT_NE(bubble("fox"), nullptr);
    EXPECT_TRUE(bubble("fox")->is_speech());
}

TEST_F(CustomerChatTest, WithoutABoxAFavourIsAcceptedAtOnceAndWithoutABodyAChatIsOneLine) {
    tree_.root()->remove_child(box_);
    box_ = nullptr;
    favours_->offer = true;
    // With no box there is nothing to play the question in, so the favour is accepted at once and
    // no text reaches the runner.
    chat_->hear_favour("fox", bodies_.at("fox"));
    EXPECT_EQ(favours_->calls, (Texts{"accept fox"}));
    EXPECT_TRUE(runner_.texts.empty());
    // The new box finds the ambient file written in the constructor, which is still on disk and
    // holds the greeting below. The recorded text is the raw timeline, where Fox's name stands in
    // quotes; read_on() gives it without them.
    box();
    chat_->chat("fox", tree_, nullptr);
    EXPECT_EQ(runner_.texts, (Texts{"\"Old Fox\": Hello there."}));
    // A guest already walking out gets no menu.
    bodies_.at("owl")->walk_to_exit({0, 0});
    EXPECT_EQ(chat_->open_menu("owl", bodies_.at("owl")), nullptr);
}

// The menu over the favour service itself: the offer it rolls, heard and accepted, then
// handed in once the pantry holds what was asked for.
TEST_F(CustomerChatTest, HearsAndHandsInAFavourOfTheFavourService) {
    // The old chat goes and its FakeFavours with it, so favours_ must not be used in the rest of
    // this test.
    tree_.root()->remove_child(chat_);
    chat_ = tree_.root()->make_child<CustomerChat>(
        *services_, std::make_unique<FavourServiceChat>(services_->favour_system()));
    FavourSystem& favours = services_->favour_system();
    relationships().complete_request("fox", 10);
    relationships().complete_request("fox", 20);
    relationships().add_points("fox", FavourSystem::MIN_RELATIONSHIP);
    // Offers depend on the day, so up to 200 days are tried. If none comes up, the check of the
    // offer's kind below ends the test.
    for (int tries = 0; tries < 200 && favours.pending_offer("fox").empty(); ++tries) ++state().day;
    // A copy, since its count is still needed after the offer has been accepted.
    const FavourOffer offer = favours.pending_offer("fox");
    ASSERT_EQ(offer.kind, "bring_item");
    chat_->open_menu("fox", bodies_.at("fox"));
    pick("fox", "They want your help…");
    EXPECT_EQ(runner_.read_on(), (Texts{"Old Fox: " + favours.request_line(offer)}));
    ASSERT_TRUE(runner_.choose("Of course — leave it with me."));
    runner_.read_on();
    ASSERT_FALSE(favours.favour_for("fox").empty());
    state().pantry().add_to_inventory("honey", offer.count);
    favours.get_active();
    chat_->open_menu("fox", bodies_.at("fox"));
    const Texts shown = options("fox");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "✓ " + favours.hand_in_label(favours.favour_for("fox")));
    pick("fox", shown.front());
    EXPECT_TRUE(favours.favour_for("fox").empty());
    EXPECT_TRUE(bubble("fox")->is_speech());
}

}  // namespace
}  // namespace game::test
