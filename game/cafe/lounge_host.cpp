/*
 * Runs a lounge room's guests: it seats them from the day loop's roster, animates arrivals and
 * departures, turns clicks into orders, deliveries, sensing or chat, and lets seated guests
 * wander. Bodies, avatar, glasses and room are reached through `links_`, while this class keeps
 * the bookkeeping by guest id. `rendered_` decides who counts as present; the idle timers,
 * walk-ins and hint keys follow it and are cleared with it. Seats must be set before guests can be
 * seated, and `tick` then drives hints, pending walks and idling.
 */
#include "game/cafe/lounge_host.h"

#include "engine/core/rng.h"
#include "game/day/day_loop.h"
#include "game/guests/behavior.h"
#include "game/guests/character_manager.h"
#include "game/progress/magic_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <algorithm>

namespace game {

LoungeHost::LoungeHost(Services& services, const LoungeLinks& links)
    : services_(services), links_(links) {}

LoungeHost::~LoungeHost() = default;

// --- seats and the roster

void LoungeHost::rebuild_seats(const std::vector<engine::Vec2>& tables,
                               const std::vector<ChairSpot>& chairs) {
    set_seats(SeatBuilder::build_seats(tables, chairs, tuning.seat_sit_offset,
                                       tuning.table_front_offset, tuning.chair_radius));
}

// Idle timers and walk-ins store indexes into `seats_`, so replacing the list means rebuilding the
// guests as well; otherwise an old index could point at a different chair.
void LoungeHost::set_seats(std::vector<SeatDef> seats) {
    seats_ = std::move(seats);
    rerender_roster();
}

// Guests are put straight into their seats without the entrance walk, since they were already in
// the lounge. With no area set, the room is left empty.
void LoungeHost::rerender_roster() {
    clear_customers();
    if (area_id.empty()) return;
    for (const LoungeRosterEntry& entry : services_.day_loop().lounge_roster(area_id))
        seat_customer(entry.char_id, entry.seat_index, false);
}

bool LoungeHost::has_body(const std::string& char_id) const {
    return std::find(rendered_.begin(), rendered_.end(), char_id) != rendered_.end();
}

// Returns whether the guest has a body afterwards. A guest already shown gives true and keeps its
// present seat, even if `seat_index` differs. A seat out of range, an empty record or a body that
// can't be made gives false, and nothing is recorded.
bool LoungeHost::seat_customer(const std::string& char_id, int seat_index, bool animate) {
    if (seat_index < 0 || seat_index >= seat_count()) return false;
    if (has_body(char_id)) return true;
    const Record& data = services_.character_manager().get_character_data(char_id);
    if (data.empty()) return false;
    const SeatDef& seat = seats_[static_cast<size_t>(seat_index)];
    const bool walk_in = animate && entrance.has_value();
    if (!links_.bodies->make_body(char_id, data, walk_in ? *entrance : seat.position)) return false;
    rendered_.push_back(char_id);
    // A guest walking in gets its pose and seat sound later, in `body_arrived`; one placed
    // directly gets both now.
    if (walk_in) {
        walking_in_[char_id] = seat_index;
        links_.bodies->walk_to(char_id, seat.position);
    } else {
        seat_pose(char_id, seat_index);
        play_seat_sound(seat_index);
    }
    if (services_.magic_system().is_sensable(char_id)) links_.bodies->set_glow(char_id, true);
    // The sitting time starts counting now, for a guest still walking in too.
    ambients_[char_id] = {"sit", roll_sit_time(), seat_index};
    return true;
}

// Finishes the entrance walk only. Strolls aren't listed in `walking_in_`, so their arrivals end
// at the first check and are handled by the timers in `step_idle`.
void LoungeHost::body_arrived(const std::string& char_id) {
    const auto walk = walking_in_.find(char_id);
    if (walk == walking_in_.end()) return;
    const int seat_index = walk->second;
    walking_in_.erase(walk);
    if (seat_index >= seat_count() || !has_body(char_id)) return;
    seat_pose(char_id, seat_index);
    play_seat_sound(seat_index);
}

// Indexes `seats_` unchecked; callers must have tested the range first.
void LoungeHost::seat_pose(const std::string& char_id, int seat_index) {
    const SeatDef& seat = seats_[static_cast<size_t>(seat_index)];
    links_.bodies->place(char_id, seat.position);
    links_.bodies->set_facing(char_id, seat.facing);
    // A seat in front of a bare table belongs to no piece: its guest stands.
    links_.bodies->set_sitting(char_id, !seat.item_id.empty());
}

void LoungeHost::play_seat_sound(int seat_index) {
    if (!links_.place->visible()) return;
    const std::string& item = seats_[static_cast<size_t>(seat_index)].item_id;
    if (!item.empty()) links_.place->play_seat_sound(item);
}

double LoungeHost::roll_sit_time() {
    return services_.rng().randf_range(tuning.wander_sit_min, tuning.wander_sit_max);
}

// The body is freed while `rendered_` still lists the guest, because `has_body` reads that list.
// The day loop is told even when there was no body to free.
void LoungeHost::remove_customer(const std::string& char_id) {
    if (has_body(char_id)) links_.bodies->free_body(char_id);
    std::erase(rendered_, char_id);
    ambients_.erase(char_id);
    walking_in_.erase(char_id);
    hint_keys_.erase(char_id);
    if (pending_guest_ == char_id) pending_guest_.clear();
    services_.day_loop().mark_render_gone(char_id);
}

// Unlike `remove_customer`, this doesn't report anyone gone to the day loop: the guests remain in
// the lounge and may be drawn again at once. Orders, tray drinks and glasses are left alone for
// the same reason.
void LoungeHost::clear_customers() {
    for (const std::string& id : rendered_) links_.bodies->free_body(id);
    rendered_.clear();
    ambients_.clear();
    walking_in_.clear();
    hint_keys_.clear();
    pending_guest_.clear();
}

// --- arrivals and leavers

void LoungeHost::guest_arrived(const std::string& char_id, int seat_index) {
    // The order comes before the seating so that `arrival_emote` can already find it, and it is
    // given even if no body gets made.
    if (cocktail_orders) give_drink_order(char_id);
    const bool visible = links_.place->visible();
    if (!seat_customer(char_id, seat_index, visible) || !visible) return;
    arrival_emote(char_id);
}

// The first matching case wins, so complaints about the room hide the order: with `GLASS_TIPLESS`
// glasses standing, a guest who wants a drink shows discomfort instead of 🍸. Comfort is asked
// about last, and an empty glyph shows nothing.
void LoungeHost::arrival_emote(const std::string& char_id) {
    std::string glyph;
    const DrinkOrder* order = order_of(char_id);
    if (area_id == READING_NOOK_AREA && services_.game_state().nook_shelf_messy()) {
        glyph = EMOTE_DISCOMFORT;
    } else if (cocktail_orders && glasses_standing() >= GLASS_TIPLESS) {
        glyph = EMOTE_DISCOMFORT;
    } else if (order && order->state == "wanting") {
        glyph = "🍸";
    } else {
        glyph = services_.behavior().comfort_emote_seated(
            char_id, services_.character_manager().get_comfort(char_id));
    }
    if (!glyph.empty()) links_.bodies->pop_emote(char_id, glyph);
}

// The glass is placed first, while the body's position can still be read. After the order and tray
// are cleared, the guest walks out if the room is visible and has an entrance; otherwise it is
// removed on the spot.
void LoungeHost::guest_left(const std::string& char_id) {
    const bool body = has_body(char_id);
    // Only a guest served during this stay leaves a glass behind.
    if (awaits_glass(char_id)) {
        std::erase(awaiting_glass_, char_id);
        if (body) spawn_glass(links_.bodies->position(char_id) + GLASS_DROP_OFFSET);
    }
    forget_order(char_id);
    drop_tray_drink_of(char_id);
    if (body && links_.place->visible() && entrance) {
        // Dropping the guest from the lists now, with the body still walking, means a return
        // during the walk passes `has_body` and gets seated afresh.
        std::erase(rendered_, char_id);
        ambients_.erase(char_id);
        walking_in_.erase(char_id);
        hint_keys_.erase(char_id);
        if (pending_guest_ == char_id) pending_guest_.clear();
        links_.bodies->set_glow(char_id, false);
        services_.day_loop().mark_leaving(char_id);
        links_.bodies->walk_out(char_id, *entrance);
        // The callback runs after this call has returned, when the `char_id` reference may no
        // longer be valid, so it captures a copy.
        const std::string id = char_id;
        links_.place->after(WALK_OUT_SECONDS, [this, id] {
            links_.bodies->free_gone(id);
            services_.day_loop().mark_render_gone(id);
        });
        return;
    }
    remove_customer(char_id);
}

void LoungeHost::aura_changed(const std::string& char_id, bool full) {
    if (has_body(char_id)) links_.bodies->set_glow(char_id, full);
}

void LoungeHost::comfort_changed(const std::string& char_id, double now, double before) {
    if (!has_body(char_id)) return;
    const std::string glyph = services_.behavior().comfort_emote(char_id, now, before);
    if (!glyph.empty()) links_.bodies->pop_emote(char_id, glyph);
}

// --- clicks and the walk to a guest

std::string LoungeHost::guest_at(engine::Vec2 point) const {
    std::string best;
    // Starting at the click radius makes it both limit and first record. With two guests in reach
    // at distances 20 and 12, the second wins; on a tie the one rendered earlier stays. A guest
    // exactly on the radius is missed, and no hit gives an empty id.
    float nearest = CLICK_RADIUS;
    for (const std::string& id : rendered_) {
        const float d = (links_.bodies->position(id) - point).length();
        if (d < nearest) {
            nearest = d;
            best = id;
        }
    }
    return best;
}

// Only notes the target and sends the avatar off; `check_pending_guest` acts once it is close
// enough. A later click on another guest replaces the target.
void LoungeHost::begin_interaction(const std::string& char_id) {
    if (!avatar_here() || !has_body(char_id)) return;
    pending_guest_ = char_id;
    links_.avatar->move_to(links_.bodies->position(char_id));
}

void LoungeHost::check_pending_guest() {
    if (pending_guest_.empty()) return;
    if (!has_body(pending_guest_)) {
        pending_guest_.clear();
        return;
    }
    if (!avatar_here()) return;
    const engine::Vec2 body = links_.bodies->position(pending_guest_);
    if ((links_.avatar->position() - body).length() >= INTERACT_RADIUS) {
        // A guest that strolled off since is walked to again once the avatar stops short.
        if (!links_.avatar->walking()) links_.avatar->move_to(body);
        return;
    }
    // Copied because `pending_guest_` is cleared before the action, which still needs the id.
    const std::string id = pending_guest_;
    pending_guest_.clear();
    links_.avatar->stop();
    act_on_guest(id);
}

// One press does one thing, in this order: hand over a drink from the tray, take a waiting order,
// begin sensing, chat. Taking the order changes its state to "taken", so the next press passes on
// to sensing or chat until a drink for this guest is on the tray.
void LoungeHost::act_on_guest(const std::string& char_id) {
    const auto drink = std::find_if(tray_.begin(), tray_.end(),
                                    [&](const TrayDrink& d) { return d.char_id == char_id; });
    if (drink != tray_.end()) {
        complete_delivery(char_id);
        return;
    }
    if (DrinkOrder* order = find_order(char_id);
        cocktail_orders && order && order->state == "wanting") {
        order->state = "taken";
        links_.bodies->say(char_id, BoardText("A %s, please!").with(order->drink_name));
        links_.place->play_sound("ui_click", 1.0);
        return;
    }
    MagicSystem& magic = services_.magic_system();
    // A sensable guest whose correct action is `SENSE_SERVE` isn't sensed by a press; it falls
    // through to chat.
    if (magic.is_sensable(char_id) && magic.sense_def(char_id).correct_action != SENSE_SERVE) {
        magic.begin_sense(char_id);
        return;
    }
    links_.bodies->chat(char_id);
}

// --- the frame

void LoungeHost::tick(double dt) {
    // Glasses that no longer exist are dropped first, so the steps below work from an up-to-date
    // list.
    std::erase_if(glasses_, [&](int glass) { return !links_.glasses->glass_exists(glass); });
    refresh_hints();
    check_pending_guest();
    check_pending_glass();
    const GameState& state = services_.game_state();
    // Hints and pending walks go on during an interaction, edit or photo mode; idling and the
    // pilot pause, and the idle timers keep their remaining time.
    if (state.interaction_active || state.edit_mode() || state.photo_mode()) return;
    step_idle(dt);
    step_pilot(dt);
}

// Moves each guest round the cycle sit, stroll, return, sit. Phases end by timer and not by
// arrival, so `wander_leg_time` has to cover a walk. A timer at 0.1 with a `dt` of 0.25 drops to
// -0.15 and changes phase; the overshoot isn't carried into the next one.
void LoungeHost::step_idle(double dt) {
    // Iterates over a copy, so a change to `rendered_` during the loop can't invalidate it.
    for (const std::string& id : std::vector<std::string>(rendered_)) {
        auto it = ambients_.find(id);
        // The guest the avatar is heading for has its timer held, so it starts no new leg while
        // being approached.
        if (it == ambients_.end() || id == pending_guest_) continue;
        LoungeAmbient& idle = it->second;
        idle.timer -= dt;
        if (idle.timer > 0.0) continue;
        const bool seat_ok = idle.seat_index >= 0 && idle.seat_index < seat_count();
        if (idle.phase == "sit") {
            links_.bodies->set_sitting(id, false);
            links_.bodies->walk_to(id, random_floor_point());
            idle = {"stroll", tuning.wander_leg_time, idle.seat_index};
        } else if (idle.phase == "stroll") {
            if (seat_ok)
                links_.bodies->walk_to(id, seats_[static_cast<size_t>(idle.seat_index)].position);
            idle = {"return", tuning.wander_leg_time, idle.seat_index};
        } else {
            // Without a valid seat the pose is skipped, but the phase still advances.
            if (seat_ok) {
                const SeatDef& seat = seats_[static_cast<size_t>(idle.seat_index)];
                links_.bodies->set_facing(id, seat.facing);
                links_.bodies->set_sitting(id, !seat.item_id.empty());
                play_seat_sound(idle.seat_index);
            }
            idle = {"sit", roll_sit_time(), idle.seat_index};
        }
    }
}

engine::Vec2 LoungeHost::random_floor_point() {
    const engine::Vec2 centre = links_.place->floor_center();
    if (!avatar_here()) return centre;
    // Halving the half extents keeps the point in the middle of the floor: with a centre x of 400
    // and a half extent of 200, x is drawn from 300 to 500. The walkable lookup may then shift it.
    const engine::Vec2 half = links_.place->floor_half_extents() * 0.5f;
    engine::Rng& rng = services_.rng();
    const engine::Vec2 point{
        static_cast<float>(rng.randf_range(centre.x - half.x, centre.x + half.x)),
        static_cast<float>(rng.randf_range(centre.y - half.y, centre.y + half.y))};
    return links_.place->closest_walkable(point);
}

// "wanting" and "taken" share a glyph, which `refresh_hints` has to work around. Other keys, the
// empty one included, give an empty hint.
HintSpec drink_hint(const std::string& key) {
    if (key == "wanting") return {"🍸", "b-heart", true};
    if (key == "taken") return {"🍸", "b-coin", false};
    if (key == "deliver") return {"🛎", "b-alert", true};
    return {};
}

void LoungeHost::refresh_hints() {
    if (!cocktail_orders) return;
    for (const std::string& id : rendered_) {
        std::string key;
        if (std::any_of(tray_.begin(), tray_.end(),
                        [&](const TrayDrink& d) { return d.char_id == id; })) {
            // A drink on the tray outranks the state of the order.
            key = "deliver";
        } else if (const DrinkOrder* order = order_of(id)) {
            key = order->state;
        }
        auto shown = hint_keys_.find(id);
        const HintSpec now = drink_hint(key);
        // A guest first seen with nothing to show just has its key stored, with no call to the
        // bubble.
        if (shown == hint_keys_.end() && now.empty()) {
            hint_keys_[id] = key;
            continue;
        }
        if (shown != hint_keys_.end() && shown->second == key) continue;
        // The bubble takes a new look only with a new glyph.
        if (shown != hint_keys_.end() && drink_hint(shown->second).glyph == now.glyph &&
            !now.empty())
            links_.bodies->show_hint(id, {});
        // Reached only when the key changed. From "wanting" to "taken" an empty hint went out just
        // before, as both show 🍸; from "taken" to "deliver" the 🛎 follows directly. When the order
        // is gone, `now` is itself empty.
        links_.bodies->show_hint(id, now);
        hint_keys_[id] = key;
    }
}

void LoungeHost::toast(const BoardText& text) {
    links_.place->flash_toast(text);
}

}  // namespace game
