// The badges over characters: the chat bubble (speech and options), the rising emote
// and the hint badge; one of each kind per node, their lives, the bubble's hit margin
// and its pixel font.

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/panel_container.h"
#include "game/ui/chat_bubble.h"
#include "game/ui/emote.h"
#include "game/ui/hint_bubble.h"
#include "tests/engine/visual/offscreen_canvas.h"
#include "tests/game/world/walk_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game::test {
namespace {

using engine::Vec2;

// Gives the walk fixture's room a text engine and a guest at (500, 400) for the badges to hang on.
// The guest is a bare node, so its children are the badges alone and can be counted.
class Bubbles : public WalkTest {
  protected:
    Bubbles() {
        gui_->set_measurer(&screen_.text().measurer());
        gui_->set_text_engine(&screen_.text());
        guest_ = layer_->make_child<engine::Node2D>("mochi");
        guest_->set_position({500, 400});
    }
    // The bubbles measure their texts with the canvas's fonts, which go first.
    ~Bubbles() override {
        close_room();
        // screen_ is a member of this class and is destroyed before the WalkTest base, so the gui
        // must let go of both pointers in this body, after the room has closed.
        gui_->set_measurer(nullptr);
        gui_->set_text_engine(nullptr);
    }

    // Counts direct children by name, since find_child returns one node and would hide a second
    // badge of the same kind.
    int children_named(const char* name) const {
        int n = 0;
        for (const auto& child : guest_->children()) n += child->name() == name ? 1 : 0;
        return n;
    }
    // Lays the bubble out as a frame would.
    void settle() {
        gui_->update_layout();
        frame();
    }

    engine::test::OffscreenCanvas screen_{8, 8};
    engine::Node2D* guest_ = nullptr;
};

TEST_F(Bubbles, ANewBubbleReplacesTheOldOneAtOnce) {
    bool chose = false;
    ChatBubble* menu = ChatBubble::open(
        *guest_, {{"Chat", [&chose](ChatBubble&) { chose = true; }}, {"Leave", {}}},
        ChatBubble::DEFAULT_ANCHOR);
    ASSERT_EQ(menu->option_buttons().size(), 2u);
    EXPECT_FALSE(menu->is_speech());
    EXPECT_DOUBLE_EQ(menu->life(), ChatBubble::OPTIONS_LIFETIME);
    settle();
    menu->option_buttons()[0]->activate();
    EXPECT_TRUE(chose);
    menu->option_buttons()[1]->activate();  // an option without an action does nothing

    ChatBubble* speech = ChatBubble::say(guest_, "What a lovely morning!", "", {0, -64});
    EXPECT_NE(speech, menu);
    EXPECT_TRUE(speech->is_speech());
    // The name must belong to the new bubble at once, within the same frame. The total child count
    // is only checked after a frame, when the replaced nodes have to be gone as well.
    EXPECT_EQ(children_named(ChatBubble::NODE_NAME), 1);
    EXPECT_EQ(guest_->find_child(ChatBubble::NODE_NAME), speech);
    EXPECT_FALSE(menu->is_visible());
    EXPECT_FALSE(menu->is_in_group(ChatBubble::GROUP));
    ChatBubble* again = ChatBubble::open(*guest_, {{"Chat", {}}}, ChatBubble::DEFAULT_ANCHOR);
    EXPECT_EQ(guest_->find_child(ChatBubble::NODE_NAME), again);
    frame();
    EXPECT_EQ(children_named(ChatBubble::NODE_NAME), 1);
    EXPECT_EQ(guest_->child_count(), 1u);

    // No guest or no text makes no bubble, and callers get null back.
    EXPECT_EQ(ChatBubble::say(nullptr, "Hello"), nullptr);
    EXPECT_EQ(ChatBubble::say(guest_, ""), nullptr);
    ChatBubble::close_on(*guest_);
    EXPECT_EQ(guest_->find_child(ChatBubble::NODE_NAME), nullptr);
}

TEST_F(Bubbles, SpeechFadesOutOverItsLastMomentsAndOptionsLiveTwelveSeconds) {
    ChatBubble* speech = ChatBubble::say(guest_, "Hello");
    run(5.7);
    // Speech lives 6 s and fades over the last 0.4 s: at 5.7 s there are 0.3 s left, so alpha is
    // 0.3 / 0.4 = 0.75. The next 0.35 s carry it past its end.
    EXPECT_NEAR(speech->modulate().a, 0.75, 0.03);
    run(0.35);
    EXPECT_EQ(guest_->find_child(ChatBubble::NODE_NAME), nullptr);

    ChatBubble* menu = ChatBubble::open(*guest_, {{"Chat", {}}}, ChatBubble::DEFAULT_ANCHOR);
    run(11.5);
    EXPECT_EQ(guest_->find_child(ChatBubble::NODE_NAME), menu);
    EXPECT_FLOAT_EQ(menu->modulate().a, 1.0f);
    // An options bubble turned into speech is fully opaque and lives six seconds anew.
    menu->show_speech("Thank you!");
    EXPECT_DOUBLE_EQ(menu->life(), ChatBubble::SPEECH_LIFETIME);
    // The old life would have run out 0.5 s after the change, so a bubble still there after 5 s
    // shows that the count began again. At 6.1 s it is gone.
    run(5.0);
    EXPECT_EQ(guest_->find_child(ChatBubble::NODE_NAME), menu);
    run(1.1);
    EXPECT_EQ(guest_->find_child(ChatBubble::NODE_NAME), nullptr);
}

TEST_F(Bubbles, AClickOnTheFourPixelMarginIsSwallowedAndOneBeyondReachesTheWorld) {
    ChatBubble* bubble = ChatBubble::say(guest_, "Hello there");
    run(0.3);  // popped in to full size
    auto* panel = bubble->get_node_as<engine::PanelContainer>("Panel");
    ASSERT_NE(panel, nullptr);
    const engine::Rect2 r = panel->global_rect();
    EXPECT_GE(r.size.x, ChatBubble::WIDTH);
    // Centred over the anchor, its lower edge TAIL_H above it.
    EXPECT_NEAR(r.position.x + r.size.x / 2, 500, 0.5);
    // The guest stands at y 400 and the default anchor is 64 above, so the panel ends at 336 less
    // the tail.
    EXPECT_NEAR(r.end().y, 400 - 64 - ChatBubble::TAIL_H, 0.5);
    const float mid_y = r.position.y + r.size.y / 2;
    EXPECT_TRUE(bubble->contains_point({r.position.x - 4, mid_y}));
    EXPECT_FALSE(bubble->contains_point({r.position.x - 5, mid_y}));
    // The right side is probed at 3.5 and 5, so what happens at exactly 4 is left open there,
    // while on the left exactly 4 still counts as inside.
    EXPECT_TRUE(bubble->contains_point({r.end().x + 3.5f, mid_y}));
    EXPECT_FALSE(bubble->contains_point({r.end().x + 5, mid_y}));
    EXPECT_TRUE(ChatBubble::blocks_point(tree_, {r.position.x - 4, r.position.y - 4}));
    EXPECT_FALSE(ChatBubble::blocks_point(tree_, {r.position.x - 5, r.position.y}));

    // The avatar takes no floor click through the margin, and one beyond it.
    Player& avatar = add_player({640, 600});
    // The same press is sent on both sides of the margin's edge: inside, the bubble takes it and
    // the avatar stays; one pixel further it becomes the avatar's walking target.
    send(engine::InputEvent::mouse_button(engine::MOUSE_LEFT, true, {r.position.x - 4, mid_y}));
    EXPECT_FALSE(avatar.is_walking());
    send(engine::InputEvent::mouse_button(engine::MOUSE_LEFT, true, {r.position.x - 5, mid_y}));
    EXPECT_TRUE(avatar.is_walking());
    EXPECT_EQ(avatar.target(), (Vec2{r.position.x - 5, mid_y}));
    // A hidden bubble blocks nothing, not even within its own panel.
    bubble->set_visible(false);
    EXPECT_FALSE(ChatBubble::blocks_point(tree_, {r.position.x, mid_y}));
}

TEST_F(Bubbles, APressOnTheSpeechDismissesIt) {
    ChatBubble::say(guest_, "Hello there");
    run(0.3);
    auto* panel = guest_->get_node_as<engine::PanelContainer>("ChatBubble/Panel");
    ASSERT_NE(panel, nullptr);
    const Vec2 middle = panel->global_rect().center();
    send(engine::InputEvent::mouse_button(engine::MOUSE_RIGHT, true, middle));
    frame();
    EXPECT_EQ(guest_->find_child(ChatBubble::NODE_NAME), nullptr);
}

TEST_F(Bubbles, TextsSnapToThePixelFontsGrid) {
    // Sizes go to the nearest multiple of 12, halves upward and never below 12: 18 is 1.5 steps
    // and becomes 24, 29 is about 2.4 steps and becomes 24, 30 is 2.5 steps and becomes 36, and 1
    // is raised to 12.
    const std::pair<int, int> sizes[] = {{16, 12}, {18, 24}, {12, 12}, {1, 12}, {30, 36}, {29, 24}};
    for (auto [asked, drawn] : sizes)
        EXPECT_EQ(ChatBubble::snapped_font_size(asked), drawn) << asked;

    EXPECT_EQ(ChatBubble::pixel_font(gui_), "pixel");
    ChatBubble* speech = ChatBubble::say(guest_, "Hello");
    auto* text = speech->find_child("Panel")->find_child("Content")->get_child(0);
    auto* label = dynamic_cast<engine::Control*>(text);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font_role(), "pixel");
    EXPECT_EQ(label->font_size(), 12);
}

class LogLines : public engine::LogSink {
  public:
    // The views may point at text that is gone after the call, so the line is copied into strings
    // of its own.
    void write(engine::LogLevel, std::string_view component, std::string_view message) override {
        lines.push_back(std::string(component) + ": " + std::string(message));
    }
    std::vector<std::string> lines;
};

TEST_F(Bubbles, WithoutThePixelFontTheThemesFontDrawsAtTheSnappedSize) {
    LogLines log;
    engine::set_log_sink(&log);
    gui_->set_text_engine(nullptr);
    ChatBubble* speech = ChatBubble::say(guest_, "Hello");
    // The log is a local object, so the sink is taken off before the checks; an ASSERT that
    // returned early would otherwise leave the engine writing to a dead object.
    engine::set_log_sink(nullptr);
    EXPECT_EQ(log.lines, std::vector<std::string>{
                             "ChatBubble: pixel font missing: assets/fonts/terminus-normal.otb"});
    auto* label = dynamic_cast<engine::Control*>(
        speech->find_child("Panel")->find_child("Content")->get_child(0));
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->font_role(), "pixel");
    EXPECT_EQ(label->font_size(), 12);
}

TEST_F(Bubbles, SpeechWithAVoiceBabblesInThatGuestsVoice) {
    ChatBubble::say(guest_, "Hello", "mochi");
    run(0.5);
    const std::vector<std::string> voices = played("voice/");
    ASSERT_EQ(voices.size(), 4u);
    for (const std::string& path : voices)
        EXPECT_TRUE(path.find("voice_mochi_") != std::string::npos) << path;
    ChatBubble::say(guest_, "Hello again");
    run(0.5);
    // Without a voice id the second speech adds no sound: the count stays at the first speech's
    // four.
    EXPECT_EQ(played("voice/").size(), 4u);
}

TEST_F(Bubbles, AnEmoteRisesSixteenPixelsAndFadesOverItsLife) {
    EXPECT_EQ(Emote::pop(nullptr, "💕"), nullptr);
    Emote* first = Emote::pop(guest_, "💕");
    Emote* emote = Emote::pop(guest_, "😊", {0, -50});
    EXPECT_NE(first, emote);
    EXPECT_EQ(guest_->find_child(Emote::NODE_NAME), emote);
    EXPECT_EQ(emote->automation_text(), "😊");
    run(1.2);
    // An emote lives 1.6 s and rises evenly: after 1.2 s it has climbed 16 * 1.2 / 1.6 = 12
    // pixels, to -62. With 0.4 s left of a 0.5 s fade its alpha is 0.8.
    EXPECT_NEAR(emote->anchor_point().y, -50 - 16 * 1.2 / 1.6, 0.01);
    EXPECT_NEAR(emote->modulate().a, 0.4 / 0.5, 0.03);
    run(0.45);
    EXPECT_EQ(guest_->find_child(Emote::NODE_NAME), nullptr);
}

TEST_F(Bubbles, TheSameHintEveryFrameKeepsOneBadgeBobbingAndAChangeRepaintsIt) {
    const HintSpec heart{"❤", "b-heart", true};
    HintBubble* badge = HintBubble::apply(*guest_, heart, {0, -60});
    ASSERT_NE(badge, nullptr);
    // The bob starts somewhere within its period, not at a fixed point, so the later checks are
    // all made relative to this value.
    const double start = badge->clock();
    EXPECT_GE(start, 0.0);
    EXPECT_LT(start, HintBubble::BOB_PERIOD);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(HintBubble::apply(*guest_, heart, {0, -60}), badge);
        frame();
    }
    EXPECT_EQ(guest_->child_count(), 1u);
    // Thirty frames add up to half a second. A badge rebuilt or restarted by the repeated apply
    // calls would fail here.
    EXPECT_NEAR(badge->clock(), start + 0.5, 1e-6);
    // The bob stays within three pixels above the resting place.
    const float lift = -60 - badge->anchor_point().y;
    EXPECT_GE(lift, 0.0f);
    EXPECT_LE(lift, HintBubble::BOB_AMP);

    HintBubble::apply(*guest_, {"❤", "b-coin", false}, {0, -70});
    // The badge is repainted in place: its clock runs on, and the scale goes back to 1 because the
    // new hint does not pulse.
    EXPECT_EQ(badge->variant(), "b-coin");
    EXPECT_FALSE(badge->pulse());
    EXPECT_EQ(badge->scale(), Vec2(1, 1));
    EXPECT_EQ(badge->anchor(), Vec2(0, -70));
    EXPECT_NEAR(badge->clock(), start + 0.5, 1e-6);

    // An empty hint is how a caller removes the badge; there is none to return, hence null.
    EXPECT_EQ(HintBubble::apply(*guest_, {}, {0, -60}), nullptr);
    EXPECT_EQ(guest_->find_child(HintBubble::NODE_NAME), nullptr);
    frame();
    HintBubble* fresh = HintBubble::apply(*guest_, heart, {0, -60});
    EXPECT_NE(fresh->clock(), start);
}

TEST_F(Bubbles, APulsingBadgeSwellsUpToATenthAndOddVariantsDrawAsTheHeart) {
    HintBubble* badge = HintBubble::apply(*guest_, {"!", "b-heart", true}, {0, -60});
    // The starting values lie outside the range of 1 to 1.1, so the first frame replaces both. The
    // 150 frames are 2.5 s, long enough to see both ends of the swell.
    float smallest = 2, largest = 0;
    for (int i = 0; i < 150; ++i) {
        frame();
        smallest = std::min(smallest, badge->scale().x);
        largest = std::max(largest, badge->scale().x);
    }
    EXPECT_NEAR(smallest, 1.0f, 0.005);
    EXPECT_NEAR(largest, 1.1f, 0.005);
    const HintBubble::Colours heart = HintBubble::colours_of("b-heart");
    const HintBubble::Colours odd = HintBubble::colours_of("b-sparkle");
    EXPECT_EQ(odd.border, heart.border);
    EXPECT_EQ(odd.glyph, heart.glyph);
    EXPECT_EQ(HintBubble::colours_of("b-alert").border, engine::Color(0.878f, 0.569f, 0.227f));
}

TEST_F(Bubbles, TheWorldsBadgesAreHintBubbles) {
    HintBadges& badges = HintBubble::badges();
    badges.show(*guest_, "⬇", "b-alert", true, {0, -46});
    auto* badge = dynamic_cast<HintBubble*>(guest_->find_child(HintBubble::NODE_NAME));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->shown(), (HintSpec{"⬇", "b-alert", true}));
    EXPECT_EQ(badge->anchor(), Vec2(0, -46));
    badges.clear(*guest_);
    EXPECT_EQ(guest_->find_child(HintBubble::NODE_NAME), nullptr);
    // A plain Node is no Node2D and has no place to hang a badge on, so the request is passed over
    // without adding a child.
    engine::Node plain("Plain");
    badges.show(plain, "⬇", "b-alert", true, {});
    EXPECT_EQ(plain.child_count(), 0u);
}

}  // namespace
}  // namespace game::test
