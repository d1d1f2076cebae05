// The guest side of the floor: arrivals, seating, patience, lingering and strolls,
// dishes and the sink, shy observers, and the walk out.

#include "game/cafe/service_floor.h"

#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "game/day/day_loop.h"
#include "game/decor/decoration_system.h"
#include "game/guests/behavior.h"
#include "game/guests/character_manager.h"
#include "game/progress/relationship_system.h"
#include "game/progress/skill_system.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <algorithm>

namespace game {
namespace {

constexpr engine::Vec2 CORNER_DECOR_OFFSET{0.0f, 28.0f};

// Points come back in the order the room lists its pieces, not the order of the guest's liked
// list, so front() is the first liked piece placed. An item placed twice gives two points.
std::vector<engine::Vec2> liked_decor(const DecorationSystem& decor, const Record& guest) {
    const std::vector<std::string> liked = record_texts(guest, "appearance_boost_items");
    std::vector<engine::Vec2> points;
    if (liked.empty()) return points;
    for (const PlacedDecor& piece : decor.get_placed_in("main_room"))
        if (std::find(liked.begin(), liked.end(), piece.item_id) != liked.end())
            points.push_back(piece.position());
    return points;
}

}  // namespace

// A shy observer branches off before any seat lookup, so it takes no seat and is not turned away
// by a full house. Other guests either leave here or get a body, a held seat and a walk to it.
void ServiceFloor::character_arrived(const std::string& id) {
    CharacterManager& guests = services_.character_manager();
    if (guests.is_shy_observer(id)) {
        observer_arrived(id);
        return;
    }
    const std::vector<HeldSeat> free = seats_.free_seats();
    // A guest turned away is counted and despawned before a body is made for it.
    if (free.empty()) {
        ++tally_.turned_away[id];
        services_.day_loop().despawn_character(id);
        return;
    }
    SeatPickContext context;
    for (const auto& [other, seat] : seats_.holders()) context.seated[other] = seat.def.position;
    context.fav_decor = liked_decor(services_.decoration_system(), guests.get_character_data(id));
    context.entrance = links_.place->entrance();
    std::vector<engine::Vec2> points;
    // Points are built in the same order as the free seats, so the index pick_seat returns is
    // valid for both lists.
    for (const HeldSeat& seat : free) points.push_back(seat.def.position);
    const std::optional<size_t> pick = services_.behavior().pick_seat(id, points, context);
    // No pick, or an index past the end, falls back to the first free seat: with three free, a
    // pick of 2 takes the last, while 3 or no pick takes index 0. The empty check above guarantees
    // that index 0 exists.
    const HeldSeat& seat = free[pick && *pick < free.size() ? *pick : 0];
    links_.bodies->make_body(id, links_.place->entrance());
    // The seat is held from the start of the walk, not from sitting down. The walking_in_ mark
    // tells body_arrived that the end of this walk is the entrance, not a later stroll.
    seats_.hold(id, seat);
    walking_in_.insert(id);
    links_.bodies->walk_to(id, seat.def.position);
    const Record& record = guests.get_character_data(id);
    engine::log_info(
        "", "[Café] " + name_of(id) + " the " + record_text(record, "species", "?") + " entered");
}

void ServiceFloor::observer_arrived(const std::string& id) {
    links_.bodies->make_body(id, links_.place->entrance());
    observing_[id] = "watching";
    walking_in_.insert(id);
    links_.bodies->walk_to(id, observer_corner(id));
    // The stay is counted from the arrival at the door, so the walk to the corner uses up part of
    // it.
    const double stay =
        services_.rng().randf_range(tuning.observer_stay_min, tuning.observer_stay_max);
    waits_.after(stay, [this, id] {
        // By the time this fires the observer may have been noticed or have left. Once
        // observe_interact has set the state to "done", its own shorter wait handles the
        // departure, so this one does nothing.
        const auto it = observing_.find(id);
        if (it != observing_.end() && it->second == "watching" && body_present(id))
            services_.day_loop().despawn_character(id);
    });
    const Record& record = services_.character_manager().get_character_data(id);
    engine::log_info("", "[Café] " + name_of(id) + " the " + record_text(record, "species", "?") +
                             " slipped in to watch from the corner");
}

engine::Vec2 ServiceFloor::observer_corner(const std::string& id) const {
    const FloorPlace& place = *links_.place;
    const std::vector<engine::Vec2> liked = liked_decor(
        services_.decoration_system(), services_.character_manager().get_character_data(id));
    engine::Vec2 point;
    if (!liked.empty()) {
        point = liked.front() + CORNER_DECOR_OFFSET;
    } else {
        const engine::Vec2 half = place.floor_half_extents();
        // With no liked decoration the spot is left of centre: half extents of 200 by 100 give an
        // offset of (-160, 15).
        point = place.floor_center() + engine::Vec2{-0.8f * half.x, 0.15f * half.y};
    }
    // The offset can push the point off the floor or onto furniture, so it is clamped to the floor
    // first and then moved to a walkable place.
    return place.closest_walkable(place.clamp_to_floor(point));
}

void ServiceFloor::body_arrived(const std::string& id) {
    // The erase makes this a one-time event per entrance. Strolls started by wander don't set the
    // mark, so their arrivals stop here and don't seat the guest again.
    if (!walking_in_.erase(id)) return;
    if (is_observer(id)) {
        links_.bodies->set_sitting(id, true);
        return;
    }
    seated(id);
}

void ServiceFloor::seated(const std::string& id) {
    if (served_.contains(id)) return;
    FloorBodies& bodies = *links_.bodies;
    // Three cases: a seat with an item turns and sits the guest, a seat without one just turns it,
    // and a guest holding no seat sits where it is.
    if (const HeldSeat* seat = seats_.held_by(id)) {
        bodies.set_facing(id, seat->def.facing);
        if (!seat->def.item_id.empty()) {
            bodies.set_sitting(id, true);
            if (links_.place->visible()) links_.place->play_seat_sound(seat->def.item_id);
        }
    } else {
        bodies.set_sitting(id, true);
    }
    // An entry already exists when the order was taken before the guest sat down. It is kept, so
    // sitting neither refills the patience nor puts the phase back to "pre".
    if (!patience_.contains(id)) {
        const double full = body_present(id) ? bodies.patience(id) : FALLBACK_PATIENCE;
        patience_[id] = {full, full, "pre"};
        if (links_.overlays) links_.overlays->set_patience_bar(id, 1.0);
    }
    GameState& state = services_.game_state();
    state.patience_started = true;
    const std::string emote = services_.behavior().comfort_emote_seated(
        id, services_.character_manager().get_comfort(id));
    if (!emote.empty() && links_.overlays) links_.overlays->pop_emote(id, emote);
}

void ServiceFloor::comfort_changed(const std::string& id, double now, double before) {
    if (!body_present(id) || !links_.overlays) return;
    const std::string emote = services_.behavior().comfort_emote(id, now, before);
    if (!emote.empty()) links_.overlays->pop_emote(id, emote);
}

// Finds the guest's entry or starts a full one. A new entry begins in "post" because reveal_order
// asks for it once an order has been taken.
PatienceEntry& ServiceFloor::patience_for(const std::string& id) {
    auto it = patience_.find(id);
    if (it != patience_.end()) return it->second;
    const double full = body_present(id) ? links_.bodies->patience(id) : FALLBACK_PATIENCE;
    return patience_[id] = {full, full, "post"};
}

void ServiceFloor::tick_patience(double dt) {
    if (winding_down_ || patience_.empty() || !services_.game_state().tutorial_lock.empty()) return;
    std::vector<std::pair<std::string, PatienceEntry>> expired;
    for (auto& [id, entry] : patience_) {
        // The multiplier divides the time spent: at 2, one second costs half a second of patience.
        // The floor of 0.2 caps the drain at five times normal speed and rules out dividing by
        // zero.
        const double multiplier = std::max(0.2, services_.behavior().patience_multiplier(id));
        entry.remaining -= dt / multiplier;
        if (entry.remaining <= 0.0) {
            // Expired guests are copied out and handled after the loop, because impatient_leave
            // erases from the map being iterated. The copy also keeps the phase readable after
            // that erase.
            expired.emplace_back(id, entry);
            continue;
        }
        // With 30 of 120 left the fraction is 0.25. It goes to the bar over the guest before the
        // order and to the order ticket afterwards.
        const double fraction = entry.total > 0.0 ? entry.remaining / entry.total : 0.0;
        if (entry.phase == "pre") {
            if (links_.overlays) links_.overlays->set_patience_bar(id, fraction);
        } else if (links_.display) {
            links_.display->update_ticket_patience(id, fraction);
        }
    }
    for (const auto& [id, entry] : expired) impatient_leave(id, entry);
}

void ServiceFloor::impatient_leave(const std::string& id, const PatienceEntry& entry) {
    patience_.erase(id);
    const std::string name = name_of(id);
    // A guest who was still waiting to order while nothing could be made leaves without a penalty
    // or a tally. Running out of patience after ordering costs points even if the pantry is empty.
    if (entry.phase == "pre" && !services_.game_state().can_make_anything()) {
        toast(BoardText("%s headed off — the café had nothing left to serve").with(name));
        engine::log_info("", "[Café] " + name + " left — nothing makeable in the pantry");
    } else {
        ++tally_.impatient_leaves;
        services_.relationship_system().subtract_points(id, tuning.impatient_penalty);
        toast(BoardText("%s left — waited too long").with(name));
        engine::log_info("", "[Café] " + name + " ran out of patience and left");
    }
    services_.day_loop().despawn_character(id);
}

void ServiceFloor::linger_then_leave(const std::string& id) {
    // The insert doubles as a guard: a second call while the guest is already lingering starts no
    // second timer. character_left removes the mark.
    if (!lingering_.insert(id).second) return;
    const double linger = services_.rng().randf_range(tuning.linger_min, tuning.linger_max);
    waits_.after(linger, [this, id] {
        if (!body_present(id)) return;
        // The dish must be set while the seat is still held, since the seat is found through the
        // guest and released just below.
        if (const HeldSeat* seat = seats_.held_by(id)) {
            if (seats_.set_dish(*seat, tuning.dish_table_offset))
                services_.game_state().dish_waiting = true;
        }
        seats_.release(id);
        const int steps = static_cast<int>(
            services_.rng().randi_range(tuning.wander_steps_min, tuning.wander_steps_max));
        wander(id, steps);
    });
}

// Each call makes one stroll and schedules the next with one step fewer. Starting at 2, the guest
// strolls twice and the third call, at 0, despawns it. A missing or leaving body ends the chain.
void ServiceFloor::wander(const std::string& id, int steps_left) {
    if (!body_present(id) || links_.bodies->is_leaving(id)) return;
    if (steps_left <= 0) {
        services_.day_loop().despawn_character(id);
        return;
    }
    FloorBodies& bodies = *links_.bodies;
    bodies.set_sitting(id, false);
    const engine::Vec2 point = stroll_point();
    // The next step is timed by estimate, not by the arrival event: 300 units at speed 100 wait 3
    // seconds plus the pause. Both minimums of 1 keep the division valid and stop very short hops
    // from running together.
    const double speed = std::max(1.0, bodies.walk_speed(id));
    const double walk = std::max(1.0, bodies.position(id).distance_to(point) / speed);
    bodies.walk_to(id, point);
    const double pause =
        services_.rng().randf_range(tuning.wander_pause_min, tuning.wander_pause_max);
    waits_.after(walk + pause, [this, id, steps_left] { wander(id, steps_left - 1); });
}

engine::Vec2 ServiceFloor::stroll_point() {
    const FloorPlace& place = *links_.place;
    // Strolls are drawn from the middle 60 percent of the floor: a half width of 200 gives x
    // within 120 of the centre, before the point is moved to a walkable place.
    const engine::Vec2 half = place.floor_half_extents() * 0.6f;
    engine::Rng& rng = services_.rng();
    const engine::Vec2 point =
        place.floor_center() + engine::Vec2{static_cast<float>(rng.randf_range(-half.x, half.x)),
                                            static_cast<float>(rng.randf_range(-half.y, half.y))};
    return place.closest_walkable(place.clamp_to_floor(point));
}

void ServiceFloor::character_left(const std::string& id) {
    forget_orders_for(id);
    // A pending object or dish doesn't depend on this guest, so the avatar carries on with it. The
    // other kinds name a guest and are dropped when it is this one.
    if (pending_.char_id == id && pending_.kind != PendingInteraction::Kind::OBJECT &&
        pending_.kind != PendingInteraction::Kind::DISH)
        clear_pending();
    served_.erase(id);
    observing_.erase(id);
    reorders_.erase(id);
    seats_.release(id);
    walking_in_.erase(id);
    lingering_.erase(id);
    if (links_.display) links_.display->remove_order_ticket(id);
    // All bookkeeping above runs even when there is no body. With one, the seat is already free
    // while the guest walks out, and body_reached_exit finishes the departure.
    if (!body_present(id)) return;
    services_.day_loop().mark_leaving(id);
    links_.bodies->walk_out(id, links_.place->entrance());
}

void ServiceFloor::body_reached_exit(const std::string& id) {
    links_.bodies->free_gone(id);
    services_.day_loop().mark_render_gone(id);
    engine::log_info("", "[Café] " + name_of(id) + " left");
}

void ServiceFloor::pickup_dish(engine::Vec2 seat) {
    if (!seats_.pick_up(seat)) return;
    services_.game_state().dish_collected = true;
    links_.avatar->carry({Carried::Kind::DISHES, "", false});
}

void ServiceFloor::deposit_dishes() {
    // A count of zero leaves the avatar's hands as they are, because the carry reset comes after
    // this check.
    const int sets = seats_.wash();
    if (sets == 0) {
        toast("No dishes to wash");
        return;
    }
    tally_.dishes_washed += sets;
    engine::log_info("", "[Café] Washed " + std::to_string(sets) + " dish set(s) at the sink");
    // One set is left out of the amount passed on: washing three sets passes 2, and washing one
    // passes 0.
    services_.skill_system().award("barista", "dishes", sets - 1);
    links_.avatar->carry({});
}

void ServiceFloor::observe_interact(const std::string& id) {
    const auto it = observing_.find(id);
    // Moving from "watching" to "done" means a visit is noticed once; a second press finds "done"
    // and returns.
    if (it == observing_.end() || it->second != "watching") return;
    it->second = "done";
    CharacterManager& guests = services_.character_manager();
    guests.record_observer_interaction(id);
    services_.relationship_system().notify_conversation(id);
    // The status is asked again after the interaction is recorded, so the line shown takes this
    // meeting into account.
    const BoardText line =
        guests.is_shy_observer(id)
            ? BoardText("*%s says nothing, but seems glad you noticed them*").with(name_of(id))
            : BoardText(
                  "*%s meets your eyes for a moment. Next visit, they might just say "
                  "hello…*")
                  .with(name_of(id));
    if (links_.overlays) links_.overlays->show_speech(id, line);
    waits_.after(OBSERVER_NOTICED_WAIT, [this, id] {
        if (observing_.contains(id) && body_present(id)) services_.day_loop().despawn_character(id);
    });
}

void ServiceFloor::talk_to(const std::string& id) {
    if (links_.chat) links_.chat->chat(id);
}

// The seat comes before the body, so the avatar heads for where a guest will sit even while it is
// still walking in. With neither, the avatar's own position is returned and it has nowhere to go.
engine::Vec2 ServiceFloor::customer_dest(const std::string& id) const {
    if (const HeldSeat* seat = seats_.held_by(id)) return seat->def.position;
    if (body_present(id)) return links_.bodies->position(id);
    return links_.avatar->position();
}

}  // namespace game
