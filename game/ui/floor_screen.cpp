/*
 * Links the room's floor and day to the panels on screen. Calls that open or close a panel look it
 * up by group, so no panel is held between calls except the dialogue box last listened to.
 * Requests go out to the cards and boxes; answers come back through the signals connected in
 * ready() and dialogue_box(), which ask the room for its floor when the signal fires and drop the
 * answer if there is none.
 */
#include "game/ui/floor_screen.h"

#include "engine/core/scene_tree.h"
#include "game/cafe/main_room.h"
#include "game/cafe/main_room_floor.h"
#include "game/ui/arrivals_popup.h"
#include "game/ui/chat_bubble.h"
#include "game/ui/customer_chat.h"
#include "game/ui/day_summary.h"
#include "game/ui/dialogue_box.h"
#include "game/ui/emote.h"
#include "game/ui/morning_prep.h"
#include "game/ui/rest_choice.h"

namespace game {

FloorScreen::FloorScreen(MainRoom& room) : Node("FloorScreen"), room_(room) {}

// The cards' answers go to the day of the room they were opened for.
void FloorScreen::ready() {
    // Both cards must be in their groups by now: their answers are connected here alone, while the
    // open calls look the card up afresh and work with one added later.
    if (auto* rest = tree()->first_in_group<RestChoice>(RestChoice::GROUP)) {
        rest->shop_chosen.connect(this, [this] {
            if (MainRoomFloor* floor = room_.service()) floor->day().shop_for_tomorrow();
        });
        rest->next_day_chosen.connect(this, [this] {
            if (MainRoomFloor* floor = room_.service()) floor->day().go_to_next_day();
        });
    }
    if (auto* summary = tree()->first_in_group<DaySummary>(DaySummary::GROUP))
        summary->confirmed.connect(this, [this] {
            if (MainRoomFloor* floor = room_.service()) floor->day().summary_confirmed();
        });
}

bool FloorScreen::open_arrivals(const std::vector<ArrivalEntry>& arrivals,
                                const std::string& forecast) {
    auto* card = tree() ? tree()->first_in_group<ArrivalsPopup>(ArrivalsPopup::GROUP) : nullptr;
    if (!card) return false;
    card->open(arrivals, forecast);
    return true;
}

bool FloorScreen::open_menu_board(const std::vector<ArrivalEntry>& arrivals) {
    auto* board = tree() ? tree()->first_in_group<MorningPrep>(MorningPrep::GROUP) : nullptr;
    if (!board) return false;
    board->open(arrivals);
    return true;
}

void FloorScreen::show_rest_choice(const BoardText& kicker, const BoardText& title,
                                   const BoardText& line) {
    // With no card there is nobody to emit next_day_chosen, so the day is moved on directly with
    // the same call that signal would lead to.
    if (auto* card = tree() ? tree()->first_in_group<RestChoice>(RestChoice::GROUP) : nullptr)
        card->open(kicker, title, line);
    else if (MainRoomFloor* floor = room_.service())
        floor->day().go_to_next_day();
}

void FloorScreen::hide_rest_choice() {
    if (auto* card = tree() ? tree()->first_in_group<RestChoice>(RestChoice::GROUP) : nullptr)
        card->close();
}

bool FloorScreen::open_summary(const DaySummaryData& summary) {
    auto* card = tree() ? tree()->first_in_group<DaySummary>(DaySummary::GROUP) : nullptr;
    // No card, no `confirmed` signal: false lets the caller know that summary_confirmed() won't
    // come from here.
    if (!card) return false;
    card->open(summary);
    return true;
}

void FloorScreen::say(engine::Node2D& body, std::string_view line, std::string_view voice_id) {
    ChatBubble::say(&body, line, voice_id);
}

void FloorScreen::pop_emote(engine::Node2D& body, std::string_view emote) {
    Emote::pop(&body, emote);
}

DialogueBox* FloorScreen::dialogue_box() {
    auto* box = tree() ? tree()->first_in_group<DialogueBox>(DialogueBox::GROUP) : nullptr;
    // Repeated calls with the same box keep the one connection. A changed address means another
    // box, and a connection that has ended is renewed even when the address is the same.
    if (box && (box != heard_ || !finished_.connected())) {
        heard_ = box;
        finished_ = box->dialogue_finished.connect([this](const std::string& id) {
            if (MainRoomFloor* floor = room_.service()) floor->floor().dialogue_finished(id);
        });
    }
    return box;
}

bool FloorScreen::play_visit(const std::string& id, const std::string& moment) {
    // Fetching the box through dialogue_box() first makes sure that the finish of this visit is
    // heard.
    DialogueBox* box = dialogue_box();
    return box && box->play_visit(id, moment);
}

std::string FloorScreen::pick_line(const std::string& id, const std::string& moment) {
    DialogueBox* box = dialogue_box();
    return box ? box->pick_line(id, moment) : std::string();
}

void FloorScreen::chat(const std::string& id) {
    if (MainRoomFloor* floor = room_.service()) open_chat(id, floor->body(id));
}

void FloorScreen::chat(const std::string& id, CharacterBase& body) {
    open_chat(id, &body);
}

void FloorScreen::open_chat(const std::string& id, CharacterBase* body) {
    auto* menu = tree() ? tree()->first_in_group<CustomerChat>(CustomerChat::GROUP) : nullptr;
    if (menu) menu->chat(id, *tree(), body);
}

}  // namespace game
