/*
 * Plays days by stepping the game one frame at a time; after each step it checks the floor's rules
 * and then does the one thing a player would do at that moment. Figures come from two sources:
 * signals count arrivals and serves into today_ as they happen, and close_day() adds the floor's
 * tally, the gold and the friendships when the first night card shows. That copy, finished_, also
 * marks the day as closed, and the loop runs on until the story's day number has moved past it. A
 * broken rule or a day that runs too long ends the whole run with a text.
 */
#include "game/boot/day_simulation.h"

#include "engine/core/input_event.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/button.h"
#include "game/cafe/floor_invariants.h"
#include "game/cafe/main_room.h"
#include "game/cafe/main_room_floor.h"
#include "game/day/day_loop.h"
#include "game/orders/order_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"
#include "game/ui/arrivals_popup.h"
#include "game/ui/day_summary.h"
#include "game/ui/dialogue_box.h"
#include "game/ui/morning_prep.h"
#include "game/ui/rest_choice.h"

#include <SDL_keycode.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <utility>

namespace game {

namespace {

// A press that sent the avatar nowhere is tried again after this long.
constexpr double PRESS_AGAIN = 2.0;
// A line is read on after this long.
constexpr double READ_ON = 0.5;

nlohmann::json counts(const std::map<std::string, int>& by_guest) {
    // Starts as an object so that an empty map prints as {} and not as null.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [id, n] : by_guest) out[id] = n;
    return out;
}

const char* pending_name(PendingInteraction::Kind kind) {
    using Kind = PendingInteraction::Kind;
    // Has no default case, so that a compiler can warn when a new kind is left out here.
    switch (kind) {
        case Kind::NONE:
            return "none";
        case Kind::OBJECT:
            return "object";
        case Kind::GUEST:
            return "guest";
        case Kind::SENSE:
            return "sense";
        case Kind::DELIVER:
            return "deliver";
        case Kind::CARD:
            return "card";
        case Kind::DISH:
            return "dish";
    }
    return "?";
}

}  // namespace

std::string SimulatedDay::to_json(bool with_wall) const {
    // The library's default object sorts its keys, so the printed order is alphabetical and not
    // the order below.
    nlohmann::json j = nlohmann::json::object();
    j["day"] = day;
    j["arrivals"] = counts(arrivals);
    j["turned_away"] = counts(turned_away);
    j["orders_taken"] = orders_taken;
    j["orders_served"] = orders_served;
    j["reorders"] = reorders;
    j["stars"] = {stars[0], stars[1], stars[2], stars[3]};
    j["gold"] = gold;
    j["tips"] = tips;
    j["impatient_leaves"] = impatient_leaves;
    j["sold_out_penalties"] = sold_out_penalties;
    j["dishes"] = dishes_washed;
    j["relationships"] = counts(relationships);
    j["pilot_teleports"] = pilot_teleports;
    j["simulated_seconds"] = simulated_seconds;
    if (with_wall) j["wall_seconds"] = wall_seconds;
    // Called without an indent, dump() puts no line breaks in, which keeps the day on one line.
    return j.dump();
}

DaySimulation::DaySimulation(Services& services, MainRoom& room, std::function<double(double)> step)
    : services_(services), room_(room), step_(std::move(step)) {
    services_.day_loop().character_arrived.connect(
        this, [this](const std::string& id) { ++today_.arrivals[id]; });
    OrderSystem& orders = services_.order_system();
    orders.order_served.connect(this, [this](const std::string&, int stars) {
        ++today_.orders_served;
        // The clamp keeps the index inside the four counters: a value of 5 counts as 3 stars and
        // -1 as none.
        ++today_.stars[std::clamp(stars, 0, 3)];
    });
}

std::string DaySimulation::run(int days, const std::function<void(const SimulatedDay&)>& report) {
    GameState& state = services_.game_state();
    // With days at zero or below the loop is skipped and the empty success text comes back without
    // a single step.
    for (int played = 0; played < days; ++played) {
        today_ = {};
        today_.day = state.day;
        start_gold_ = state.gold;
        morning_ = Morning::WARM_MACHINE;
        // Long enough ago that the first press of the day does not wait.
        pressed_ago_ = 1e9;
        finished_.reset();
        const auto wall_start = std::chrono::steady_clock::now();
        // The day is over once its summary is confirmed and the next one has begun.
        while (!finished_ || state.day == finished_->day) {
            // The step may advance the game by more or less than FRAME. Simulated time adds up
            // what it answers, while the wait between presses counts FRAME, so two seconds of
            // waiting are about 60 frames whatever the game's speed.
            const double advanced = step_(FRAME);
            ++frame_;
            today_.simulated_seconds += advanced;
            // finished_ is a copy made before the day's last frames, so their time has to be added
            // to it as well.
            if (finished_) finished_->simulated_seconds += advanced;
            pressed_ago_ += FRAME;
            // Checked before drive() acts, so a text describes the floor as the step left it.
            if (std::string broken = frame_faults(); !broken.empty()) return broken;
            drive();
            // The limit is 21600 simulated seconds, about 648000 frames if each advances 1/30 of a
            // second.
            if (today_.simulated_seconds > MAX_DAY_SECONDS) {
                std::ostringstream out;
                out << "frame " << frame_ << ": day " << today_.day << " has not ended after "
                    << MAX_DAY_SECONDS << " simulated seconds (hour " << state.current_hour
                    << ", phase " << services_.day_loop().phase() << ")";
                return out.str();
            }
        }
        finished_->wall_seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
        // The reference is good only during the call: finished_ is cleared when the next day
        // starts, so a receiver that keeps the day must copy it.
        report(*finished_);
    }
    return {};
}

std::string DaySimulation::frame_faults() const {
    const ServiceFloor& floor = room_.service()->floor();
    const std::vector<std::string> broken =
        floor_faults(floor, services_.day_loop().get_active_character_ids());
    // The usual way out, taken before any text is built, since this runs every frame.
    if (broken.empty()) return {};
    const GameState& state = services_.game_state();
    std::ostringstream out;
    out << "frame " << frame_ << ", day " << state.day << ", hour " << state.current_hour
        << ": the floor broke its rules:";
    for (const std::string& line : broken) out << "\n  " << line;
    const OrderRoad& road = floor.road();
    out << "\n  state: " << road.cards.size() << " card(s), " << floor.seats().holders().size()
        << " seated, " << floor.seats().dishes().size() << " dish(es), " << floor.patience().size()
        << " waiting, pending " << pending_name(floor.pending().kind) << " "
        << floor.pending().char_id;
    return out.str();
}

// What a player does at each moment of the day the pilot leaves alone.
void DaySimulation::drive() {
    // Open cards and conversations come before the morning's steps, and each of them returns, so
    // nothing is pressed on the floor while one is up.
    GameState& state = services_.game_state();
    engine::SceneTree& tree = *room_.tree();
    MainRoomFloor& service = *room_.service();
    if (auto* card = tree.first_in_group<ArrivalsPopup>(ArrivalsPopup::GROUP);
        card && card->is_open()) {
        card->close();
        return;
    }
    if (auto* rest = tree.first_in_group<RestChoice>(RestChoice::GROUP); rest && rest->is_open()) {
        // Must come before the button, while the tally and the gold still belong to the day being
        // counted.
        close_day();
        rest->next_button()->pressed.emit();
        return;
    }
    if (auto* summary = tree.first_in_group<DaySummary>(DaySummary::GROUP);
        summary && summary->is_open()) {
        // Covers a day that reaches its summary without the rest card; after a rest card the
        // figures taken then stay.
        if (!finished_) close_day();
        summary->confirm();
        return;
    }
    // A story a friendship set off plays to its end, as a player reads on.
    if (auto* box = tree.first_in_group<DialogueBox>(DialogueBox::GROUP);
        box && box->in_conversation()) {
        // Uses the same timer as the floor presses, so a press just made also delays the first
        // line read.
        if (pressed_ago_ < READ_ON) return;
        pressed_ago_ = 0;
        // Takes turns between the two keys: the first count is 1, which is odd and gives Space,
        // the next is 2 and gives Return.
        const int key = (++read_on_ % 2) ? SDLK_SPACE : SDLK_RETURN;
        // Sends the release right after the press, so the key is not left held.
        for (bool down : {true, false}) {
            engine::InputEvent event = engine::InputEvent::key(key, 0, down);
            tree.dispatch_input(event);
        }
        return;
    }
    auto press = [&](RoomObject object) {
        // An object without a position is not pressed and does not restart the wait.
        if (pressed_ago_ < PRESS_AGAIN || !service.object_position(object)) return;
        pressed_ago_ = 0;
        service.floor().press(*service.object_position(object));
    };
    switch (morning_) {
        case Morning::WARM_MACHINE:
            // A room without the machine counts as done; otherwise the morning would wait for it
            // until the day limit. The stove is treated the same way.
            if (state.coffee_machine_ready || !service.object_position(RoomObject::MACHINE)) {
                morning_ = Morning::WARM_STOVE;
                // Lets the next stage press on the following frame instead of waiting out the last
                // press.
                pressed_ago_ = 1e9;
            } else {
                press(RoomObject::MACHINE);
            }
            return;
        case Morning::WARM_STOVE:
            if (state.stove_ready || !service.object_position(RoomObject::STOVE)) {
                morning_ = Morning::MENU;
                pressed_ago_ = 1e9;
            } else {
                press(RoomObject::STOVE);
            }
            return;
        case Morning::MENU:
            // Opening the board or the café does not change the stage by itself; a later frame
            // sees cafe_open and moves on.
            if (state.cafe_open) {
                morning_ = Morning::SERVICE;
                state.pilot_mode = true;
            } else if (auto* board = tree.first_in_group<MorningPrep>(MorningPrep::GROUP);
                       board && board->is_open()) {
                board->open_cafe();
            } else {
                press(RoomObject::MENU);
            }
            return;
        case Morning::SERVICE:
            // Turns the pilot back on if something switched it off during service.
            if (!state.pilot_mode) state.pilot_mode = true;
            return;
    }
}

// The day's figures as the night begins, before the next day's snapshot clears them.
void DaySimulation::close_day() {
    // Only the first call of a day counts, so the rest card and the summary can both ask.
    if (finished_) return;
    const ServiceFloor& floor = room_.service()->floor();
    const FloorTally& tally = floor.tally();
    SimulatedDay day = today_;
    day.turned_away = tally.turned_away;
    day.orders_taken = tally.orders_taken;
    day.reorders = tally.reorders;
    day.tips = tally.tips;
    day.impatient_leaves = tally.impatient_leaves;
    day.sold_out_penalties = tally.sold_out_penalties;
    day.dishes_washed = tally.dishes_washed;
    day.pilot_teleports = tally.pilot_teleports;
    // The net change over the day, negative when more was spent than earned: 500 at the start and
    // 460 now gives -40.
    day.gold = services_.game_state().gold - start_gold_;
    for (const RelationshipChange& change : room_.service()->day().build_summary().relationships)
        day.relationships[change.name] = change.delta;
    finished_ = std::move(day);
}

}  // namespace game
