// The dialogue box over a recording runner: the timeline text it writes for topic menus
// and visits, milestone files, the order of a conversation's end, conversations that
// queue, the world held frozen, blips, hints and the Chinese overlay.

#include "tests/game/ui/conversation_fixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using Texts = std::vector<std::string>;

class DialogueBoxTest : public ConversationTest {
  protected:
    // Names each conversation's end and whether the world was still frozen then.
    void hear_ends() {
        // The flag is read at the moment of the signal, so "frozen" means the world was still held
        // when that conversation ended.
        box().dialogue_finished.connect([this](const std::string& id) {
            ends.push_back(id + (state().interaction_active ? " frozen" : " free"));
        });
    }
    // Stays empty unless the test calls hear_ends before the conversation ends.
    Texts ends;
};

TEST_F(DialogueBoxTest, WritesATopicMenuAsTimelineText) {
    bool picked = false;
    // Each topic holds a label, a reply, whether it ends the talk, and an action. The labels and
    // replies carry characters that mean something in timeline text: brackets, a bar, colons and
    // line breaks.
    const std::vector<TopicEntry> topics = {
        {"  What [do] you | like?\n", "Honey: always.\nTruly.", false, [&] { picked = true; }},
        {"Goodbye then", "Take care: really.", true, {}},
        {"[]", "skipped", false, {}},
        {"Silent one", "", false, {}},
    };
    ASSERT_TRUE(box().play_topics("fox", "Hello: you", topics, "That's all"));
    ASSERT_EQ(runner_.texts.size(), 1u);
    // Brackets become parentheses, the bar becomes a slash, line breaks fold into spaces and
    // colons in spoken lines are escaped. A topic that keeps the talk open jumps back to the
    // label; a closing one has no jump and so runs off the end. An empty reply leaves only the
    // jump, and the last choice has no body at all.
    EXPECT_EQ(runner_.texts[0],
              "\"Old Fox\": Hello\\: you\n"
              "label topics\n"
              "- What (do) you / like?\n"
              "\t\"Old Fox\": Honey\\: always. Truly.\n"
              "\tjump topics\n"
              "- Goodbye then\n"
              "\t\"Old Fox\": Take care\\: really.\n"
              "- ()\n"
              "\t\"Old Fox\": skipped\n"
              "\tjump topics\n"
              "- Silent one\n"
              "\tjump topics\n"
              "- That's all\n");
    EXPECT_TRUE(state().interaction_active);
    // Writing out the menu must not run a topic's action; that waits for the pick.
    EXPECT_FALSE(picked);
}

TEST_F(DialogueBoxTest, APickRunsItsActionBeforeTheReplyAndTheMenuComesBack) {
    hear_ends();
    // Starts as a value no line would give, so an action that never ran is not mistaken for one
    // that saw an empty line.
    std::string line_at_pick = "unset";
    const std::vector<TopicEntry> topics = {
        {"What do you like?", "Honey.", false, [&] { line_at_pick = runner_.line(); }},
        {"Bye", "Bye now.", true, {}},
    };
    ASSERT_TRUE(box().play_topics("fox", "Hi.", topics, "Nothing"));
    EXPECT_EQ(runner_.read_on(), (Texts{"Old Fox: Hi."}));
    ASSERT_TRUE(runner_.choose("What do you like?"));
    // Empty because the action runs after the choice is taken and before the reply is on show.
    EXPECT_EQ(line_at_pick, "");
    // The reply, then the choices again without the opener.
    EXPECT_EQ(runner_.read_on(), (Texts{"Old Fox: Honey."}));
    // The jump goes to the label below the opener, which is why "Hi." is not said again.
    EXPECT_EQ(runner_.choices(), (Texts{"What do you like?", "Bye", "Nothing"}));
    ASSERT_TRUE(runner_.choose("Bye"));
    EXPECT_EQ(runner_.read_on(), (Texts{"Old Fox: Bye now."}));
    EXPECT_FALSE(runner_.player.is_running());
    // The closing topic ends the timeline after its reply. With nothing waiting behind it, the
    // world is already free when the finish is announced.
    EXPECT_EQ(ends, (Texts{"fox free"}));
    EXPECT_FALSE(state().interaction_active);
}

TEST_F(DialogueBoxTest, AnEmptyMenuPlaysNothingAndABlankOpenerFallsBack) {
    // With no topics the call returns false, hands the runner nothing and leaves the world
    // unfrozen, although a closing label was given.
    EXPECT_FALSE(box().play_topics("fox", "Hi", {}, "Close"));
    EXPECT_TRUE(runner_.texts.empty());
    EXPECT_FALSE(state().interaction_active);
    // An opener of spaces counts as blank. The comparison takes only the first line of the text,
    // where the fallback has the player's address filled in and its colon escaped.
    ASSERT_TRUE(box().play_topics("fox", "  ", {{"Q", "A", false, {}}}, "Close"));
    EXPECT_EQ(runner_.texts[0].substr(0, runner_.texts[0].find('\n')),
              "\"Old Fox\": Yes, dear\\: friend? What is it?");
}

TEST_F(DialogueBoxTest, PlaysAMilestoneFileWithTheAddressInAndSkipsUnwrittenOnes) {
    write("dialogue/fox_10.tl", "Fox: Hello, {player}.\nThe fox nods.\n");
    write("dialogue/fox_20.tl", "  \n\t\n");
    write("dialogue/fox_30.tl", "Fox: [TODO write this]\n");
    write("dialogue/zh/fox_10.tl", "Fox: 你好，{player}。\n");
    runner_.registry.add(entry("Fox", "Fox"));
    for (int threshold : {20, 30, 40}) box().play_milestone("fox", threshold);
    EXPECT_TRUE(runner_.texts.empty());
    EXPECT_FALSE(state().interaction_active);

    box().play_milestone("fox", 10);
    EXPECT_TRUE(state().interaction_active);
    // The address itself contains a colon, yet it stays part of the spoken line and is not taken
    // for a speaker. A line without a speaker is recorded with nothing before its colon.
    EXPECT_EQ(runner_.read_on(), (Texts{"Fox: Hello, dear: friend.", ": The fox nods."}));

    services_->locale().set_language("zh", false);
    box().play_milestone("fox", 10);
    EXPECT_EQ(runner_.read_on(), (Texts{"Fox: 你好，dear: friend。"}));
    // Without its Chinese copy a story plays in English.
    write("dialogue/fox_50.tl", "Fox: Still English.\n");
    box().play_milestone("fox", 50);
    EXPECT_EQ(runner_.read_on(), (Texts{"Fox: Still English."}));
}

TEST_F(DialogueBoxTest, AMilestoneReachedStartsItsStory) {
    write("dialogue/fox_10.tl", "Fox: Ten already.\n");
    // Called only so that the box exists and is listening; a signal emitted earlier would reach
    // nobody.
    box();
    relationships().milestone_reached.emit("fox", 10);
    EXPECT_EQ(runner_.read_on(), (Texts{"Fox: Ten already."}));
}

TEST_F(DialogueBoxTest, ConversationsStartedWhileOneRunsWaitAndEachEndsWithItsOwnFinish) {
    hear_ends();
    write("dialogue/fox_10.tl", "Fox: Ten.\n");
    write("dialogue/fox_20.tl", "Fox: Twenty.\n");
    ambient("owl", Record::parse(R"({"guarded": ["Hoo."]})"));
    // A greeting, then one gain that crosses two milestones.
    ASSERT_TRUE(box().play_visit("owl"));
    // Both calls come while the owl is still talking, so they wait in the order they were made and
    // the current guest stays the owl.
    box().play_milestone("fox", 10);
    box().play_milestone("fox", 20);
    EXPECT_EQ(box().current_guest(), "owl");
    EXPECT_EQ(runner_.read_on(), (Texts{"Owl: Hoo."}));
    // Finishing the owl's line starts the next story at once, without a frame in between.
    EXPECT_EQ(box().current_guest(), "fox");
    EXPECT_EQ(runner_.read_on(), (Texts{"Fox: Ten."}));
    EXPECT_EQ(runner_.read_on(), (Texts{"Fox: Twenty."}));
    // Each conversation reports its own guest. The first two end frozen because another follows
    // directly, and only the last one lets the world go.
    EXPECT_EQ(ends, (Texts{"owl frozen", "fox frozen", "fox free"}));
    EXPECT_EQ(box().current_guest(), "");
}

TEST_F(DialogueBoxTest, KeepsTheWorldFrozenWhenAnotherHolderLetsGoMidConversation) {
    write("dialogue/fox_10.tl", "Fox: One.\nFox: Two.\n");
    box().play_milestone("fox", 10);
    // A panel that started the story closes as it begins.
    state().interaction_active = false;
    // One frame is enough for the box to take the freeze back while its conversation is still
    // running.
    tree_.frame(1.0 / 60.0);
    EXPECT_TRUE(state().interaction_active);
    runner_.read_on();
    // After the end, a further frame must not set the flag again.
    tree_.frame(1.0 / 60.0);
    EXPECT_FALSE(state().interaction_active);
}

TEST_F(DialogueBoxTest, AnEndWithoutAGuestOfItsOwnChangesNothing) {
    hear_ends();
    box();
    // This timeline goes straight to the player, so the box has no guest for it. Its end must
    // neither announce a finish nor clear a freeze that somebody else holds.
    engine::TimelineParse parsed = engine::parse_timeline("Someone: else's.\n", "other");
    runner_.player.start(std::move(parsed.timeline));
    state().interaction_active = true;
    runner_.read_on();
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(state().interaction_active);
}

TEST_F(DialogueBoxTest, BlipsOnTheFirstLetterAndEveryOtherOneAfterIt) {
    Texts voices;
    // The id arrives as a view, so it is copied into a string that outlives the call.
    box().set_voice([&voices](std::string_view id) { voices.emplace_back(id); });
    auto reveal = [this](std::u32string_view text) {
        runner_.reveal_started.emit();
        for (char32_t c : text) runner_.revealed.emit(c);
    };
    reveal(U"Hi");
    EXPECT_TRUE(voices.empty()) << "no conversation, no voice";
    write("dialogue/fox_10.tl", "Fox: Hi, there!\n");
    box().play_milestone("fox", 10);
    // H sounds; then t, e and e, the letters after each counted pair; blanks and marks never count.
    reveal(U"Hi, there!");
    // The text has seven letters, H i t h e r e; the first, third, fifth and seventh sound, which
    // makes four.
    EXPECT_EQ(voices.size(), 4u);
    reveal(U"—…“”好吗");
    EXPECT_EQ(voices.size(), 6u);
    // The voice is chosen by the guest's id, not by the speaker name written in the file.
    EXPECT_EQ(voices.front(), "fox");
}

TEST_F(DialogueBoxTest, HintsComeFromTheRecordOrFromWhatTheGuestLikes) {
    box();
    // Neither guest has a hint record yet, so the text is made from what the guest likes, and a
    // guest without likes gets the line the owl says.
    EXPECT_EQ(box().get_likes_hint("fox"),
              "Hmm… let's just say I have a soft spot for a little of everything.");
    EXPECT_EQ(box().get_likes_hint("owl"), "Oh, I'm not fussy. Surprise me sometime.");
    const Record tart =
        services_->character_manager().get_character_data("fox")["secret_menu_items"][0];
    // Without a record the hint is put together from the item itself: its name, its ingredients
    // and how it is served.
    EXPECT_EQ(box().get_secret_hint("fox", tart),
              "Fox Tart? Honey, Milk — served iced. Bring me that, made well, and you'll have "
              "made my day.");
    // Written hints now win over the made-up ones. The secret hint is found by the item's id, and
    // the player's address is filled into both.
    ambient("fox", Record::parse(R"({"likes_hint": {"a": "Honey, {player}."},
                                     "secret_hint": {"fox_tart": "Ask me, {player}."}})"));
    EXPECT_EQ(box().get_likes_hint("fox"), "Honey, dear: friend.");
    EXPECT_EQ(box().get_secret_hint("fox", tart), "Ask me, dear: friend.");
}

TEST_F(DialogueBoxTest, PicksLinesForTheSituationWithoutRepeatsAndSaysOneAsAVisit) {
    // The guarded line has no condition. The rain line needs rainy weather, and the other needs
    // both its moment and a neutral comfort.
    ambient("fox", Record::parse(R"({"guarded": ["One: {player}."],
        "lines": [{"text": "Rain!", "when": {"weather": "rainy"}},
                  {"text": "Comfy.", "when": {"moment": "comfort", "comfort": "neutral"}}]})"));
    seat("fox");
    EXPECT_TRUE(box().has_line_for("fox", "comfort"));
    EXPECT_FALSE(box().has_line_for("fox", "topic_weather"));
    EXPECT_EQ(box().pick_line("fox", "comfort"), "Comfy.");
    // The only fitting line was just used, so the pick comes back empty. The question whether a
    // line exists still answers yes, because it does not count what has been said.
    EXPECT_EQ(box().pick_line("fox", "comfort"), "");
    EXPECT_TRUE(box().has_line_for("fox", "comfort"));
    ASSERT_TRUE(box().play_visit("fox", MOMENT_CHAT));
    // Both colons are escaped, the one in the line and the one that came in with the address.
    // pick_line returns the same words without the escapes.
    EXPECT_EQ(runner_.texts.back(), "\"Old Fox\": One\\: dear\\: friend.");
    // The one line for this moment has been spoken, so the visit is refused until the guest leaves
    // and sits down again.
    EXPECT_FALSE(box().play_visit("fox", MOMENT_CHAT));
    // The next visit may say it again.
    unseat("fox");
    seat("fox");
    EXPECT_EQ(box().pick_line("fox", MOMENT_CHAT), "One: dear: friend.");
}

TEST_F(DialogueBoxTest, ChineseRecordsReplaceWholeGuestsAndNamesFollowTheLanguage) {
    // English covers both guests and Chinese only the fox, so the owl shows what happens to a
    // guest without a translation.
    write(DialogueBox::AMBIENT_PATH,
          R"({"fox": {"guarded": ["Hello."], "warm": ["Old friend."]},
              "owl": {"guarded": ["Hoo."]}})");
    write(DialogueBox::AMBIENT_ZH_PATH, R"({"fox": {"guarded": ["你好。"]}})");
    runner_.registry.add(entry("Old Fox", "Old Fox"));
    runner_.registry.add(entry("Owl", "Owl"));
    box();
    EXPECT_EQ(box().pick_line("fox", MOMENT_GREETING), "Hello.");
    services_->locale().set_language("zh", false);
    // The registry key stays the English name; only the display name changes, so timelines that
    // name "Old Fox" still find their speaker.
    EXPECT_EQ(runner_.registry.find("Old Fox")->display_name, "老狐狸");
    EXPECT_EQ(runner_.registry.find("Owl")->display_name, "猫头鹰");
    unseat("fox");
    seat("fox");
    EXPECT_EQ(box().pick_line("fox", MOMENT_GREETING), "你好。");
    // The owl has no Chinese record and keeps its English line instead of falling silent.
    EXPECT_EQ(box().pick_line("owl", MOMENT_GREETING), "Hoo.");
    services_->locale().set_language("en", false);
    EXPECT_EQ(runner_.registry.find("Old Fox")->display_name, "Old Fox");
}

TEST_F(DialogueBoxTest, WithoutAmbientDataThereAreNoLines) {
    // A missing file is no error: the pick is empty, the question answers no and the visit does
    // not start.
    EXPECT_EQ(box().pick_line("fox", MOMENT_GREETING), "");
    EXPECT_FALSE(box().has_line_for("fox", MOMENT_GREETING));
    EXPECT_FALSE(box().play_visit("fox"));
    // This parses as JSON but is a list at the top, so after the reload it counts as having no
    // lines.
    write(DialogueBox::AMBIENT_PATH, "[\"not an object\"]");
    box().reload_language();
    EXPECT_FALSE(box().play_visit("fox"));
}

}  // namespace
}  // namespace game::test
