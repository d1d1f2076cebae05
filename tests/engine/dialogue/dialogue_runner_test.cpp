/*
 * Plays short scripts through a DialogueRunner and checks what a player would meet: text, name
 * plate, portrait and choices. Input arrives as simulated clicks and keys or as direct advance()
 * calls, and frames reveal the text in between. The fixture gathers the signals of the runner and
 * its text box into one list, so their order across both objects can be compared. While a line is
 * still being revealed, one advance shows the rest and a second moves on, which is why the tests
 * advance in pairs. Two small subclasses stand in for parts a game can replace.
 */
#include "engine/dialogue/dialogue_runner.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/dialogue/choice_layer.h"
#include "engine/dialogue/dialogue_portrait.h"
#include "engine/dialogue/dialogue_text_box.h"
#include "engine/dialogue/name_plate.h"
#include "engine/text/utf8.h"
#include "engine/ui/grid_container.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

// The drawn stand-in of a character without a picture, as a game supplies it:
// a disc above its origin, like a bust standing on the box's slot.
class DiscPortrait : public DialoguePortrait {
  public:
    // Keeps what the box passed in for the checks. The entry is null when the registry does not
    // know the speaker. The portrait name is copied because a string_view does not own its
    // characters.
    void update_portrait(const CharacterEntry* entry, std::string_view portrait) override {
        seen = entry ? entry->name : "(none)";
        seen_portrait = std::string(portrait);
    }
    // Centred on the origin from left to right and wholly above it: the lower edge lies at -280 +
    // 260 = -20.
    Rect2 covered_rect() const override { return {-130, -280, 260, 260}; }
    std::string seen;
    // Starts as a mark that differs from the value the test expects, so a match proves that an
    // update came.
    std::string seen_portrait = "-";
};

// Each test gets its own runner, box and event list. The slots capture this, so they write to the
// fixture of the running test.
class DialogueRunnerTest : public UiTest {
  protected:
    DialogueRunnerTest() {
        runner = add<DialogueRunner>();
        box = runner->text_box();
        // One code point a frame, so each frame's reveal can be counted.
        box->set_reveal_speed(60.0);
        runner->timeline_started.connect(
            [this](int t) { events.push_back("started " + std::to_string(t)); });
        runner->timeline_ended.connect(
            [this](int t) { events.push_back("ended " + std::to_string(t)); });
        runner->choice_selected.connect(
            [this](const std::string& s) { events.push_back("chose " + s); });
        box->reveal_started.connect([this] { events.push_back("reveal"); });
        // Turns the code point back into UTF-8, so that the list can be compared with plain string
        // literals.
        box->character_revealed.connect([this](char32_t cp) {
            std::string s;
            append_utf8(s, cp);
            events.push_back(s);
        });
        frame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    Vec2 middle() const { return runner->global_rect().center(); }
    // at() throws when there is no such choice, so a missing button fails the test instead of
    // reading past the end.
    Vec2 choice_at(size_t i) const {
        return runner->choice_layer()->offered().at(i)->global_rect().center();
    }

    DialogueRunner* runner = nullptr;
    DialogueTextBox* box = nullptr;
    std::vector<std::string> events;
};

TEST_F(DialogueRunnerTest, TheFirstAdvanceEndsTheRevealTheNextGoesOn) {
    // Four lines serve the four ways to advance, and the fifth serves the held key and the end of
    // the conversation.
    runner->start("Mochi: Hello.\nMochi: Good.\nMochi: Tea?\nMochi: Bye.\nMochi: End.\n");
    frames(2);
    EXPECT_EQ(box->shown_count(), 2u);
    // A click, a tap, Space and Enter each act as one advance.
    const std::vector<std::function<void()>> advances = {
        [&] { click(middle()); },
        [&] {
            InputEvent e = InputEvent::mouse_button(MOUSE_LEFT, true, middle());
            e.from_touch = true;
            send(e);
            e.pressed = false;
            send(e);
        },
        [&] { key(SDLK_SPACE); },
        [&] { key(SDLK_RETURN); },
    };
    const char* lines[] = {"Hello.", "Good.", "Tea?", "Bye."};
    for (size_t i = 0; i < advances.size(); ++i) {
        EXPECT_EQ(box->text(), lines[i]);
        // The first line already had its two frames above. Later lines have only just begun, so
        // they need a frame to be partly in view before they are cut short.
        if (i > 0) frame();
        advances[i]();
        EXPECT_FALSE(box->is_revealing()) << lines[i];
        EXPECT_EQ(box->text(), lines[i]) << "the first advance only ends the reveal";
        advances[i]();
        EXPECT_NE(box->text(), lines[i]);
    }
    // A held key repeats without skipping lines.
    send(InputEvent::key(SDLK_SPACE, 0, true, true));
    // Had the repeat counted as an advance, it would have ended the reveal of the last line.
    EXPECT_TRUE(box->is_revealing());
    EXPECT_EQ(world->presses(), 0) << "the world hears nothing while a conversation runs";
    // The first call completes the last line and the second runs past it. That ends the
    // conversation and hides the runner, so the click below reaches the world.
    runner->advance();
    runner->advance();
    EXPECT_FALSE(runner->is_running());
    EXPECT_FALSE(runner->is_visible());
    click(middle());
    EXPECT_EQ(world->presses(), 1);
}

TEST_F(DialogueRunnerTest, ReportsEachStepInOrderAndChineseOneCodePointAtATime) {
    runner->start("Mochi: 你好🍰\n- 好\n\tMochi: 嗯。\n- 不\n");
    // One frame for each of the three code points; the cake is a single one although it takes four
    // bytes. With the line complete, the choices appear.
    frames(3);
    ASSERT_TRUE(runner->choice_layer()->is_presenting());
    click(choice_at(0));
    frame();
    // Cut short, the rest of a line comes into view without a report per letter.
    click(middle());
    EXPECT_EQ(box->shown_count(), 2u);
    // The body of the chosen answer is finished, and the other choice is skipped, so the
    // conversation ends here.
    click(middle());
    EXPECT_EQ(events, (std::vector<std::string>{"started 1", "reveal", "你", "好", "🍰", "chose 好",
                                                "reveal", "嗯", "ended 1"}));
}

TEST_F(DialogueRunnerTest, ChoicesComeOnceTheLineIsInFullViewAndOnlyAChoicePicksThem) {
    runner->start("Mochi: Pick one.\n- Tea\n\tMochi: Tea.\n- Cake\n\tMochi: Cake.\n");
    frame();
    EXPECT_FALSE(runner->choice_layer()->is_presenting());
    // Only one frame has passed, so this key ends the reveal, and the choices appear at once,
    // without another frame.
    key(SDLK_SPACE);
    ASSERT_TRUE(runner->choice_layer()->is_presenting());
    EXPECT_EQ(box->text(), "Pick one.") << "the question stays in view over its choices";
    const auto& offered = runner->choice_layer()->offered();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0]->shown_text(), "Tea");
    EXPECT_EQ(offered[1]->shown_text(), "Cake");

    // Neither a click beside the buttons nor the advance keys pick one.
    click({5, 5});
    key(SDLK_SPACE);
    key(SDLK_RETURN);
    EXPECT_TRUE(runner->choice_layer()->is_presenting());
    // The arrows reach the buttons, round and round; Enter picks the one focused.
    key(SDLK_UP);
    EXPECT_EQ(gui->focus_owner(), offered[1]);
    key(SDLK_DOWN);
    EXPECT_EQ(gui->focus_owner(), offered[0]);
    key(SDLK_DOWN);
    key(SDLK_RETURN);
    EXPECT_EQ(box->text(), "Cake.");
    EXPECT_FALSE(runner->choice_layer()->is_presenting());
}

TEST_F(DialogueRunnerTest, ThePlateWearsTheEntrysColourAndShownName) {
    CharacterEntry mochi{"Mochi", "Mochi", Color(0.92f, 0.88f, 0.85f), {}};
    CharacterEntry bram{"Old Bram", "Old Bram", Color(0.2f, 0.2f, 0.22f), {}};
    runner->characters().add(mochi);
    runner->characters().add(bram);
    runner->start("Mochi: Hi.\n\"Old Bram\": Evening.\nStranger: Who?\nThe door shuts.\n");
    NamePlate* plate = box->name_plate();
    const ThemeType& t = plate->theme_type();
    EXPECT_TRUE(plate->is_visible());
    EXPECT_EQ(plate->shown_name(), "Mochi");
    EXPECT_EQ(plate->color(), mochi.color);
    // Looked up in the theme with the same kind of call for dark and light text, so the check
    // follows the theme and does not fix one colour.
    EXPECT_EQ(plate->label()->font_color(), t.color("font_color", Color(0.2f, 0.14f, 0.1f, 1)))
        << "dark text on a light plate";
    // A language switch renames the entry; the plate follows at once.
    runner->characters().set_display_name("Mochi", "麻糬");
    EXPECT_EQ(plate->shown_name(), "麻糬");
    EXPECT_EQ(plate->label()->automation_text(), "麻糬") << "a shown name is not translated again";

    runner->advance();
    runner->advance();
    EXPECT_EQ(plate->shown_name(), "Old Bram");
    EXPECT_EQ(plate->label()->font_color(), t.color("font_light_color", Color(1, 1, 1, 1)));
    runner->advance();
    runner->advance();
    EXPECT_EQ(plate->shown_name(), "Stranger") << "a name the registry lacks shows as written";
    // A speaker without an entry gets the colour of a default-constructed one.
    EXPECT_EQ(plate->color(), CharacterEntry{}.color);
    runner->advance();
    runner->advance();
    EXPECT_EQ(box->text(), "The door shuts.");
    EXPECT_FALSE(plate->is_visible()) << "narration has no speaker";
}

TEST_F(DialogueRunnerTest, APortraitFitsItsSlotAtAWholeNumberScale) {
    struct Case {
        Vec2 covered, slot;
        float scale;
    };
    // A small picture grows by whole factors and a large one shrinks to 1/n. 136/64 is 2.125, so
    // 2; for 40 by 20 the width decides, 3.4 giving 3. 260 fits at 1/2 as 130, but 300 would still
    // be 150 at 1/2, so it takes 1/3. An empty rectangle keeps scale 1, which also avoids dividing
    // by zero.
    const Case cases[] = {{{64, 64}, {136, 136}, 2.0f},       {{40, 20}, {136, 136}, 3.0f},
                          {{136, 136}, {136, 136}, 1.0f},     {{260, 260}, {136, 136}, 0.5f},
                          {{300, 100}, {136, 136}, 1.0f / 3}, {{0, 0}, {136, 136}, 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(DialoguePortrait::fit_scale(c.covered, c.slot), c.scale)
            << c.covered.x << "×" << c.covered.y;

    // The box takes ownership and hands back a base pointer. The cast holds because the object
    // passed in is a DiscPortrait.
    auto* disc =
        static_cast<DiscPortrait*>(box->set_fallback_portrait(std::make_unique<DiscPortrait>()));
    runner->characters().add({"Mochi", "Mochi", Color(0.5f, 0.5f, 0.5f), {{"default", {""}}}});
    // One line each for a registered speaker, an unknown one and no speaker at all.
    runner->start("Mochi: Hi.\nNobody: Hm.\nNarration.\n");
    frame();
    EXPECT_EQ(box->portrait(), disc) << "no picture: the stand-in";
    EXPECT_EQ(disc->seen, "Mochi");
    EXPECT_EQ(disc->seen_portrait, "");
    // The text box's slot (136 wide, the box's inner height) takes the 260 disc at half size,
    // centred.
    EXPECT_FLOAT_EQ(disc->scale().x, 0.5f);
    // The covered rectangle is relative to the portrait's origin, so both its offset and its size
    // are scaled: 260 becomes 130, which fits in 136.
    const Rect2 drawn{disc->position() + disc->covered_rect().position * 0.5f,
                      disc->covered_rect().size * 0.5f};
    EXPECT_LE(drawn.size.x, 136.0f);
    runner->advance();
    runner->advance();
    EXPECT_EQ(disc->seen, "(none)");
    EXPECT_EQ(box->portrait(), disc);
    runner->advance();
    runner->advance();
    EXPECT_EQ(box->portrait(), nullptr);
    EXPECT_FALSE(disc->is_visible());
}

TEST_F(DialogueRunnerTest, AStartWhileOnePlaysWaitsAndABrokenOneNeverStarts) {
    EXPECT_EQ(runner->start("A: one.\n"), 1);
    // The second script gets its number at once although it has to wait its turn.
    EXPECT_EQ(runner->start("B: two.\n"), 2);
    LogCapture log;
    // A script that does not parse returns 0. It logs the fault, joins no queue and leaves the
    // line on screen alone.
    EXPECT_EQ(runner->start("B said: two.\n", "dialogue/b_10.tl"), 0);
    EXPECT_TRUE(log.contains("Dialogue: dialogue/b_10.tl:1: a colon in narration"));
    EXPECT_EQ(box->text(), "one.");
    // Two advances finish each one-line script; the waiting one starts by itself when the first
    // ends.
    for (int i = 0; i < 4; ++i) runner->advance();
    EXPECT_EQ(events, (std::vector<std::string>{"started 1", "reveal", "ended 1", "started 2",
                                                "reveal", "ended 2"}));
    EXPECT_FALSE(runner->is_visible());
}

// A layer of a game's own: a grid of buttons made in its settings step and no more.
class GridChoices : public ChoiceLayer {
  public:
    // Builds the grid and its buttons. The count lets the test check that installing the layer
    // runs this exactly once.
    void apply_settings() override {
        ++settings_runs;
        grid = make_child<GridContainer>("Grid");
        grid->set_columns(2);
        // Two buttons only, so that a script with three choices has one too many.
        for (int i = 0; i < 2; ++i) grid->make_child<Button>("Slot" + std::to_string(i));
    }
    int settings_runs = 0;
    GridContainer* grid = nullptr;

  protected:
    // Tells the base where to find the buttons. The pointer is set in apply_settings(), so that
    // has to run first.
    Container* choice_container() override { return grid; }
    // Returning null means no further button can be made, so the base offers what the grid holds
    // and logs that a choice was left out.
    std::unique_ptr<Button> make_choice_button(size_t) override { return nullptr; }
};

TEST_F(DialogueRunnerTest, AGamesOwnChoiceLayerStandsOnTheBase) {
    auto* layer =
        static_cast<GridChoices*>(runner->set_choice_layer(std::make_unique<GridChoices>()));
    EXPECT_EQ(layer->settings_runs, 1);
    EXPECT_EQ(runner->choice_layer(), layer);
    LogCapture log;
    // The script opens with its choices and has no line to reveal first, so they are offered
    // straight from start().
    runner->start("- One\n\tQ: First.\n- Two\n- Three\n");
    EXPECT_TRUE(log.contains("the choice layer offers 2 of 3 choices"));
    ASSERT_EQ(layer->offered().size(), 2u);
    EXPECT_EQ(layer->offered()[1]->get_parent(), layer->grid);
    EXPECT_EQ(layer->offered()[1]->shown_text(), "Two");
    frame();
    click(choice_at(0));
    EXPECT_EQ(box->text(), "First.");
    // Nothing was revealed before the pick, so the choice directly follows the start event at
    // index 0.
    EXPECT_EQ(events.at(1), "chose One");
}

}  // namespace
}  // namespace engine::test
