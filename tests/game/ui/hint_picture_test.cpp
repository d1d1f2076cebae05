// Draws every hint of the guided tutorial on the display, in both canvases and both
// languages, as a story reaches it. It writes hint_*.png to the build folder for people
// to look at; the checks hold what a glance could miss: the bar stays on the canvas and
// clear of the top bar, its text is the step's, and a Chinese hint holds no English.

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/day/day_loop.h"
#include "game/progress/magic_system.h"
#include "game/progress/storybook_system.h"
#include "game/state/game_state.h"
#include "game/ui/guided_tutorial.h"
#include "game/ui/hud.h"
#include "tests/game/ui/panel_picture_rig.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace game::test {
namespace {

struct HintCanvas {
    const char* suffix;
    int w, h;
    bool zh;
};

void PrintTo(const HintCanvas& c, std::ostream* os) {
    *os << c.suffix;
}

// How a story gets to each hint.
struct HintSetup {
    const char* id;
    std::function<void(GameState&, HUD&, Services&)> reach;
};

const HintSetup SETUPS[] = {
    {"warm_machine", [](GameState&, HUD&, Services&) {}},
    {"prepare_menu",
     [](GameState& s, HUD&, Services&) { s.coffee_machine_ready = s.stove_ready = true; }},
    {"decorate", [](GameState&, HUD&, Services&) {}},
    {"exit_decorate", [](GameState& s, HUD&, Services&) { s.set_edit_mode(true); }},
    {"tend_garden", [](GameState&, HUD&, Services&) {}},
    {"service_opens", [](GameState& s, HUD&, Services&) { s.garden_tended_today = true; }},
    {"patience_bar", [](GameState& s, HUD&, Services&) { s.patience_started = true; }},
    {"first_order",
     [](GameState&, HUD& hud, Services&) {
         GuestOrder latte;
         latte.item_id = "cafe_latte";
         latte.name = "Café Latte";
         hud.add_order_ticket("mochi", latte);
     }},
    {"first_dish", [](GameState& s, HUD&, Services&) { s.dish_waiting = true; }},
    {"first_story",
     [](GameState&, HUD&, Services& services) {
         services.storybook_system().entry_added.emit("mochi", "favourite_food");
     }},
    {"first_gift", [](GameState&, HUD&, Services&) {}},
    {"first_aura",
     [](GameState&, HUD&, Services& services) { services.magic_system().aura_full.emit("mochi"); }},
    {"shop_restock", [](GameState& s, HUD&, Services&) { s.current_hour = 12.5; }},
    {"pilot_mode", [](GameState& s, HUD&, Services&) { s.day = 2; }},
    {"rest", [](GameState& s, HUD&, Services&) { s.current_hour = 21.5; }},
    {"onboarding_gift_hint_2",
     [](GameState& s, HUD&, Services&) {
         s.day = 2;
         s.current_hour = 14.0;
         s.tutorial_seen.push_back("onboarding_gift_2");
     }},
    {"onboarding_gift_hint_3",
     [](GameState& s, HUD&, Services&) {
         s.day = 3;
         s.tutorial_seen.push_back("onboarding_gift_3");
     }},
};

class HintPicture : public testing::TestWithParam<HintCanvas> {};

TEST_P(HintPicture, EveryHintShowsOnTheBarClearOfTheTopBar) {
    const HintCanvas& canvas = GetParam();
    for (const HintSetup& setup : SETUPS) {
        SCOPED_TRACE(setup.id);
        PanelPictureRig rig{canvas.w, canvas.h, canvas.zh};
        GameState& state = rig.services->game_state();
        state.current_hour = 8.5;
        for (const std::string& id : GuidedTutorial().step_ids())
            if (id != setup.id) state.tutorial_seen.push_back(id);
        HUD& hud = rig.add_panel<HUD>();
        setup.reach(state, hud, *rig.services);
        for (int i = 0; i < 30; ++i) rig.tree->frame(1.0 / 60.0);
        ASSERT_TRUE(hud.tutorial().on_screen());
        EXPECT_EQ(hud.tutorial().on_screen()->id, setup.id);
        rig.render(std::string("hint_") + setup.id + "_" + canvas.suffix + ".png");
        ASSERT_TRUE(hud.hint_bar()->is_visible());
        const engine::Rect2 bar = hud.hint_bar()->global_rect();
        EXPECT_TRUE(rig.on_canvas(bar)) << bar.position.x << "," << bar.position.y;
        // Edit mode hides the top bar; elsewhere the bar sits below it.
        if (!state.edit_mode()) {
            EXPECT_GE(bar.position.y, hud.menu_button()->global_rect().end().y);
        }
        EXPECT_FALSE(hud.hint_text()->text().empty());
        if (canvas.zh) {
            EXPECT_EQ(rig.latin_texts(*hud.hint_bar()), std::vector<std::string>{});
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Hints, HintPicture,
                         testing::Values(HintCanvas{"landscape", 1280, 720, false},
                                         HintCanvas{"portrait", 720, 1280, false},
                                         HintCanvas{"zh_landscape", 1280, 720, true},
                                         HintCanvas{"zh_portrait", 720, 1280, true}));

}  // namespace
}  // namespace game::test
