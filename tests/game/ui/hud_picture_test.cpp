// Draws the display's floor side over the shipped content: three tickets on the rail (a
// milk line, both sold-out notes, one ready, the three patience colours), a toast, and
// the Pilot button on day 1 and on day 2, in both canvases and both languages. It writes
// hud_*.png to the build folder for people to look at; the checks hold what a glance
// could miss: everything stays on the canvas, the tickets stand apart, the toast clears
// the rail, each bar shows its patience colour, and in Chinese every text is translated.

#include "game/ui/hud.h"

#include "engine/ui/button.h"
#include "engine/ui/progress_bar.h"
#include "game/decor/decoration_system.h"
#include "game/state/game_state.h"
#include "game/ui/guided_tutorial.h"
#include "game/ui/hud_rules.h"
#include "game/ui/order_ticket.h"
#include "game/ui/order_ticket_text.h"
#include "tests/game/ui/panel_picture_rig.h"

#include <ostream>
#include <string>
#include <vector>

namespace game::test {
namespace {

struct HudShot {
    const char* file;
    int w, h;
    bool zh;
    int day;
};

void PrintTo(const HudShot& shot, std::ostream* os) {
    *os << shot.file;
}

struct TicketCase {
    const char* guest;
    double patience;
    engine::Color colour;
};

constexpr TicketCase TICKETS[] = {
    {"mochi", 0.9, PATIENCE_HIGH},
    {"briar", 0.4, PATIENCE_MID},
    {"clover", 0.15, PATIENCE_LOW},
};

class HudPicture : public testing::TestWithParam<HudShot> {
  protected:
    void SetUp() override {
        GameState& state = rig_.services->game_state();
        state.day = GetParam().day;
        state.current_hour = 10.0;
        state.tutorial_seen = GuidedTutorial().step_ids();
        hud_ = &rig_.add_panel<HUD>();
        hud_->set_menu_open(true);
        GuestOrder latte;
        latte.item_id = "cafe_latte";
        latte.name = "Café Latte";
        latte.required_milk_name = "Oat Milk";
        hud_->add_order_ticket("mochi", latte);
        GuestOrder short_of_all = latte;
        short_of_all.required_milk_name.clear();
        short_of_all.wanted_sold_out = "Honeycomb Latte";
        short_of_all.milk_sold_out = "Oat Milk";
        hud_->add_order_ticket("briar", short_of_all);
        GuestOrder cocoa;
        cocoa.item_id = "hot_cocoa";
        cocoa.name = "Hot Cocoa";
        hud_->add_order_ticket("clover", cocoa);
        hud_->set_ticket_ready("clover");
        for (const TicketCase& t : TICKETS) hud_->update_ticket_patience(t.guest, t.patience);
    }

    PanelPictureRig rig_{GetParam().w, GetParam().h, GetParam().zh};
    HUD* hud_ = nullptr;
};

TEST_P(HudPicture, TheRailTheToastAndThePilotFitAndRead) {
    const HudShot& shot = GetParam();
    ASSERT_TRUE(hud_->wired());
    // On day 2 the player switches pilot mode on, which toasts; day 1 shows another toast.
    if (shot.day >= 2)
        hud_->pilot_button()->set_pressed(true);
    else
        hud_->flash_toast(rig_.services->locale().t(BAR_CRATE_TOAST));
    engine::Image image = rig_.render(shot.file);

    float ticket_end = 0.0f;
    for (const TicketCase& t : TICKETS) {
        SCOPED_TRACE(t.guest);
        OrderTicket* ticket = hud_->ticket(t.guest);
        ASSERT_NE(ticket, nullptr);
        engine::Rect2 r = ticket->global_rect();
        EXPECT_TRUE(rig_.on_canvas(r)) << r.position.x << "," << r.position.y;
        EXPECT_GE(r.position.x, ticket_end);
        ticket_end = r.end().x;
        // The middle of the filled part is the fill's flat colour, tinted to the patience.
        engine::Rect2 bar = ticket->patience_bar()->global_rect();
        uint32_t px = image.get_rgba8(int(bar.position.x + bar.size.x * t.patience * 0.5f),
                                      int(bar.position.y + bar.size.y * 0.5f));
        EXPECT_NEAR(int(px >> 24), engine::Color::to8(t.colour.r), 3);
        EXPECT_NEAR(int((px >> 16) & 0xff), engine::Color::to8(t.colour.g), 3);
        EXPECT_NEAR(int((px >> 8) & 0xff), engine::Color::to8(t.colour.b), 3);
    }

    ASSERT_TRUE(hud_->toast()->is_visible());
    engine::Rect2 toast = hud_->toast()->global_rect();
    EXPECT_TRUE(rig_.on_canvas(toast));
    EXPECT_LE(toast.end().y, hud_->ticket("mochi")->global_rect().position.y);
    EXPECT_GE(toast.position.y, hud_->pilot_button()->global_rect().end().y);

    engine::Button* pilot = hud_->pilot_button();
    EXPECT_TRUE(rig_.on_canvas(pilot->global_rect()));
    EXPECT_TRUE(rig_.on_canvas(hud_->rest_button()->global_rect()));
    EXPECT_EQ(pilot->is_disabled(), shot.day < 2);
    EXPECT_EQ(pilot->tooltip_text(), shot.day < 2 ? PILOT_LOCKED_TOOLTIP : PILOT_TOOLTIP);
    EXPECT_EQ(pilot->theme_type_variation(), shot.day < 2 ? "IconButton" : "PrimaryButton");
    EXPECT_TRUE(hud_->rest_button()->is_disabled());

    if (shot.zh) {
        int shown = 0;
        EXPECT_EQ(rig_.untranslated(*hud_, shown), std::vector<std::string>{});
        EXPECT_EQ(rig_.latin_texts(*hud_), std::vector<std::string>{});
        EXPECT_GT(shown, 15);
    }
}

INSTANTIATE_TEST_SUITE_P(Shots, HudPicture,
                         testing::Values(HudShot{"hud_day1_landscape.png", 1280, 720, false, 1},
                                         HudShot{"hud_day2_landscape.png", 1280, 720, false, 2},
                                         HudShot{"hud_day2_portrait.png", 720, 1280, false, 2},
                                         HudShot{"hud_zh_landscape.png", 1280, 720, true, 1},
                                         HudShot{"hud_zh_portrait.png", 720, 1280, true, 2}));

}  // namespace
}  // namespace game::test
