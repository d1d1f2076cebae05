#include "game/ui/hud.h"

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "game/cafe/resting_room.h"
#include "game/decor/decoration_system.h"
#include "game/state/locale.h"
#include "game/ui/order_ticket.h"
#include "game/ui/order_ticket_text.h"
#include "tests/game/ui/panel_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game::test {
namespace {

class FakeRoom : public engine::Node, public RestingRoom {
  public:
    FakeRoom() : engine::Node("FakeRoom") { add_to_group(RestingRoom::GROUP); }
    void rest() override { ++rests; }
    int rests = 0;
};

// Hears the presses that no control took, as the rooms do.
class FloorProbe : public engine::Node {
  public:
    FloorProbe() : engine::Node("Floor") { set_process_unhandled_input(true); }
    void unhandled_input(const engine::InputEvent& event) override {
        if (event.is_button_press(engine::MOUSE_LEFT)) ++presses;
    }
    int presses = 0;
};

class HudTest : public PanelTest {
  protected:
    HUD& hud() {
        if (!hud_) hud_ = &add_panel<HUD>();
        return *hud_;
    }
    GuestOrder latte() {
        GuestOrder order;
        order.item_id = "cafe_latte";
        order.name = "Café Latte";
        order.required_milk_name = "Oat Milk";
        return order;
    }
    std::vector<std::string> rail_names() {
        std::vector<std::string> names;
        for (const auto& child : hud().rail()->children()) names.push_back(child->name());
        return names;
    }
    const engine::Label* line(const std::string& guest, const char* path) {
        return hud().ticket(guest)->get_node_as<engine::Label>(path);
    }
    // A story past every hint but those named, with the icon menu open to reach its row;
    // before the display's first frame, which shows the first hint due.
    void tutorial_seen_but(const std::vector<std::string>& shown) {
        state().tutorial_seen.clear();
        for (const std::string& id : GuidedTutorial().step_ids())
            if (std::find(shown.begin(), shown.end(), id) == shown.end())
                state().tutorial_seen.push_back(id);
        hud().set_menu_open(true);
    }
    void seconds(double s) {
        for (int i = 0; i < int(s * 60 + 0.5); ++i) frame();
    }

    HUD* hud_ = nullptr;
};

TEST_F(HudTest, TheFloorFindsTheToastAndTheRailThroughTheGroup) {
    HUD& display = hud();
    EXPECT_EQ(tree_.first_in_group<ToastDisplay>(ToastDisplay::GROUP), &display);
    EXPECT_EQ(tree_.first_in_group<OrderTicketRail>(OrderTicketRail::GROUP), &display);
    EXPECT_FALSE(display.toast()->is_visible());
    EXPECT_TRUE(display.rail()->children().empty());
}

TEST_F(HudTest, AToastOverAFadingOneShowsAtOnceAndHoldsItsWholeTime) {
    hud().flash_toast("first");
    seconds(1.5);
    ASSERT_TRUE(hud().toast()->is_visible());
    EXPECT_LT(hud().toast()->modulate().a, 1.0f);
    hud().flash_toast("second");
    EXPECT_EQ(hud().toast()->modulate().a, 1.0f);
    EXPECT_EQ(hud().toast_label()->text(), "second");
    seconds(1.3);
    EXPECT_EQ(hud().toast()->modulate().a, 1.0f);
    seconds(0.45);
    EXPECT_FALSE(hud().toast()->is_visible());
}

TEST_F(HudTest, TheDecorationModelsToastShowsOnTheDisplay) {
    HUD& display = hud();
    decor().toast_requested.emit("🍸 A crate for the bar");
    EXPECT_TRUE(display.toast()->is_visible());
    EXPECT_EQ(display.toast_label()->text(), "🍸 A crate for the bar");
}

TEST_F(HudTest, ATicketTellsWhoOrderedWhat) {
    GuestOrder order = latte();
    order.wanted_sold_out = "Honeycomb Latte";
    hud().add_order_ticket("mochi", order);
    frame();
    OrderTicket* ticket = hud().ticket("mochi");
    ASSERT_NE(ticket, nullptr);
    EXPECT_EQ(line("mochi", "Column/Head/Names/Name")->text(), "Mochi");
    EXPECT_EQ(line("mochi", "Column/Head/Names/Species")->text(), "SQUIRREL");
    EXPECT_EQ(line("mochi", "Column/Chip/Label")->text(), "Café Latte");
    EXPECT_EQ(line("mochi", "Column/Milk")->text(), "with Oat Milk");
    EXPECT_EQ(line("mochi", "Column/WantedSoldOut")->text(),
              "wanted Honeycomb Latte (sold out) −1");
    EXPECT_FALSE(line("mochi", "Column/MilkSoldOut")->is_visible());
    EXPECT_EQ(line("mochi", "Column/Status")->text(), "Waiting…");
    EXPECT_EQ(ticket->patience_bar()->value(), 1.0);
    auto* portrait = ticket->get_node_as<engine::TextureRect>("Column/Head/Portrait/Picture");
    ASSERT_NE(portrait, nullptr);
    EXPECT_FALSE(portrait->texture_path().empty());
    EXPECT_GE(ticket->get_node_as<engine::Control>("Column/Head/Portrait")->size().x,
              OrderTicket::PORTRAIT_SIZE);

    // A guest without a record shows its id and an empty frame.
    hud().add_order_ticket("stranger", GuestOrder{});
    EXPECT_EQ(line("stranger", "Column/Head/Names/Name")->text(), "stranger");
    EXPECT_EQ(line("stranger", "Column/Chip/Label")->text(), "?");
    EXPECT_TRUE(hud()
                    .ticket("stranger")
                    ->get_node_as<engine::TextureRect>("Column/Head/Portrait/Picture")
                    ->texture_path()
                    .empty());
}

TEST_F(HudTest, ASecondTicketForAGuestEndsAtTheRightFullAndWaiting) {
    hud().add_order_ticket("mochi", latte());
    hud().add_order_ticket("briar", latte());
    hud().set_ticket_ready("mochi");
    hud().update_ticket_patience("mochi", 0.1);
    EXPECT_EQ(line("mochi", "Column/Status")->text(), "Ready · on counter");
    EXPECT_EQ(line("mochi", "Column/Status")->font_color(), TICKET_READY_COLOUR);

    hud().add_order_ticket("mochi", latte());
    EXPECT_EQ(rail_names(), (std::vector<std::string>{"briar", "mochi"}));
    EXPECT_EQ(line("mochi", "Column/Status")->text(), "Waiting…");
    EXPECT_EQ(hud().ticket("mochi")->patience_bar()->value(), 1.0);
    EXPECT_EQ(hud().ticket("mochi")->patience_bar()->fill_color(), PATIENCE_HIGH);
}

TEST_F(HudTest, PatienceIsHeldToTheBarAndColouredByWhatWasReported) {
    hud().add_order_ticket("mochi", latte());
    struct Case {
        double fraction;
        double bar;
        engine::Color colour;
    };
    for (const Case& c : {Case{1.4, 1.0, PATIENCE_HIGH}, Case{0.4, 0.4, PATIENCE_MID},
                          Case{-0.2, 0.0, PATIENCE_LOW}}) {
        SCOPED_TRACE(c.fraction);
        hud().update_ticket_patience("mochi", c.fraction);
        EXPECT_DOUBLE_EQ(hud().ticket("mochi")->patience_bar()->value(), c.bar);
        EXPECT_EQ(hud().ticket("mochi")->patience_bar()->fill_color(), c.colour);
    }
}

TEST_F(HudTest, TicketsGoOneByOneOrAllAtOnceAndAMissingOneIsNoTrouble) {
    for (const char* guest : {"mochi", "briar", "bram"}) hud().add_order_ticket(guest, latte());
    hud().remove_order_ticket("briar");
    EXPECT_EQ(rail_names(), (std::vector<std::string>{"mochi", "bram"}));
    hud().remove_order_ticket("nobody");
    hud().set_ticket_ready("nobody");
    hud().update_ticket_patience("nobody", 0.3);
    EXPECT_EQ(rail_names().size(), 2u);
    hud().clear_order_tickets();
    EXPECT_TRUE(rail_names().empty());
}

TEST_F(HudTest, APressOnATicketStaysOffTheFloorAndTheRailBesideItLetsItThrough) {
    auto* floor = tree_.root()->make_child<FloorProbe>();
    hud().add_order_ticket("mochi", latte());
    frame();
    engine::Rect2 ticket = hud().ticket("mochi")->global_rect();
    press(ticket.center());
    EXPECT_EQ(floor->presses, 0);
    press({ticket.end().x + 200, ticket.center().y});
    EXPECT_EQ(floor->presses, 1);
}

TEST_F(HudTest, ATicketIsToldAgainInANewLanguage) {
    hud().add_order_ticket("mochi", latte());
    hud().set_ticket_ready("mochi");
    services_->locale().set_language("zh", false);
    frame();
    EXPECT_EQ(line("mochi", "Column/Milk")->text(), "加燕麦奶");
    EXPECT_EQ(line("mochi", "Column/Head/Names/Species")->text(), "松鼠");
    EXPECT_EQ(line("mochi", "Column/Status")->shown_text(), "做好了 · 在柜台上");
}

TEST_F(HudTest, PilotWaitsForDayTwoAndTogglesWithAToast) {
    state().day = 1;
    tutorial_seen_but({});
    engine::Button* pilot = hud().pilot_button();
    ASSERT_NE(pilot, nullptr);
    EXPECT_EQ(pilot->get_index() + 1, hud().rest_button()->get_index()) << "right before Rest";
    frame();
    EXPECT_TRUE(pilot->is_disabled());
    EXPECT_EQ(pilot->tooltip_text(), "Pilot mode — unlocks on Day 2");
    click(pilot);
    EXPECT_FALSE(state().pilot_mode);

    state().day = 2;
    frame();
    EXPECT_FALSE(pilot->is_disabled());
    EXPECT_EQ(pilot->tooltip_text(), "Pilot mode — orders prep themselves");
    click(pilot);
    EXPECT_TRUE(state().pilot_mode);
    EXPECT_EQ(hud().toast_label()->text(), "🤖 Pilot on — orders prep themselves");
    EXPECT_EQ(pilot->theme_type_variation(), "PrimaryButton");
    click(pilot);
    EXPECT_FALSE(state().pilot_mode);
    EXPECT_EQ(hud().toast_label()->text(), "🤖 Pilot off — back to hands-on brewing");
    EXPECT_EQ(pilot->theme_type_variation(), "IconButton");

    // Pilot mode set elsewhere shows on the button without a toast.
    hud().flash_toast("other");
    state().pilot_mode = true;
    frame();
    EXPECT_TRUE(pilot->is_pressed());
    EXPECT_EQ(hud().toast_label()->text(), "other");
}

TEST_F(HudTest, RestAsksTheCafeRoomOnlyInTheEvening) {
    auto* room = tree_.root()->make_child<FakeRoom>();
    tutorial_seen_but({"shop_restock"});
    engine::Button* rest = hud().rest_button();
    state().current_hour = 8.5;
    frame();
    EXPECT_TRUE(rest->is_disabled());
    click(rest);
    EXPECT_EQ(room->rests, 0);
    // The shop's hint locks everything but the Shop.
    state().current_hour = 21.5;
    frame();
    ASSERT_EQ(state().tutorial_lock, std::vector<std::string>{"hud_shop"});
    EXPECT_TRUE(rest->is_disabled());
    click(hud().hint_close());
    frame();
    EXPECT_TRUE(state().tutorial_lock.empty());
    EXPECT_FALSE(rest->is_disabled());
    click(rest);
    EXPECT_EQ(room->rests, 1);
    // Rest in the nook would do nothing, yet count as the tutorial's rest.
    state().current_area = "reading_nook";
    frame();
    EXPECT_TRUE(rest->is_disabled());
}

}  // namespace
}  // namespace game::test
