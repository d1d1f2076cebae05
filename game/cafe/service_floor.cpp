/*
 * Wires the service floor to the game's systems and drives its frame. The constructor connects
 * signals from the day loop, orders, magic, relationships and guests to the floor's handlers or
 * straight to toasts and glows. After that, tick advances the timed waits, runs patience, the
 * pending interaction and the pilot in that order when the room is free, and finishes with the
 * queued end-of-frame steps. The small queries below add carry bonuses to the tuning values and
 * look up guests by id.
 */
#include "game/cafe/service_floor.h"

#include "game/day/day_loop.h"
#include "game/guests/behavior.h"
#include "game/guests/character_manager.h"
#include "game/orders/order_system.h"
#include "game/progress/magic_system.h"
#include "game/progress/relationship_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// Not constexpr: the web build's standard library has no constexpr std::string.
const std::array<std::pair<const char*, HintSpec>, 11> HINTS = {{
    {"take_order", {"📝", "b-heart", true}},
    {"chat", {"💬", "b-heart", false}},
    {"heat", {"🔥", "b-alert", true}},
    {"prepare_drink", {"☕", "b-coin", false}},
    {"prepare_food", {"🍳", "b-coin", false}},
    {"collect_dish", {"🍽", "b-alert", true}},
    {"collect_order", {"🛎", "b-alert", true}},
    {"open_cafe", {"🔔", "b-heart", true}},
    {"wash", {"🧽", "b-alert", true}},
    {"restock", {"🛒", "b-alert", true}},
    {"new_menu_item", {"✨", "b-heart", true}},
}};

}  // namespace

HintSpec floor_hint(const std::string& key) {
    // A linear search by text. The array's stated size must equal its number of rows, because a
    // spare slot would hold a null name, which cannot be compared with a string.
    for (const auto& [name, spec] : HINTS)
        if (key == name) return spec;
    return {};
}

// The links are copied, but the services are kept by reference and must outlive the floor.
ServiceFloor::ServiceFloor(Services& services, const FloorLinks& links)
    : services_(services), links_(links) {
    DayLoop& day = services_.day_loop();
    day.character_arrived.connect(this, [this](const std::string& id) { character_arrived(id); });
    day.character_left.connect(this, [this](const std::string& id) { character_left(id); });
    OrderSystem& orders = services_.order_system();
    orders.order_prepared.connect(
        this, [this](const std::string& id, const std::string&) { order_prepared(id); });
    orders.order_abandoned.connect(this, [this](const std::string& id, const GuestOrder& order) {
        order_abandoned(id, order);
    });
    orders.order_given_up.connect(this, [this](const std::string& id, const GuestOrder& order) {
        order_given_up(id, order);
    });
    orders.order_served.connect(
        this, [this](const std::string& id, int stars) { order_served(id, stars); });
    MagicSystem& magic = services_.magic_system();
    magic.serve_resonance_requested.connect(
        this,
        [this](const std::string& id, const std::string& item) { golden_requested(id, item); });
    magic.aura_full.connect(this, [this](const std::string& id) {
        // The glow belongs to a body, so the signal is ignored for a guest who has none in the
        // room.
        if (body_present(id)) links_.bodies->set_glow(id, true);
    });
    magic.aura_lost.connect(this, [this](const std::string& id) {
        if (body_present(id)) links_.bodies->set_glow(id, false);
    });
    magic.resonance_resolved.connect(this, [this](const std::string& id, bool correct) {
        toast(correct ? BoardText("💞 You understood %s").with(name_of(id))
                      : BoardText("The moment slips away…"));
    });
    RelationshipSystem& relationships = services_.relationship_system();
    relationships.conversation_gift_received.connect(
        this, [this](const std::string& id, const std::string& item) {
            toast(BoardText("🎁 %s gave you %s")
                      .with(name_of(id))
                      .with(services_.game_state().get_item_display_name(item)));
        });
    relationships.request_progressed.connect(
        this, [this](const std::string& id, int, int done, int required) {
            // A count of zero or less is announced as a broken streak, anything above as progress:
            // 2 done of 3 required reads "2/3".
            if (done <= 0)
                toast(BoardText("📋 %s's request — streak broken").with(name_of(id)));
            else
                toast(BoardText("📋 %s's request — %d/%d")
                          .with(name_of(id))
                          .with(std::to_string(done))
                          .with(std::to_string(required)));
        });
    services_.character_manager().comfort_changed.connect(
        this, [this](const std::string& id, double now, double before) {
            comfort_changed(id, now, before);
        });
}

ServiceFloor::~ServiceFloor() = default;

void ServiceFloor::tick(double dt, double time_scale) {
    // Waits get the full dt, even while the room is hidden or held; only the frame work below is
    // capped.
    waits_.advance(dt);
    const GameState& state = services_.game_state();
    const bool held = state.edit_mode() || state.photo_mode() || state.interaction_active;
    // The cap limits how much one long frame can simulate, and grows with fast time: a dt of 1.0
    // counts as 0.25 at scale 1 and 0.75 at scale 3. A scale below 1 does not shrink the cap.
    if (links_.place->visible() && !held)
        frame_work(std::min(dt, MAX_FRAME_SIM * std::max(time_scale, 1.0)));
    std::vector<std::function<void()>> due;
    // Swapped out before running, so a step may queue another without disturbing this loop; the
    // new one runs on the next tick. These steps run even when the frame work was skipped.
    due.swap(end_of_frame_);
    for (const auto& step : due) step();
}

void ServiceFloor::frame_work(double dt) {
    // Patience goes first, so the pending interaction and the pilot act on this frame's state of
    // the guests.
    tick_patience(dt);
    tick_pending();
    tick_pilot(dt);
}

void ServiceFloor::toast(const BoardText& text) {
    // Without a display the message is dropped, so callers need not check.
    if (links_.display) links_.display->flash_toast(text);
}

std::string ServiceFloor::name_of(const std::string& id) const {
    return record_text(services_.character_manager().get_character_data(id), "name", id);
}

int ServiceFloor::pending_reorders(const std::string& id) const {
    // Uses find so that asking about an unknown guest adds no entry; such a guest counts as zero.
    const auto it = reorders_.find(id);
    return it == reorders_.end() ? 0 : it->second;
}

engine::Vec2 ServiceFloor::card_position(size_t slot) const {
    // Slots run to the right from the base: with the default spacing of 22, slot 3 lies 66 units
    // along.
    return links_.place->counter_card_base() +
           engine::Vec2{static_cast<float>(slot) * tuning.counter_card_spacing, 0.0f};
}

int ServiceFloor::order_cap() const {
    // The bonus is read on each call, so a change in it takes effect at once: a base of 1 and a
    // bonus of 2 allow 3 open orders.
    return tuning.max_open_orders + services_.game_state().carry_bonus("carry_orders");
}

int ServiceFloor::dish_cap() const {
    return tuning.max_carried_dishes + services_.game_state().carry_bonus("carry_dishes");
}

bool ServiceFloor::body_present(const std::string& id) const {
    return links_.bodies->has_body(id);
}

bool ServiceFloor::tutorial_allows(const char* tag) const {
    return services_.game_state().tutorial_allows(tag);
}

}  // namespace game
