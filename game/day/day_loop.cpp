#include "game/day/day_loop.h"

#include "engine/core/log.h"
#include "engine/core/rng.h"
#include "engine/platform/lifecycle.h"
#include "game/day/day_guests.h"
#include "game/day/day_world.h"
#include "game/guests/guest_draw.h"
#include "game/guests/hosting_room.h"
#include "game/state/game_state.h"
#include "game/state/time_control.h"

#include <algorithm>
#include <cmath>

namespace game {

void DayLoop::start() {
    set_process(true);
    if (links_.order_served) {
        links_.order_served->connect(this, [this](const std::string&, int) { ++orders_served_; });
    }
    // The main room holds the frame step during edit mode, so a running catch-up would
    // otherwise keep the game-wide time scale raised for as long as the player edits.
    game_state().edit_mode_changed.connect(this, [this](bool on) {
        if (on && catchup_running()) end_catchup();
    });
}

void DayLoop::attach_lifecycle(engine::Lifecycle& lifecycle) {
    lifecycle.background_entered.connect(this, [this](double wall) { on_background(wall); });
    lifecycle.foreground_entered.connect(this, [this](double wall) { on_foreground(wall); });
}

void DayLoop::add_hosting_room(HostingRoom* room) {
    if (room != nullptr && std::find(rooms_.begin(), rooms_.end(), room) == rooms_.end())
        rooms_.push_back(room);
}

void DayLoop::remove_hosting_room(HostingRoom* room) {
    std::erase(rooms_, room);
}

void DayLoop::start_day() {
    running_ = true;
    orders_served_ = 0;
    leaving_.clear();
    phase_.clear();
    spawn_timer_ = 0.0;
    if (game_state().day == 1 && !day_one_attempted_)
        next_delay_ = DAY_ONE_FIRST_DELAY;
    else
        roll_delay();
    phase_ = game_state().get_phase();
}

void DayLoop::stop_day() {
    running_ = false;
    for (const std::string& id : get_active_character_ids()) despawn_character(id);
}

void DayLoop::despawn_character(std::string_view character_id) {
    const auto it = std::find_if(active_.begin(), active_.end(),
                                 [&](const auto& entry) { return entry.first == character_id; });
    if (it == active_.end()) return;
    const std::string id = it->first;
    const std::string room = it->second.room;
    active_.erase(it);
    guests().unseat(id);
    if (room == MAIN_ROOM_AREA)
        character_left.emit(id);
    else
        lounge_guest_left.emit(room, id);
}

void DayLoop::mark_render_gone(std::string_view character_id) {
    const auto it = leaving_.find(character_id);
    if (it != leaving_.end()) leaving_.erase(it);
}

bool DayLoop::mode_flag_set() const {
    const GameState& state = game_state();
    return state.interaction_active || state.edit_mode() || state.photo_mode();
}

void DayLoop::step(double dt) {
    if (paused_) return;
    const double scale = time_ != nullptr ? time_->time_scale() : 1.0;
    dt = std::clamp(dt, 0.0, MAX_FRAME_SIM * std::max(1.0, scale));
    if (catchup_running()) {
        if (!running_ || mode_flag_set()) {
            end_catchup();
        } else {
            catchup_remaining_ -= dt;
            if (catchup_remaining_ <= 0.0) end_catchup();
        }
    }
    if (!running_) return;
    GameState& state = game_state();
    if (mode_flag_set() || !state.tutorial_lock.empty()) return;
    advance_clock(dt);
    if (phase_ == "service") spawn_step(dt);
    lounge_step(dt);
    if (state.current_hour >= state.day_end_hour()) end_day();
}

void DayLoop::advance_clock(double dt) {
    GameState& state = game_state();
    const double per_hour = tuning.base_seconds_per_hour * state.time_flow_speed;
    if (per_hour > 0.0) state.current_hour += dt / per_hour;
    const std::string phase = state.get_phase();
    if (phase != phase_) {
        const bool announce = !phase_.empty();
        phase_ = phase;
        if (announce) phase_changed.emit(phase_);
    }
    if (const std::optional<ArrivalEntry> gift = state.pantry().claim_onboarding_gift())
        onboarding_gift_granted.emit(gift->item_id, gift->note);
}

bool DayLoop::spawn_gates_open() const {
    const GameState& state = game_state();
    return state.coffee_machine_ready && !state.active_menu.empty() && state.cafe_open;
}

bool DayLoop::waiting_for_first_service() const {
    const GameState& state = game_state();
    if (state.day != 1 || !day_one_attempted_) return false;
    const auto& seen = state.tutorial_seen;
    if (std::find(seen.begin(), seen.end(), "first_dish") != seen.end()) return false;
    return is_active(DAY_ONE_CHARACTER) || (state.dish_waiting && !state.dish_collected);
}

void DayLoop::spawn_step(double dt) {
    if (!spawn_gates_open() || waiting_for_first_service()) return;
    if (static_cast<int>(active_.size()) >= total_capacity()) return;
    spawn_timer_ += dt;
    if (spawn_timer_ < next_delay_) return;
    spawn_timer_ = 0.0;
    spawn_attempt();
    roll_delay();
}

void DayLoop::roll_delay() {
    next_delay_ = rng().randf_range(tuning.spawn_interval_min, tuning.spawn_interval_max);
    if (game_state().day <= tuning.early_day_last) next_delay_ *= tuning.early_day_spawn_scale;
}

void DayLoop::spawn_attempt() {
    if (game_state().day == 1 && !day_one_attempted_) {
        day_one_attempted_ = true;
        if (try_day_one_guest()) return;
    }
    const std::vector<Target> places = free_places();
    if (places.empty()) return;
    const auto pick = rng().randi_range(0, static_cast<int64_t>(places.size()) - 1);
    Target target = places[static_cast<size_t>(pick)];
    std::vector<std::string> candidates = spawn_candidates(target.area);
    if (candidates.empty()) return;
    const std::optional<std::string> guest = draw_guest(candidates);
    if (!guest) return;
    if (target.area != MAIN_ROOM_AREA && guests().is_shy_observer(*guest)) {
        if (!main_room_has_place() || recent_.contains(MAIN_ROOM_AREA, *guest)) return;
        target = {MAIN_ROOM_AREA, -1};
    }
    spawn(*guest, target.area, target.seat_index);
}

bool DayLoop::try_day_one_guest() {
    const std::vector<std::string> candidates = spawn_candidates("");
    if (std::find(candidates.begin(), candidates.end(), DAY_ONE_CHARACTER) == candidates.end())
        return false;
    if (!main_room_has_place()) return false;
    game_state().tutorial_first_order_pending = true;
    spawn(DAY_ONE_CHARACTER, MAIN_ROOM_AREA, -1);
    return true;
}

std::vector<DayLoop::Target> DayLoop::free_places() const {
    std::vector<Target> places;
    for (const HostingRoom* room : hosting_rooms()) {
        const std::string area = room->customer_area_id();
        const int seats = room->customer_seat_count();
        if (area == MAIN_ROOM_AREA) {
            for (int i = room_occupant_count(area); i < seats; ++i) places.push_back({area, -1});
            continue;
        }
        for (int seat = 0; seat < seats; ++seat) {
            const bool held = std::any_of(active_.begin(), active_.end(), [&](const auto& entry) {
                return entry.second.room == area && entry.second.seat_index == seat;
            });
            if (!held) places.push_back({area, seat});
        }
    }
    return places;
}

// The guests who may come now, in roster order; with an area, those among its latest
// arrivals are left out unless that would leave nobody.
std::vector<std::string> DayLoop::spawn_candidates(std::string_view area) const {
    const std::vector<std::string>& seated = guests().seated_ids();
    std::vector<std::string> candidates;
    for (const std::string& id : guests().eligible_ids()) {
        if (std::find(seated.begin(), seated.end(), id) != seated.end()) continue;
        if (is_active(id) || leaving_.contains(id)) continue;
        if (!guests().fits_today(id)) continue;
        if (id == NIGHT_CHARACTER && game_state().current_hour < NIGHT_HOUR) continue;
        if (id == CROWD_SHY_CHARACTER && static_cast<int>(active_.size()) >= CROWD_SHY_LIMIT)
            continue;
        candidates.push_back(id);
    }
    if (area.empty()) return candidates;
    std::vector<std::string> fresh;
    for (const std::string& id : candidates)
        if (!recent_.contains(area, id)) fresh.push_back(id);
    return fresh.empty() ? candidates : fresh;
}

std::optional<std::string> DayLoop::draw_guest(const std::vector<std::string>& candidates) {
    std::vector<double> weights;
    weights.reserve(candidates.size());
    for (const std::string& id : candidates) {
        const double weight = guests().weight(id);
        weights.push_back(id == NIGHT_CHARACTER ? weight * tuning.night_weight_boost : weight);
    }
    const double sum = weight_sum(weights);
    if (sum <= 0.0) return std::nullopt;
    const std::optional<size_t> index = weighted_pick(weights, rng().randf_range(0.0, sum));
    if (!index) return std::nullopt;
    return candidates[*index];
}

void DayLoop::spawn(const std::string& guest, const std::string& area, int seat_index) {
    ActiveGuest record{area, seat_index, 0.0};
    if (area != MAIN_ROOM_AREA) {
        record.linger = rng().randf_range(tuning.lounge_linger_min, tuning.lounge_linger_max);
        if (room_messy(area)) {
            record.linger *= tuning.messy_nook_linger_scale;
            lounge_tip_skipped.emit(area, guest);
        } else {
            pay_lounge_tip(area, guest);
        }
        if (area == READING_NOOK_AREA) game_state().add_nook_mess(1);
    }
    active_.emplace_back(guest, record);
    recent_.remember(area, guest, tuning.repeat_gap);
    guests().seat(guest);
    if (area == MAIN_ROOM_AREA)
        character_arrived.emit(guest);
    else
        lounge_guest_arrived.emit(area, guest, seat_index);
}

bool DayLoop::seat_named(const std::string& character_id, std::string_view area) {
    if (is_active(character_id) || leaving_.contains(character_id)) return false;
    for (const Target& place : free_places()) {
        if (place.area != area) continue;
        spawn(character_id, place.area, place.seat_index);
        return true;
    }
    return false;
}

bool DayLoop::room_messy(std::string_view area) const {
    if (area == READING_NOOK_AREA && game_state().nook_shelf_messy()) return true;
    for (const HostingRoom* room : rooms_) {
        if (room->customer_area_id() != area) continue;
        if (const std::optional<bool> messy = room->customer_room_messy()) return *messy;
    }
    return false;
}

void DayLoop::pay_lounge_tip(const std::string& area, const std::string& guest) {
    if (tuning.lounge_tip_max <= 0) return;
    const int points = guests().relationship_points(guest);
    const int base = lounge_tip_base(points, tuning.lounge_tip_min, tuning.lounge_tip_max);
    const int tip = std::max(0, base + static_cast<int>(rng().randi_range(-1, 1)));
    if (tip <= 0) return;
    game_state().add_gold(tip);
    // The sound service answers with the coin.
    lounge_tip_awarded.emit(area, guest, tip);
}

void DayLoop::lounge_step(double dt) {
    std::vector<std::string> gone;
    for (auto& [id, guest] : active_) {
        if (guest.room == MAIN_ROOM_AREA) continue;
        guest.linger -= dt;
        if (guest.linger <= 0.0) gone.push_back(id);
    }
    for (const std::string& id : gone) despawn_character(id);
}

void DayLoop::end_day() {
    running_ = false;
    if (world_ != nullptr) world_->switch_to("MainRoom");
    day_ended.emit(get_day_summary());
}

void DayLoop::on_foreground(double wall_seconds) {
    const double stamp = background_stamp_;
    background_stamp_ = -1.0;
    if (stamp < 0.0 || !running_ || mode_flag_set()) return;
    const double elapsed = wall_seconds - stamp;
    // With nothing to make up (a catchup_max_seconds of 0 turns the catch-up off) no frame
    // would ever end the catch-up, and the raised time scale would stay.
    const double owed = std::min(elapsed, tuning.catchup_max_seconds);
    if (elapsed < CATCHUP_MIN_ABSENCE || !(owed > 0.0)) return;
    const bool already = catchup_running();
    catchup_remaining_ = owed;
    if (time_ == nullptr) return;
    time_->set_time_scale(tuning.catchup_time_scale);
    if (!(already && remembered_step_limit_))
        remembered_step_limit_ = time_->max_fixed_steps_per_frame();
    const int needed = static_cast<int>(std::ceil(tuning.catchup_time_scale)) + 2;
    time_->set_max_fixed_steps_per_frame(std::max(*remembered_step_limit_, needed));
}

void DayLoop::end_catchup() {
    catchup_remaining_ = 0.0;
    if (time_ != nullptr) {
        time_->set_time_scale(1.0);
        if (remembered_step_limit_) time_->set_max_fixed_steps_per_frame(*remembered_step_limit_);
    }
    remembered_step_limit_.reset();
    if (world_ == nullptr) return;
    const std::optional<bool> visible = world_->any_room_visible();
    if (visible.has_value() && !*visible) {
        engine::log_warn("DayLoop", "no room visible after catch-up — returning to the café");
        world_->switch_to("MainRoom");
    }
}

std::vector<HostingRoom*> DayLoop::hosting_rooms() const {
    const auto& unlocked = game_state().unlocked_areas;
    std::vector<HostingRoom*> rooms;
    for (HostingRoom* room : rooms_) {
        const std::string area = room->customer_area_id();
        if (std::find(unlocked.begin(), unlocked.end(), area) != unlocked.end())
            rooms.push_back(room);
    }
    return rooms;
}

int DayLoop::total_capacity() const {
    int total = 0;
    for (const HostingRoom* room : hosting_rooms())
        total += std::max(0, room->customer_seat_count());
    return total;
}

bool DayLoop::main_room_has_place() const {
    for (const HostingRoom* room : hosting_rooms()) {
        if (room->customer_area_id() == MAIN_ROOM_AREA &&
            room_occupant_count(MAIN_ROOM_AREA) < room->customer_seat_count())
            return true;
    }
    return false;
}

bool DayLoop::is_active(std::string_view character_id) const {
    return active_guest(character_id) != nullptr;
}

const ActiveGuest* DayLoop::active_guest(std::string_view character_id) const {
    for (const auto& [id, guest] : active_)
        if (id == character_id) return &guest;
    return nullptr;
}

std::vector<std::string> DayLoop::get_active_character_ids() const {
    std::vector<std::string> ids;
    ids.reserve(active_.size());
    for (const auto& entry : active_) ids.push_back(entry.first);
    return ids;
}

std::vector<LoungeRosterEntry> DayLoop::lounge_roster(std::string_view area_id) const {
    std::vector<LoungeRosterEntry> roster;
    for (const auto& [id, guest] : active_)
        if (guest.room == area_id) roster.push_back({id, guest.seat_index});
    return roster;
}

double DayLoop::room_comfort_total(std::string_view area_id) const {
    double total = 0.0;
    for (const auto& [id, guest] : active_)
        if (guest.room == area_id) total += guests().comfort(id);
    return total;
}

int DayLoop::room_occupant_count(std::string_view area_id) const {
    return static_cast<int>(std::count_if(active_.begin(), active_.end(), [&](const auto& entry) {
        return entry.second.room == area_id;
    }));
}

Record DayLoop::get_day_summary() const {
    return Record{{"orders_served", orders_served_}};
}

}  // namespace game
