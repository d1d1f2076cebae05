/*
 * Runs a side room: it creates the guest host and optional weather, sorts presses between door,
 * glasses and guests, and answers automation queries. The host exists only after dress_room, so
 * the other methods test host_ and attach_screen keeps its pointers for later. Leaving takes two
 * stages: a press on the door stores pending_exit_ and starts the walk, then process() notices the
 * arrival and leaves. Edit mode holds back both that check and the feedback countdown.
 */
#include "game/cafe/side_room.h"

#include "engine/core/canvas_layer.h"
#include "engine/core/scene_tree.h"
#include "engine/render/label_2d.h"
#include "game/cafe/customer_host.h"
#include "game/day/day_loop.h"
#include "game/state/game_state.h"
#include "game/state/services.h"
#include "game/world/player.h"
#include "game/world/weather_overlay.h"

#include <sstream>

namespace game {

void SideRoom::dress_room() {
    auto made = std::make_unique<CustomerHost>(*this, *services(), visuals());
    made->rules().area_id = customer_area_id();
    made->rules().cocktail_orders = serves_cocktails();
    // No floor is baked yet: the door's own approach until the first bake clamps it.
    made->rules().entrance = CafeRoom::door_approach();
    made->attach_screen(voices_, chat_);
    // The rules and screen are set before add_child takes ownership, so the host joins the layer
    // already configured. host_ is only a borrowed pointer from here on.
    host_ = static_cast<CustomerHost*>(objects()->add_child(std::move(made)));
    if (shows_weather()) make_weather();
}

void SideRoom::make_weather() {
    weather_layer_ = make_child<engine::CanvasLayer>(WEATHER_LAYER_NODE);
    weather_layer_->set_layer(WEATHER_LAYER);
    weather_ = weather_layer_->make_child<WeatherOverlay>("WeatherOverlay");
    // Copies the current visibility at creation; later changes arrive through visibility_turned.
    weather_->set_visible(is_visible());
}

void SideRoom::attach_screen(GuestVoices* voices, GuestChat* chat) {
    voices_ = voices;
    chat_ = chat;
    if (host_) host_->attach_screen(voices, chat);
}

void SideRoom::seats_rebuilt(const std::vector<SeatDef>& seats) {
    if (host_) host_->rules().set_seats(seats);
}

// Replaces the provisional entrance given in dress_room, and does so again after each bake.
void SideRoom::navigation_baked() {
    if (host_) host_->rules().entrance = door_approach();
}

// The host is told last, so when the room is shown it meets the rebuilt room. before_shown has to
// run ahead of rebuild() for its changes to be part of it.
void SideRoom::visibility_turned(bool visible) {
    if (weather_) weather_->set_visible(visible);
    if (visible) {
        before_shown();
        rebuild();
    }
    if (host_) host_->rules().visibility_turned(visible);
}

// Null when the avatar is missing or is not a Player; callers check for both at once.
Player* SideRoom::player() const {
    return dynamic_cast<Player*>(avatar());
}

void SideRoom::unhandled_input(const engine::InputEvent& event) {
    // A press consumed by editing or a prop ends here and leaves a pending exit in force.
    if (edit_unhandled_input(event) || props_take_press(event)) return;
    const std::optional<engine::Vec2> at = ordinary_press(event);
    if (!at) return;
    Player* walker = player();
    if (piece_under_press(event)) {
        tree()->set_input_as_handled();
        const std::optional<engine::Vec2> target = door_approach();
        // Without a walker or an approach point no arrival could ever be noticed, so the room is
        // left at once.
        if (!walker || !target) {
            leave_for_main_room();
            return;
        }
        pending_exit_ = target;
        walker->move_to(*target);
        return;
    }
    // Any other ordinary press cancels the walk out, even one that hits nothing.
    pending_exit_.reset();
    if (!host_) return;
    LoungeHost& rules = host_->rules();
    const engine::Vec2 local = host_->characters()->to_local(*at);
    // A glass wins over a guest at the same point. If neither is hit, the event is not marked as
    // handled here.
    if (const std::optional<int> glass = rules.glass_at(local)) {
        tree()->set_input_as_handled();
        rules.begin_glass_pickup(*glass);
    } else if (const std::string guest = rules.guest_at(local); !guest.empty()) {
        tree()->set_input_as_handled();
        rules.begin_interaction(guest);
    }
}

// The comparison is strict: at a radius of 28, a distance of 27.9 has arrived and 28.0 has not.
bool SideRoom::exit_reached(const Player& avatar, engine::Vec2 target) const {
    return avatar.global_position().distance_to(target) < ARRIVE_RADIUS;
}

void SideRoom::show_feedback(const std::string& text) {
    auto* line = get_node_as<engine::Label2D>(FEEDBACK_NODE);
    if (!line) return;
    line->set_text(text);
    // A new text restarts the full time, even if an older one was still showing.
    feedback_left_ = FEEDBACK_SECONDS;
}

std::string SideRoom::feedback() const {
    const auto* line = get_node_as<engine::Label2D>(FEEDBACK_NODE);
    return line ? line->text() : std::string();
}

// The text is cleared once, on the tick that brings the time to zero or below: from 2.5 with steps
// of 0.5, that is the fifth. After that the first test returns early.
void SideRoom::count_down_feedback(double dt) {
    if (feedback_left_ <= 0.0 || !services() || services()->game_state().edit_mode()) return;
    feedback_left_ -= dt;
    if (feedback_left_ > 0.0) return;
    if (auto* line = get_node_as<engine::Label2D>(FEEDBACK_NODE)) line->set_text("");
}

void SideRoom::process(double dt) {
    CafeRoom::process(dt);
    count_down_feedback(dt);
    if (!pending_exit_ || !services() || services()->game_state().edit_mode()) return;
    Player* walker = player();
    if (!walker) {
        pending_exit_.reset();
        return;
    }
    if (!exit_reached(*walker, *pending_exit_)) return;
    // The exit is cleared and the walker stopped before leaving, so no old target remains to
    // trigger a second departure.
    pending_exit_.reset();
    walker->stop();
    leave_for_main_room();
}

bool SideRoom::automation_call(std::string_view action, std::string_view argument) {
    if (action != "seat" || !services()) return CafeRoom::automation_call(action, argument);
    return services()->day_loop().seat_named(std::string(argument), customer_area_id());
}

// Feedback is answered even without a host; other names then go to the base class. The prefixes
// are cut by length, so "order:mia" looks up "mia". An unknown guest gives an empty string, not an
// absent value.
std::optional<std::string> SideRoom::automation_property(std::string_view name) const {
    if (name == "feedback") return feedback();
    if (!host_) return CafeRoom::automation_property(name);
    const LoungeHost& rules = host_->rules();
    if (name == "guests") {
        std::string ids;
        for (const std::string& id : rules.rendered()) ids += (ids.empty() ? "" : ",") + id;
        return ids;
    }
    if (name == "glasses") return std::to_string(rules.glasses_standing());
    if (name == "carried_glasses") return std::to_string(rules.carried_glasses());
    if (name == "tray") return std::to_string(rules.tray().size());
    if (name == "pending") return rules.pending_guest();
    if (name == "messy") return rules.messy() ? "true" : "false";
    if (name.starts_with("order:")) {
        const DrinkOrder* order = rules.order_of(std::string(name.substr(6)));
        return order ? order->cocktail + " " + order->state : std::string();
    }
    if (name.starts_with("hint:")) {
        const auto& keys = rules.hint_keys();
        const auto it = keys.find(std::string(name.substr(5)));
        return it == keys.end() ? std::string() : it->second;
    }
    return CafeRoom::automation_property(name);
}

}  // namespace game
