/*
 * Runs the whole display in a node tree and checks what a player would see and press. A test
 * changes the state, emits a signal or clicks, lets frame() pass where the display has to pick the
 * change up, and then reads texts, colours and visibility from the nodes. The display is made at
 * the first call of hud(), so a state or a room that it should find from the start has to be set
 * up before that call. The guided tutorial shares the state through tutorial_seen and
 * tutorial_lock and can disable buttons, so tests about other things first mark its steps as seen.
 */
#include "game/ui/hud.h"

#include "engine/core/canvas_layer.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "game/cafe/resting_room.h"
#include "game/day/day_loop.h"
#include "game/decor/decoration_system.h"
#include "game/save/save_system.h"
#include "game/state/locale.h"
#include "game/ui/arrival_card.h"
#include "game/ui/guided_tutorial.h"
#include "game/ui/hud_bar.h"
#include "game/ui/hud_rules.h"
#include "game/ui/order_ticket.h"
#include "game/ui/order_ticket_text.h"
#include "game/world/openable_panel.h"
#include "tests/game/ui/panel_fixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace game::test {
namespace {

// Takes the place of the café room. The display is never handed this node; it has to find it in
// the tree through the group joined here, and the count shows whether a press on Rest got through.
class FakeRoom : public engine::Node, public RestingRoom {
  public:
    FakeRoom() : engine::Node("FakeRoom") { add_to_group(RestingRoom::GROUP); }
    void rest() override { ++rests; }
    int rests = 0;
};

// Hears the presses that no control took, as the rooms do.
class FloorProbe : public engine::Node {
  public:
    // Asks the tree for unhandled input. The handler below sees only presses that no control above
    // the floor has taken.
    FloorProbe() : engine::Node("Floor") { set_process_unhandled_input(true); }
    void unhandled_input(const engine::InputEvent& event) override {
        if (event.is_button_press(engine::MOUSE_LEFT)) ++presses;
    }
    int presses = 0;
};

class HudTest : public PanelTest {
  protected:
    // Makes the display once and returns the same one afterwards. Tests call it freely, but the
    // first call fixes the moment at which the display meets the state.
    HUD& hud() {
        if (!hud_) hud_ = &add_panel<HUD>();
        return *hud_;
    }
    // An order with a milk and nothing sold out, so a ticket made from it has no sold-out lines
    // unless a test adds them.
    GuestOrder latte() {
        GuestOrder order;
        order.item_id = "cafe_latte";
        order.name = "Café Latte";
        order.required_milk_name = "Oat Milk";
        return order;
    }
    // Lists the tickets from left to right. A ticket's node name is its guest's id, which lets a
    // test compare the order on the rail with a list of ids.
    std::vector<std::string> rail_names() {
        std::vector<std::string> names;
        for (const auto& child : hud().rail()->children()) names.push_back(child->name());
        return names;
    }
    // The guest must have a ticket, because the result of ticket() is used without a check.
    const engine::Label* line(const std::string& guest, const char* path) {
        return hud().ticket(guest)->get_node_as<engine::Label>(path);
    }
    // A story past every hint but those named, with the icon menu open to reach its row;
    // before the display's first frame, which shows the first hint due.
    void tutorial_seen_but(const std::vector<std::string>& shown) {
        // Starts from an empty list, so a step named in shown is unseen even if the state had
        // marked it earlier.
        state().tutorial_seen.clear();
        for (const std::string& id : GuidedTutorial().step_ids())
            if (std::find(shown.begin(), shown.end(), id) == shown.end())
                state().tutorial_seen.push_back(id);
        hud().set_menu_open(true);
    }
    // Plays whole frames at sixty to the second. Adding 0.5 before the cut rounds to the nearest
    // frame, so 0.45 s makes int(27.5) = 27 frames, and a product that lands a hair under a whole
    // number does not lose one.
    void seconds(double s) {
        for (int i = 0; i < int(s * 60 + 0.5); ++i) frame();
    }

    HUD* hud_ = nullptr;
};

TEST_F(HudTest, TheFloorFindsTheToastAndTheRailThroughTheGroup) {
    HUD& display = hud();
    // Both lookups must give the display itself: code on the floor knows it only by these two
    // interfaces and their groups.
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
    // No frame runs between this call and the checks below, so the new text and the full opacity
    // have to be set at once and not at the next update.
    hud().flash_toast("second");
    EXPECT_EQ(hud().toast()->modulate().a, 1.0f);
    EXPECT_EQ(hud().toast_label()->text(), "second");
    seconds(1.3);
    EXPECT_EQ(hud().toast()->modulate().a, 1.0f);
    // Together with the 1.3 s before, the second text is 1.75 s old, a few frames past the end of
    // its fade at 1.7 s.
    seconds(0.45);
    EXPECT_FALSE(hud().toast()->is_visible());
}

// A board's own messages (a purchase, a restock) come while it is open over the display.
TEST_F(HudTest, TheToastDrawsOverThePanelsLayer) {
    engine::CanvasLayer* layer = hud().toast()->canvas_layer();
    ASSERT_NE(layer, nullptr);
    const nlohmann::json screen = nlohmann::json::parse(*content_.read_text("scenes/main.json"));
    // Stays −1 if the scene has no Panels node or gives it no layer. The assert after the loop
    // then fails, where the comparison with the toast's layer would otherwise pass without proving
    // anything.
    int panels = -1;
    for (const nlohmann::json& child : screen["children"])
        if (child.value("name", "") == "Panels") panels = child["props"].value("layer", -1);
    ASSERT_GE(panels, 0);
    EXPECT_GT(layer->layer(), panels);
}

TEST_F(HudTest, TheDecorationModelsToastShowsOnTheDisplay) {
    // The display has to exist before the signal goes out, since nothing is shown for a signal
    // that nobody heard.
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
    // The name and the species come from the guest's record, found by the id "mochi"; the chip and
    // the milk lines come from the order.
    EXPECT_EQ(line("mochi", "Column/Head/Names/Name")->text(), "Mochi");
    EXPECT_EQ(line("mochi", "Column/Head/Names/Species")->text(), "SQUIRREL");
    EXPECT_EQ(line("mochi", "Column/Chip/Label")->text(), "Café Latte");
    EXPECT_EQ(line("mochi", "Column/Milk")->text(), "with Oat Milk");
    EXPECT_EQ(line("mochi", "Column/WantedSoldOut")->text(),
              "wanted Honeycomb Latte (sold out) −1");
    // The order names no sold-out milk, so this line is hidden, not left as an empty row in the
    // column.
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
    // Leaves the first ticket ready and almost out of patience, so that anything the second ticket
    // took over from it would show in the checks below.
    hud().set_ticket_ready("mochi");
    hud().update_ticket_patience("mochi", 0.1);
    EXPECT_EQ(line("mochi", "Column/Status")->text(), "Ready · on counter");
    EXPECT_EQ(line("mochi", "Column/Status")->font_color(), TICKET_READY_COLOUR);

    // The old ticket is replaced and not moved: mochi appears once, behind briar, and starts again
    // at full patience.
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
    // The bar is held to 0 to 1, so 1.4 fills it and −0.2 empties it. The 0.4 in the middle passes
    // unchanged and takes the mid colour, as it lies between the limits 0.25 and 0.5.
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
    // A call for a guest without a ticket changes nothing and makes no ticket; the count below is
    // still the two that were left.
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
    // Lets the rail place the ticket before its rectangle is read for the press.
    frame();
    engine::Rect2 ticket = hud().ticket("mochi")->global_rect();
    press(ticket.center());
    EXPECT_EQ(floor->presses, 0);
    // Level with the ticket but 200 to the right of it. The count goes from 0 to 1, so this press
    // alone reached the floor; a rail that took presses along its empty length would block the
    // room behind it.
    press({ticket.end().x + 200, ticket.center().y});
    EXPECT_EQ(floor->presses, 1);
}

TEST_F(HudTest, ATicketIsToldAgainInANewLanguage) {
    hud().add_order_ticket("mochi", latte());
    hud().set_ticket_ready("mochi");
    services_->locale().set_language("zh", false);
    frame();
    // The milk and species are read with text(), so the ticket must write these lines again when
    // the language changes. The status is read as shown_text(), the wording that reaches the
    // screen.
    EXPECT_EQ(line("mochi", "Column/Milk")->text(), "加燕麦奶");
    EXPECT_EQ(line("mochi", "Column/Head/Names/Species")->text(), "松鼠");
    EXPECT_EQ(line("mochi", "Column/Status")->shown_text(), "做好了 · 在柜台上");
}

TEST_F(HudTest, PilotWaitsForDayTwoAndTogglesWithAToast) {
    state().day = 1;
    tutorial_seen_but({});
    engine::Button* pilot = hud().pilot_button();
    ASSERT_NE(pilot, nullptr);
    // The place in the row is part of the check, so a button put between the two breaks this test.
    EXPECT_EQ(pilot->get_index() + 1, hud().rest_button()->get_index()) << "right before Rest";
    frame();
    EXPECT_TRUE(pilot->is_disabled());
    EXPECT_EQ(pilot->tooltip_text(), "Pilot mode — unlocks on Day 2");
    // A click on the disabled button must leave the mode alone, not merely look refused.
    click(pilot);
    EXPECT_FALSE(state().pilot_mode);

    // The new day reaches the button only with the next frame, which is why frame() comes before
    // the checks.
    state().day = 2;
    frame();
    EXPECT_FALSE(pilot->is_disabled());
    EXPECT_EQ(pilot->tooltip_text(), "Pilot mode — orders prep themselves");
    click(pilot);
    EXPECT_TRUE(state().pilot_mode);
    // The toast and the button's style are read straight after the click, without a frame between.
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
    // Joins the tree before the click, so that the display can find a room to ask.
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
    // Makes sure that the hint's lock is what holds Rest back here. At 21.5 the hour allows it, so
    // without this assert a wrong evening limit could pass as the lock.
    ASSERT_EQ(state().tutorial_lock, std::vector<std::string>{"hud_shop"});
    EXPECT_TRUE(rest->is_disabled());
    // Closing the hint drops the lock; the frame after it lets Rest read the empty list and come
    // back.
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

// A panel of the screen as the display finds it: opening holds the screen, as every
// panel the top bar opens does.
class FakePanel : public engine::Node, public OpenablePanel {
  public:
    // The group doubles as the node's name. The state is kept by reference and must outlive the
    // panel.
    FakePanel(const char* group, GameState& state) : engine::Node(group), state_(state) {
        add_to_group(group);
    }
    void open() override {
        ++opened;
        state_.interaction_active = true;
    }
    // Called by the test itself in place of a player shutting the panel. It frees the screen
    // again, which the tutorial waits for in the journal test.
    void close() { state_.interaction_active = false; }
    int opened = 0;

  private:
    GameState& state_;
};

TEST_F(HudTest, SaveAndExitLeavesOnlyOnceTheStoryIsKept) {
    services_->save_system().current_slot = 0;
    state().gold = 777;
    int quits = 0;
    // The three values are the call that quits, whether the page stays open after saving, and a
    // way to ask how the storage flush is going, left empty here.
    hud().set_exit({[&quits] { ++quits; }, false, {}});
    hud().set_menu_open(true);
    // Any step of the write failing keeps the player in the game, told the old save holds.
    services_->save_system().set_write_fault_hook(
        [](engine::WriteStep step) { return step != engine::WriteStep::write_data; });
    click(hud().button("SaveExit"));
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(hud().toast()->is_visible());
    EXPECT_EQ(hud().toast_label()->text(),
              "⚠️ The story could not be saved — your last save is still safe");
    EXPECT_FALSE(std::filesystem::exists(user_dir_.path() / "save_0.json"));

    // An empty hook takes the fault away, so the same click now writes save_0.json and quits.
    services_->save_system().set_write_fault_hook({});
    click(hud().button("SaveExit"));
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(std::filesystem::exists(user_dir_.path() / "save_0.json"));

    // In a browser the page stays; the player closes the tab once told it is kept, and
    // that waits for the browser's storage to finish writing the story back.
    engine::StorageFlush storage = engine::StorageFlush::RUNNING;
    hud().set_exit({[&quits] { ++quits; }, true, [&storage] { return storage; }});
    // A marker text: while the flush is running the toast must still read "before", which shows
    // that the display announces nothing yet.
    hud().flash_toast("before");
    click(hud().button("SaveExit"));
    frame();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(hud().toast_label()->text(), "before");
    // The display asks for the flush state again as frames pass, so the change is seen without
    // another click.
    storage = engine::StorageFlush::KEPT;
    frame();
    EXPECT_EQ(hud().toast_label()->text(), "💾 Game saved — you can close the tab");

    // A flush the browser refused is no promise: the player is told the last save holds.
    storage = engine::StorageFlush::RUNNING;
    click(hud().button("SaveExit"));
    storage = engine::StorageFlush::FAILED;
    frame();
    EXPECT_EQ(hud().toast_label()->text(),
              "⚠️ The story could not be saved — your last save is still safe");
    // Still the one quit from the desktop exit. With the page staying open, neither the kept nor
    // the refused flush calls it.
    EXPECT_EQ(quits, 1);
}

TEST_F(HudTest, TheMenuGathersTheDotsAndALockOnAButtonKeepsItOpen) {
    tutorial_seen_but({});
    // The helper has opened the menu, so it is shut again to start from the gathered dot.
    hud().set_menu_open(false);
    state().unseen_storybook = {"mochi"};
    frame();
    EXPECT_FALSE(hud().icon_row()->is_visible());
    EXPECT_TRUE(hud().dot("Menu")->is_visible());
    // Asks for visibility in the tree, because the dot sits in the icon row: it cannot be seen
    // while the row is hidden, whatever its own flag says.
    EXPECT_FALSE(hud().dot("Journal")->is_visible_in_tree());
    click(hud().menu_button());
    frame();
    EXPECT_TRUE(hud().menu_open());
    EXPECT_TRUE(hud().icon_row()->is_visible());
    EXPECT_FALSE(hud().dot("Menu")->is_visible());
    EXPECT_TRUE(hud().dot("Journal")->is_visible_in_tree());
    // The row is open here, so this dot is off for its own reason: there are no unseen items.
    EXPECT_FALSE(hud().dot("Items")->is_visible());
    EXPECT_EQ(hud().menu_button()->theme_type_variation(), "PrimaryButton");
    click(hud().menu_button());
    EXPECT_FALSE(hud().menu_open());

    // The shop's hint names the Shop: the menu opens so the glowing button shows.
    state().tutorial_seen.erase(
        std::find(state().tutorial_seen.begin(), state().tutorial_seen.end(), "shop_restock"));
    // With its step unseen again, the shop's hint comes up at this hour on the next frame and
    // locks the buttons.
    state().current_hour = 13.0;
    frame();
    EXPECT_TRUE(hud().menu_open());
    EXPECT_FALSE(hud().button("Shop")->is_disabled());
    // The lock names only "hud_shop", so the Journal is disabled and keeps its plain colour while
    // the Shop is tinted. Settings and Quests stay usable although the lock does not name them.
    EXPECT_TRUE(hud().button("Journal")->is_disabled());
    EXPECT_NE(hud().button("Shop")->modulate(), engine::Color(1, 1, 1));
    EXPECT_EQ(hud().button("Journal")->modulate(), engine::Color(1, 1, 1));
    EXPECT_FALSE(hud().button("Settings")->is_disabled());
    EXPECT_FALSE(hud().button(HUD::QUESTS_NODE)->is_disabled());
}

TEST_F(HudTest, TheShopHintClosedGivesThePantryBundleOncePerStory) {
    tutorial_seen_but({"shop_restock"});
    state().current_hour = 12.0;
    frame();
    ASSERT_TRUE(hud().hint_bar()->is_visible());
    EXPECT_EQ(hud().hint_text()->text(),
              "Time to stock up! Open the Shop, find the Ingredients tab, and order some oat milk "
              "— deliveries arrive the next morning, so always buy ahead.");
    EXPECT_TRUE(state().tutorial_shop_pending);
    // Read before the hint is closed, so the check counts the gain of 3 and does not depend on how
    // much honey a story starts with.
    const int honey = state().inventory.get("honey");
    click(hud().hint_close());
    EXPECT_EQ(hud().toast_label()->text(),
              "🧺 A pantry bundle arrived — new drinks to tick on the menu board!");
    EXPECT_EQ(state().inventory.get("honey"), honey + 3);
    EXPECT_TRUE(state().has_marker("shop_restock"));
    // The bar fades out over a quarter second, then hides.
    seconds(0.3);
    EXPECT_FALSE(hud().hint_bar()->is_visible());

    // A reload that lost the mark shows the hint again, but the bundle came already.
    hud().flash_toast("other");
    // The id must be in the list here, as erasing the end of a vector is undefined; closing the
    // hint has put it there. The bundle still does not come twice, so its "once" cannot rest on
    // this list.
    state().tutorial_seen.erase(
        std::find(state().tutorial_seen.begin(), state().tutorial_seen.end(), "shop_restock"));
    frame();
    click(hud().hint_close());
    EXPECT_EQ(hud().toast_label()->text(), "other");
    EXPECT_EQ(state().inventory.get("honey"), honey + 3);
}

TEST_F(HudTest, TheFirstOrderHintIsMarkedSilentlyOnceTheJournalCloses) {
    // Stands in the tree under the group "journal", where the display looks when the Journal
    // button is clicked.
    auto* journal = tree_.root()->make_child<FakePanel>("journal", state());
    tutorial_seen_but({"first_order", "first_dish"});
    // The ticket is what makes the hint due: the lock names "hud_recipes" after the next frame,
    // and the menu opens so that the button can be reached.
    hud().add_order_ticket("mochi", latte());
    frame();
    ASSERT_EQ(state().tutorial_lock, std::vector<std::string>{"hud_recipes"});
    EXPECT_TRUE(hud().menu_open());
    click(hud().button("Journal"));
    EXPECT_EQ(journal->opened, 1);
    // Opening the journal ends the lock and lets the bar fade, but the step is not yet marked. The
    // mark waits until the panel gives the screen back, so both halves are checked apart.
    frame();
    EXPECT_TRUE(state().tutorial_lock.empty());
    EXPECT_FALSE(state().has_marker("first_order"));
    seconds(0.3);
    EXPECT_FALSE(hud().hint_bar()->is_visible());
    journal->close();
    frame();
    EXPECT_TRUE(state().has_marker("first_order"));
    // The step "first_dish" is still unseen, yet finishing this one does not bring the bar back.
    EXPECT_FALSE(hud().hint_bar()->is_visible());
}

TEST_F(HudTest, ArrivalCardsFollowTheirGuestsRooms) {
    tutorial_seen_but({});
    DayLoop& day = services_->day_loop();
    day.lounge_guest_arrived.emit("reading_nook", "mochi", 0);
    day.lounge_guest_arrived.emit("moonlit_terrace", "briar", 1);
    frame();
    ArrivalCard* card = hud().arrival_card("mochi");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->room_line()->text(), "📍 Reading nook");
    EXPECT_EQ(card->tooltip_text(), "Go to Reading nook");
    EXPECT_EQ(card->get_index(), 0);
    // A move keeps the card and its place; its tooltip follows the room.
    day.lounge_guest_arrived.emit("moonlit_terrace", "mochi", 2);
    frame();
    // The same pointer as before the move: the card is updated in place and not removed and made
    // again, so it also keeps its index.
    EXPECT_EQ(hud().arrival_card("mochi"), card);
    EXPECT_EQ(card->room_line()->text(), "📍 Moonlit terrace");
    EXPECT_EQ(card->tooltip_text(), "Go to Moonlit terrace");
    EXPECT_EQ(card->get_index(), 0);
    engine::Rect2 r = card->global_rect();
    // The right edge may reach 1266, with half a unit allowed for rounding, and the top may not
    // rise above 84.
    EXPECT_LE(r.end().x, 1280.0f - 14.0f + 0.5f);
    EXPECT_GE(r.position.y, 84.0f);
    day.lounge_guest_left.emit("moonlit_terrace", "mochi");
    frame();
    EXPECT_EQ(hud().arrival_card("mochi"), nullptr);
    EXPECT_NE(hud().arrival_card("briar"), nullptr);
}

TEST_F(HudTest, EditModeClearsTheBarsAndLeavingItClosesTheMenu) {
    tutorial_seen_but({});
    hud().add_order_ticket("mochi", latte());
    frame();
    // Edit mode hides the info line and the rail with their parents, hence the checks in the tree.
    // The toast must stay outside what is hidden, because messages still come while the player
    // decorates.
    state().set_edit_mode(true);
    frame();
    EXPECT_FALSE(hud().info_line()->is_visible_in_tree());
    EXPECT_FALSE(hud().rail()->is_visible_in_tree());
    hud().flash_toast("still here");
    EXPECT_TRUE(hud().toast()->is_visible_in_tree());
    state().set_edit_mode(false);
    frame();
    EXPECT_TRUE(hud().info_line()->is_visible_in_tree());
    // The helper had opened the menu, so this is a real change and not the starting value.
    EXPECT_FALSE(hud().menu_open());
}

TEST_F(HudTest, TheBarsReadTheRoomAndTheWornOutToastComesOnce) {
    tutorial_seen_but({});
    frame();
    // No guests here: the comfort bar shows only its track and centre line.
    EXPECT_EQ(hud().comfort_bar()->fill(), std::nullopt);
    // Spends the whole store at once, which empties the bar and sets the worn-out flag that gives
    // it its colour.
    state().spend_stamina(STAMINA_MAX);
    frame();
    EXPECT_EQ(hud().toast_label()->text(),
              "😪 You're worn out — stand still a moment to catch your breath");
    EXPECT_EQ(hud().stamina_bar()->fill(), (BarFill{0.0, STAMINA_WORN}));
    hud().flash_toast("other");
    // Spending more while already worn out must not tell the player again; the marker text "other"
    // would be overwritten if it did.
    state().spend_stamina(1.0);
    frame();
    EXPECT_EQ(hud().toast_label()->text(), "other");
    EXPECT_EQ(hud().info_line()->text(), "Day 1 · Spring · 10:00");
    EXPECT_EQ(hud().gold_label()->text(), "1000g");
    // With one charge the first heart is full and the second faded but visible. The fourth is
    // hidden because it lies beyond the story's maximum, not because it is spent.
    state().empathy_charges = 1;
    frame();
    EXPECT_EQ(hud().hearts()[0]->modulate(), HEART_FULL);
    EXPECT_EQ(hud().hearts()[1]->modulate(), HEART_EMPTY);
    EXPECT_FALSE(hud().hearts()[3]->is_visible());
}

TEST_F(HudTest, WithoutGuidingNoHintShowsAndNothingIsLocked) {
    // Makes the display on a fresh story, which puts a hint and its lock in place. The two asserts
    // fix that start; without it, the checks at the end would hold even if set_guiding() did
    // nothing.
    hud();
    ASSERT_TRUE(hud().tutorial().on_screen());
    ASSERT_FALSE(state().tutorial_lock.empty());
    hud().set_guiding(false);
    frame();
    seconds(0.3);
    EXPECT_FALSE(hud().tutorial().on_screen());
    EXPECT_TRUE(state().tutorial_lock.empty());
    EXPECT_FALSE(hud().hint_bar()->is_visible());
    // The hint was taken away, not completed, so no step may count as seen.
    EXPECT_TRUE(state().tutorial_seen.empty());
}

}  // namespace
}  // namespace game::test
