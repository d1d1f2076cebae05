/*
 * Runs the café's day as a cycle: a morning that gathers arrivals and takes a baseline, the
 * running day, a wind-down, and a chain of panels ending in sleep, which begins the next morning.
 * The day loop's day_ended signal or the Rest button leads into the wind-down. From there each
 * panel's answer comes back through a public method that moves the chain one step on, and a panel
 * that is absent or does not open is passed over at once. Two awaiting flags tell the expected
 * answers from stray ones. The summary's figures are differences from the morning's baseline, so
 * it is built before sleep replaces that baseline.
 */
#include "game/cafe/cafe_day.h"

#include "engine/core/log.h"
#include "game/cafe/floor_links.h"
#include "game/cafe/service_floor.h"
#include "game/day/day_loop.h"
#include "game/day/season_system.h"
#include "game/garden/garden_system.h"
#include "game/guests/character_manager.h"
#include "game/progress/favour_system.h"
#include "game/progress/quest_system.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/save/save_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"

#include <cctype>

namespace game {
namespace {

constexpr const char* PRODUCE_NOTE = "Waiting at the beehive — collect it there";

// The half added before the cast rounds to the nearest minute. For 7.1 the fraction comes out a
// hair under 6 minutes, which a bare cast would cut to 5; with the half it becomes 6 and, padded,
// reads "7:06".
std::string hour_text(double hour) {
    const int whole = static_cast<int>(hour);
    const int minutes = static_cast<int>((hour - whole) * 60.0 + 0.5);
    std::string text = std::to_string(whole) + ":";
    if (minutes < 10) text += "0";
    return text + std::to_string(minutes);
}

std::string capitalised(std::string text) {
    // An empty text has no first character to change. The cast to unsigned char is needed because
    // toupper is undefined for the negative values a plain char can hold.
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

CafeDay::CafeDay(Services& services, ServiceFloor& floor, FloorPanels* panels)
    : services_(services), floor_(floor), panels_(panels) {
    floor_.set_menu_board_action([this] { open_menu_board(); });
    DayLoop& day = services_.day_loop();
    day.day_ended.connect(this, [this](const Record&) { enter_wind_down(); });
    day.phase_changed.connect(
        this, [](const std::string& phase) { engine::log_info("", "[Café] Phase: " + phase); });
    services_.storybook_system().entry_added.connect(
        this, [this](const std::string&, const std::string&) { ++storybook_added_; });
    // Produce is only collected here. It waits in produce_ until the next begin_new_day moves it
    // into that morning's arrivals.
    services_.garden_system().plant_produced.connect(
        this, [this](const std::string&, const std::string& ingredient, int amount) {
            ArrivalEntry entry;
            entry.item_id = ingredient;
            entry.quantity = amount;
            entry.type = "garden";
            entry.note = PRODUCE_NOTE;
            produce_.push_back(entry);
        });
}

void CafeDay::start_up() {
    GameState& state = services_.game_state();
    // The flag is used up on reading, so one load resumes one day.
    if (state.resumed_from_save) {
        state.resumed_from_save = false;
        resume_day();
        return;
    }
    state.current_hour = state.day_start_hour();
    begin_new_day();
}

// Arrivals nobody looked at yesterday are dropped first. The snapshot comes after deliveries and
// gifts, so whatever those change in gold or friendship points is not counted as today's, and the
// day loop starts only once the baseline stands.
void CafeDay::begin_new_day() {
    GameState& state = services_.game_state();
    services_.quest_system().roll_daily();
    services_.favour_system().expire_stale();
    arrivals_.clear();
    for (const PendingDelivery& delivery : state.pantry().process_deliveries())
        arrivals_.push_back(ArrivalEntry::from_delivery(delivery));
    for (const DeliveredGift& gift : services_.relationship_system().process_due_gifts()) {
        ArrivalEntry entry;
        entry.item_id = gift.item_id;
        entry.type = "gift";
        entry.name = gift.name;
        entry.note = state.get_item_field(gift.item_id, "note");
        // The item's own note wins; the line naming the giver is only the fallback.
        if (entry.note.empty()) {
            const std::string giver =
                record_text(services_.character_manager().get_character_data(gift.character_id),
                            "name", gift.character_id);
            // The card shows a note as it stands, so this one is translated here.
            const Locale& locale = services_.locale();
            entry.note = locale.t("A gift from %s");
            // Replaces the two characters of the slot, so a giver shown as "Mina" gives "A gift
            // from Mina". A translation without the slot is left whole.
            if (const size_t slot = entry.note.find("%s"); slot != std::string::npos)
                entry.note.replace(slot, 2, locale.t(giver));
        }
        arrivals_.push_back(entry);
    }
    if (std::optional<ArrivalEntry> gift = state.pantry().claim_onboarding_gift())
        arrivals_.push_back(*gift);
    arrivals_.insert(arrivals_.end(), produce_.begin(), produce_.end());
    // Emptied once copied, or the same produce would be listed again the next morning.
    produce_.clear();
    state.coffee_machine_ready = false;
    state.stove_ready = false;
    state.cafe_open = false;
    state.ensure_default_menu();
    floor_.set_station_labels();
    snapshot();
    services_.day_loop().start_day();
    SeasonSystem& seasons = services_.season_system();
    const std::string forecast = seasons.has_forecast() ? seasons.get_forecast_text() : "";
    // The card opens for arrivals or a forecast alone; with neither, the morning starts without
    // it.
    if ((!arrivals_.empty() || !forecast.empty()) && panels_)
        panels_->open_arrivals(arrivals_, forecast);
}

// Unlike a new day, this handles no deliveries or gifts and leaves the stations and the open sign
// as loaded. The baseline is taken at the load: resumed with 140 gold and ended with 150, the
// summary shows 10.
void CafeDay::resume_day() {
    services_.quest_system().roll_daily();
    services_.game_state().ensure_default_menu();
    floor_.set_station_labels();
    snapshot();
    services_.day_loop().start_day();
}

void CafeDay::snapshot() {
    // Lowering this flag lets rest and enter_wind_down work again for the coming day.
    floor_.set_winding_down(false);
    floor_.reset_day_orders();
    storybook_added_ = 0;
    start_gold_ = services_.game_state().gold;
    start_points_.clear();
    // build_summary walks this list, so a character whose id is not in it now gets no line
    // tonight.
    for (const std::string& id : services_.character_manager().get_all_character_ids())
        start_points_.emplace_back(id, services_.relationship_system().get_points(id));
}

void CafeDay::open_menu_board() {
    // Arrivals are cleared only after the board has opened with them; a board that does not open
    // leaves them for the next try.
    if (!panels_ || !panels_->open_menu_board(arrivals_)) return;
    arrivals_.clear();
}

void CafeDay::rest() {
    const GameState& state = services_.game_state();
    if (!floor_.room_shown() || floor_.winding_down() || state.get_phase() != "evening") return;
    // Resting closes the day as closing time does, so the day's end is announced once
    // and the wind-down follows from it.
    DayLoop& day = services_.day_loop();
    if (day.is_running()) {
        day.close_day();
        return;
    }
    // With the loop already stopped there is no running day left to close, so the wind-down is
    // entered directly.
    enter_wind_down();
}

void CafeDay::enter_wind_down() {
    // Both the Rest button and day_ended can lead here. The flag is raised before the other steps,
    // so a second call, even one made during them, returns at once.
    if (floor_.winding_down()) return;
    floor_.set_winding_down(true);
    GameState& state = services_.game_state();
    if (state.edit_mode() && leave_edit_mode_) {
        leave_edit_mode_();
    } else if (state.edit_mode()) {
        state.set_edit_mode(false);
        services_.day_loop().set_paused(false);
        services_.save_system().save();
    }
    services_.day_loop().stop_day();
    floor_.clean();
    show_rest_choice();
}

void CafeDay::show_rest_choice() {
    GameState& state = services_.game_state();
    if (!panels_) {
        show_summary();
        return;
    }
    // While this is set, CafeRoom::ordinary_press yields no point, so props and pieces behind the
    // card ignore presses.
    state.interaction_active = true;
    panels_->show_rest_choice(
        BoardText("Day %d · %s").with(std::to_string(state.day)).with(capitalised(state.season)),
        BoardText("The café is closed"),
        BoardText("Orders placed now arrive tomorrow at %s.")
            .with(hour_text(state.day_start_hour())));
}

void CafeDay::shop_for_tomorrow() {
    if (panels_) panels_->hide_rest_choice();
    awaiting_shop_ = panels_ && panels_->open_shop();
    if (!awaiting_shop_) show_summary();
}

void CafeDay::shop_closed() {
    // The shop may also close when it was not opened from the rest card; that must not bring up
    // the summary.
    if (!awaiting_shop_) return;
    awaiting_shop_ = false;
    show_summary();
}

void CafeDay::go_to_next_day() {
    if (panels_) panels_->hide_rest_choice();
    services_.game_state().interaction_active = false;
    show_summary();
}

void CafeDay::show_summary() {
    // Without panels the summary is not even built, and sleep follows directly.
    awaiting_summary_ = panels_ && panels_->open_summary(build_summary());
    if (!awaiting_summary_) sleep();
}

void CafeDay::summary_confirmed() {
    if (!awaiting_summary_) return;
    // Lowered before sleeping, so a repeated confirmation cannot advance a second day.
    awaiting_summary_ = false;
    sleep();
}

DaySummaryData CafeDay::build_summary() const {
    const GameState& state = services_.game_state();
    DaySummaryData summary;
    summary.day = state.day;
    summary.next_day = state.day + 1;
    summary.season = state.season;
    // A net figure that spending lowers: a day begun with 200 gold and ended with 170 gives -30.
    summary.gold_earned = state.gold - start_gold_;
    summary.orders_served = floor_.day_orders();
    summary.storybook_added = storybook_added_;
    const CharacterManager& guests = services_.character_manager();
    for (const auto& [id, before] : start_points_) {
        const int delta = services_.relationship_system().get_points(id) - before;
        // Unchanged characters are left out, while losses are kept: from 5 points to 3 is listed
        // as -2.
        if (delta != 0)
            summary.relationships.push_back(
                {record_text(guests.get_character_data(id), "name", id), delta});
    }
    for (const PlantedSummary& plot : services_.garden_system().get_planted())
        summary.garden.push_back(
            {state.get_crop_display_name(plot.grows), plot.days_remaining, plot.ready});
    return summary;
}

// The order matters. The date moves on before growth and unlocks are checked, and any produce
// announced during the growth check reaches produce_ in time for begin_new_day to list it. Saving
// last stores the new morning, not the finished evening.
void CafeDay::sleep() {
    GameState& state = services_.game_state();
    state.recharge_sleep();
    services_.season_system().advance_day();
    services_.garden_system().check_growth();
    services_.character_manager().check_batch_unlock();
    begin_new_day();
    services_.save_system().save();
}

}  // namespace game
