/*
 * Works out what each plot shows and what a press on it does, from the planted entries, the day
 * and the weather. build lays the plots out; after that a plot goes by its list index here and by
 * its own number in GardenSystem, and entry leads from one to the other. interact chooses one
 * action; planting may wait for seed_chosen, and digging up waits for dig_up_confirmed. The game
 * state is changed first and the view told afterwards, so that it redraws from the new state.
 */
#include "game/cafe/garden_plots.h"

#include "game/day/season_calendar.h"
#include "game/day/season_system.h"
#include "game/decor/decoration_system.h"
#include "game/garden/garden_seed.h"
#include "game/garden/garden_system.h"
#include "game/progress/quest_system.h"
#include "game/progress/skill_system.h"
#include "game/sound/sfx.h"
#include "game/state/game_state.h"
#include "game/state/services.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

constexpr const char* HIVE_ID = "beehive";
constexpr const char* FARM_BED_ID = "garden_patio_farm_expand";
constexpr const char* POND_ID = "pond";
constexpr const char* LOG_ID = "mushroom_log";
constexpr const char* TREE_BED_ID = "tree_bed";

constexpr const char* OUT_OF_SEASON =
    "Those seeds are out of season — plant them in their own season.";

const char* no_habitat_seeds(const std::string& habitat) {
    if (habitat == "water") return "Only water plants grow in the pond — you hold no water seeds.";
    if (habitat == "mushroom") return "Only mushrooms grow on the log — you hold no spores.";
    if (habitat == "tree") return "Only a tree grows on a tree bed — you hold no tree seeds.";
    return "You hold no seeds for an ordinary bed right now.";
}

GardenSeed seed_of(const GameState& state, std::string_view seed_id) {
    return GardenSeed::from_record(state.catalogue().get_seed_by_id(seed_id));
}

bool starts_with(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// For "rose", stage 2 and wet, the path under DIR is rose/stage_2_wet.png.
std::string PlantArt::stage_path(std::string_view sprite_id, int stage, bool wet) {
    return std::string(DIR) + std::string(sprite_id) + "/stage_" + std::to_string(stage) +
           (wet ? "_wet.png" : ".png");
}

// Probes the disk once for each sprite and caches the result, so pictures added later go
// unnoticed. Stages are tried upward until the first gap: with stages 1, 2 and 4 on disk, present
// is 2 and stage 4 is not used.
const PlantArt::Art& PlantArt::art(const std::string& sprite_id) {
    auto found = cache_.find(sprite_id);
    if (found != cache_.end()) return found->second;
    Art art;
    if (exists_) {
        while (exists_(stage_path(sprite_id, art.present + 1, false))) {
            ++art.present;
            art.wet.push_back(exists_(stage_path(sprite_id, art.present, true)));
        }
        art.sheet = exists_(std::string(DIR) + sprite_id + "/" + sprite_id + "_stages.png");
    }
    // A plant with few pictures or none still gets MIN_STAGES stages to grow through; look draws a
    // sprout where the picture is lacking.
    art.stages = std::max(MIN_STAGES, art.present);
    return cache_.emplace(sprite_id, std::move(art)).first->second;
}

bool PlantArt::has_wet(const std::string& sprite_id, int stage) {
    const Art& found = art(sprite_id);
    // Stages count from 1 and the wet flags from 0; the test against present keeps the index
    // inside the list.
    return stage >= 1 && stage <= found.present && found.wet[static_cast<size_t>(stage - 1)];
}

GardenPlots::GardenPlots(Services& services, PlantArt::Exists art_exists, Translate translate)
    : services_(services), art_(std::move(art_exists)), translate_(std::move(translate)) {
    // The signal tells what came out of the plot. Its text is only stored here, and harvest shows
    // it once the call has succeeded.
    services_.garden_system().plant_harvested.connect([this](const std::string&,
                                                             const std::string& what, int amount) {
        const GameState& state = services_.game_state();
        const std::string name = tr(state.get_item_display_name(what));
        // Tested before the amount, so a decoration gets its own message whatever the amount is.
        if (!state.catalogue().get_decoration_by_id(what).empty()) {
            harvest_message_ = fill(tr("%s added to your décor — place it in Edit mode"), {name});
        } else if (amount > 0) {
            harvest_message_ = fill(tr("Harvested %s ×%d!"), {name, std::to_string(amount)});
        } else {
            harvest_message_ = tr("Cleared the plot.");
        }
    });
}

std::vector<engine::Vec2> GardenPlots::fallback_row() {
    std::vector<engine::Vec2> row;
    for (int i = 0; i < FALLBACK_ROW_LENGTH; ++i)
        row.push_back(PLOT_ORIGIN + PLOT_STEP * static_cast<float>(i));
    return row;
}

void GardenPlots::build(const std::vector<engine::Vec2>& soil_markers,
                        const std::vector<GardenPiece>& pieces) {
    plots_.clear();
    // An open picker or question means a plot of the old layout. Forgetting the index makes a late
    // answer do nothing instead of reaching another plot.
    picking_plot_.reset();
    digging_plot_.reset();
    // Soil numbers run on from the room's markers into the farm beds: six markers take 0 to 5, and
    // a bed with three takes 6 to 8. Plants are found by these numbers, so a change in this order
    // would move them to other plots.
    int soil = 0;
    for (engine::Vec2 point : soil_markers) plots_.push_back({point, "soil", soil++});
    auto add_markers = [&](const GardenPiece& piece, std::string_view prefix, const char* habitat,
                           int& number) {
        for (const auto& [name, point] : piece.markers)
            if (starts_with(name, prefix)) plots_.push_back({point, habitat, number++});
    };
    for (const GardenPiece& piece : pieces)
        if (piece.item_id == FARM_BED_ID) add_markers(piece, "FarmPlot", "soil", soil);
    // One pond and one log give plots; a second of either adds none.
    auto first = [&](const char* item_id) -> const GardenPiece* {
        for (const GardenPiece& piece : pieces)
            if (piece.item_id == item_id) return &piece;
        return nullptr;
    };
    // These habitats count from bases of their own, so one more farm bed does not shift the plants
    // in the pond, on the log or in the tree beds.
    int water = GardenSystem::WATER_PLOT_BASE;
    int mushroom = GardenSystem::MUSHROOM_PLOT_BASE;
    int tree = GardenSystem::TREE_PLOT_BASE;
    if (const GardenPiece* pond = first(POND_ID)) add_markers(*pond, "WaterPlot", "water", water);
    if (const GardenPiece* log = first(LOG_ID))
        add_markers(*log, "MushroomPlot", "mushroom", mushroom);
    for (const GardenPiece& piece : pieces)
        if (piece.item_id == TREE_BED_ID) add_markers(piece, "TreePlot", "tree", tree);
    // Only soil plots are counted here, the farm beds' included.
    services_.game_state().garden["plots"] = soil;
    // Reported once the list is complete, because the view reads all plots at the first report.
    all_changed();
    if (view.hives_changed) view.hives_changed();
}

// The first plot in the list within the radius wins, even where a later one is nearer.
std::optional<size_t> GardenPlots::plot_at(engine::Vec2 point) const {
    for (size_t i = 0; i < plots_.size(); ++i)
        if (plots_[i].position.distance_to(point) < PLOT_CLICK_RADIUS) return i;
    return std::nullopt;
}

std::optional<PlantedEntry> GardenPlots::entry(size_t plot) const {
    // An index past the end reads like an empty plot.
    if (plot >= plots_.size()) return std::nullopt;
    return services_.garden_system().planted_at(plots_[plot].number);
}

bool GardenPlots::raining() const {
    const std::string& weather = services_.season_system().current_weather;
    return weather == SeasonCalendar::RAINY || weather == SeasonCalendar::STORMY;
}

// Rain waters every plot while it lasts, without touching watered_day.
bool GardenPlots::watered(const PlantedEntry& planted) const {
    return planted.watered_day == services_.game_state().day || raining();
}

// Death overrules the ready flag, and the flag overrules the count of days. A plant set on day 3
// with four days to grow is ripe from day 7. One with a regrow day is ripe only by its flag, as
// its planting day no longer tells anything.
bool GardenPlots::ripe(const PlantedEntry& planted) const {
    if (planted.dead) return false;
    if (planted.ready) return true;
    const GameState& state = services_.game_state();
    return !planted.regrow_day &&
           state.day - planted.planted_day >= seed_of(state, planted.seed_id).grow_time_days;
}

bool GardenPlots::producer(const PlantedEntry& planted) const {
    return services_.garden_system().is_producer(planted);
}

// Producers are not harvested by a press: a dry one is watered, and a watered one is offered for
// digging up. An unripe crop stays on water even when it has had its share, and water then says
// so.
GardenPlots::Action GardenPlots::action_for(size_t plot) const {
    const std::optional<PlantedEntry> planted = entry(plot);
    if (!planted) return Action::plant;
    if (planted->dead) return Action::dig_up;
    if (producer(*planted)) return watered(*planted) ? Action::dig_up : Action::water;
    return ripe(*planted) ? Action::harvest : Action::water;
}

void GardenPlots::interact(size_t plot) {
    if (plot >= plots_.size()) return;
    switch (action_for(plot)) {
        case Action::plant:
            return plant(plot);
        case Action::water:
            return water(plot);
        case Action::harvest:
            return harvest(plot);
        case Action::dig_up:
            return ask_dig_up(plot);
    }
}

void GardenPlots::plant(size_t plot) {
    const GameState& state = services_.game_state();
    const std::vector<SeedPouchEntry> pouch = state.pantry().get_available_seeds();
    if (pouch.empty())
        return say("No seeds to plant — buy them from shop or earn them from customers.");
    const std::string& habitat = plots_[plot].habitat;
    std::vector<SeedPouchEntry> fitting;
    // Habitat is sifted before season, so the message names the first thing that is lacking. A
    // single kind left over is planted at once, without the picker.
    for (const SeedPouchEntry& seeds : pouch)
        if (seed_of(state, seeds.seed_id).habitat == habitat) fitting.push_back(seeds);
    if (fitting.empty()) return say(no_habitat_seeds(habitat));
    std::erase_if(fitting, [this](const SeedPouchEntry& seeds) {
        return !services_.garden_system().can_plant_now(seeds.seed_id);
    });
    if (fitting.empty()) return say(OUT_OF_SEASON);
    if (fitting.size() == 1) return plant_seed(plot, fitting.front().seed_id);
    // Stored before the call, since the view may answer from inside it.
    picking_plot_ = plot;
    if (view.pick_seed) view.pick_seed(fitting, habitat);
}

void GardenPlots::seed_chosen(const std::string& seed_id) {
    if (!picking_plot_ || *picking_plot_ >= plots_.size()) return;
    const size_t plot = *picking_plot_;
    // Cleared before planting, so a second answer from the same picker plants nothing.
    picking_plot_.reset();
    plant_seed(plot, seed_id);
}

void GardenPlots::plant_seed(size_t plot, const std::string& seed_id) {
    GameState& state = services_.game_state();
    const GardenSeed seed = seed_of(state, seed_id);
    // Habitat and season are tested again, because a picked seed arrives by a later call.
    if (seed.habitat != plots_[plot].habitat)
        return say("That plant needs a %s bed.", {tr(seed.habitat)});
    GardenSystem& garden = services_.garden_system();
    if (!garden.can_plant_now(seed_id)) return say(OUT_OF_SEASON);
    // A seed never leaves the pouch for a plot that refuses it.
    if (garden.planted_at(plots_[plot].number) || !state.pantry().use_seed(seed_id))
        return say("Couldn't plant here.");
    if (!garden.plant_seed_at(seed_id, plots_[plot].number)) {
        // use_seed has already taken the seed, so a refusal at this point gives it back.
        state.pantry().add_seed(seed_id, 1);
        return say("Couldn't plant here.");
    }
    const std::string name =
        record_text(state.catalogue().get_seed_by_id(seed_id), "name", seed_id);
    say("Planted %s", {tr(name)});
    tend();
    // All plots, not just this one: the pouch has changed, and with it perhaps the "plant" hint of
    // other empty plots.
    all_changed();
}

// entry hands out copies, so the day is written into the stored record itself. A garden without a
// "planted" list gets a null there from the lookup, and the array test ends the call.
void GardenPlots::set_watered_today(int number) {
    GameState& state = services_.game_state();
    nlohmann::json& planted = state.garden["planted"];
    if (!planted.is_array()) return;
    for (nlohmann::json& record : planted) {
        if (record.is_object() && record.value("plot_index", -1) == number) {
            record["watered_day"] = state.day;
            return;
        }
    }
}

void GardenPlots::water(size_t plot) {
    GameState& state = services_.game_state();
    const std::optional<PlantedEntry> planted = entry(plot);
    if (raining()) {
        say("The rain has already watered these.");
    } else if (planted && planted->watered_day == state.day) {
        say("Already watered today.");
    } else if (planted) {
        // Marked before the view hears of it, so the redraw shows the plot as wet.
        set_watered_today(plots_[plot].number);
        services_.sfx().play_ui("watering");
        services_.skill_system().award("gardener", "water");
        const int soaked = spread_watering(plot);
        // A missing beehive is told first, even when nearby plots drank too.
        if (services_.garden_system().missing_producer_decor(*planted) == HIVE_ID)
            say("Watered. The blooms are waiting for a beehive — the shop sells one.");
        else if (soaked > 0)
            say("Watered — %d nearby plots drank too.", {std::to_string(soaked)});
        else
            say("Watered.");
    }
    // The visit counts in every case, also when rain or an earlier watering left nothing to do.
    state.plant_watered = true;
    tend();
    changed(plot);
}

// Each round waters the dry, living plot nearest to the source. With a spread of 2 and dry plots
// 40, 60 and 90 away, those at 40 and 60 drink and the answer is 2. It ends early when no dry plot
// is left.
int GardenPlots::spread_watering(size_t source) {
    const int wanted = services_.game_state().watering_spread();
    int soaked = 0;
    while (soaked < wanted) {
        std::optional<size_t> nearest;
        float best = std::numeric_limits<float>::max();
        for (size_t i = 0; i < plots_.size(); ++i) {
            if (i == source) continue;
            const std::optional<PlantedEntry> planted = entry(i);
            if (!planted || planted->dead || watered(*planted)) continue;
            const engine::Vec2 d = plots_[i].position - plots_[source].position;
            // Squared distances compare the same way, so no root is needed; on a tie the earlier
            // plot stays.
            const float squared = d.x * d.x + d.y * d.y;
            if (squared < best) {
                best = squared;
                nearest = i;
            }
        }
        if (!nearest) break;
        // This mark is what keeps the plot out of the next round's search.
        set_watered_today(plots_[*nearest].number);
        changed(*nearest);
        ++soaked;
    }
    return soaked;
}

void GardenPlots::harvest(size_t plot) {
    // Emptied first, so the text of an earlier harvest cannot show again.
    harvest_message_.clear();
    if (!services_.garden_system().harvest(plots_[plot].number)) return say("Not ready yet.");
    // The stored text is already translated and filled, so it goes straight to the view and not
    // through say.
    if (view.message) view.message(harvest_message_);
    tend();
    changed(plot);
}

void GardenPlots::ask_dig_up(size_t plot) {
    const std::optional<PlantedEntry> planted = entry(plot);
    // Stored before the question is asked, as the view may confirm from inside the call.
    digging_plot_ = plot;
    if (view.confirm_dig_up)
        view.confirm_dig_up(tr(planted && planted->dead
                                   ? "Clear away the withered plant?"
                                   : "Dig up this plant? It will be gone for good."));
}

void GardenPlots::dig_up_confirmed() {
    if (!digging_plot_ || *digging_plot_ >= plots_.size()) return;
    const size_t plot = *digging_plot_;
    // A refused dig says nothing and leaves the plot as drawn.
    if (!services_.garden_system().dig_up(plots_[plot].number)) return;
    say("Dug up.");
    changed(plot);
}

// Planting, watering and harvesting come here, digging up does not. While the flag is set nothing
// more is granted, so the recharge and the quest notice come once until it is reset. The message
// follows the action's own.
void GardenPlots::tend() {
    GameState& state = services_.game_state();
    if (state.garden_tended_today) return;
    state.recharge_garden();
    state.garden_tended_today = true;
    services_.quest_system().notify_tend();
    say(TEND_MESSAGE);
}

// An entry may stand at zero, so the amounts are tested and not just whether the map is empty.
bool GardenPlots::hive_has_honey() const {
    const CountMap& stock = services_.game_state().hive_stock;
    return std::any_of(stock.begin(), stock.end(),
                       [](const auto& item) { return item.second > 0; });
}

// Moves the whole stock to the pantry and joins it into one line, such as "2× A, 1× B". False
// means there was nothing to take, and show_hive_status then speaks of the next honey instead.
bool GardenPlots::collect_hive() {
    GameState& state = services_.game_state();
    std::string parts;
    for (const auto& [id, amount] : state.hive_stock) {
        if (amount <= 0) continue;
        state.pantry().add_to_inventory(id, amount);
        const std::string name =
            record_text(state.catalogue().get_ingredient_by_id(id), "name", id);
        parts +=
            (parts.empty() ? "" : ", ") + fill(tr("%d× %s"), {std::to_string(amount), tr(name)});
    }
    // Cleared even when nothing was taken, which drops entries left at zero.
    state.hive_stock.clear();
    if (parts.empty()) return false;
    services_.sfx().play_ui("chime_2");
    services_.skill_system().award("gardener", "harvest");
    say("🍯 Collected from the hive: %s", {parts});
    if (view.hives_changed) view.hives_changed();
    return true;
}

void GardenPlots::show_hive_status() {
    if (collect_hive()) return;
    const GameState& state = services_.game_state();
    std::optional<int> next;
    for (const PlantedEntry& planted : services_.garden_system().planted_entries()) {
        if (!planted.mature || planted.dead) continue;
        const GardenSeed seed = seed_of(state, planted.seed_id);
        if (!seed.produces || seed.produces->requires_decor != HIVE_ID) continue;
        // A producer that has not yet produced counts from today, and an interval below one day
        // counts as one. On day 10, one that last produced on day 8 with an interval of 3 is due
        // on day 11; the earliest such day wins.
        const int day =
            planted.last_produce_day.value_or(state.day) + std::max(1, seed.produces->every_days);
        next = next ? std::min(*next, day) : day;
    }
    if (!next) return say("The hive is quiet — plant honey flowers and keep them watered.");
    // A day already due or past is told as tomorrow: due on 9 with today 10 gives -1, raised to 1.
    const int days = std::max(1, *next - state.day);
    if (days == 1) return say("The bees are hard at work — fresh honey with tomorrow's sunrise.");
    say("The bees are at work — the next honey is %d days away.", {std::to_string(days)});
}

// Sifts by the same two tests as plant, so the hint shows only where a press would find a seed to
// plant.
bool GardenPlots::can_plant_here(const std::string& habitat) const {
    const GameState& state = services_.game_state();
    for (const SeedPouchEntry& seeds : state.pantry().get_available_seeds())
        if (seed_of(state, seeds.seed_id).habitat == habitat &&
            services_.garden_system().can_plant_now(seeds.seed_id))
            return true;
    return false;
}

// Keeps to the order of action_for, so the badge matches what a press would do: a ripe crop asks
// for harvest even when dry. A watered producer gets "hive" when any decoration it needs is
// missing.
std::string GardenPlots::hint_key(size_t plot) const {
    const std::optional<PlantedEntry> planted = entry(plot);
    if (!planted)
        return plot < plots_.size() && can_plant_here(plots_[plot].habitat) ? "plant" : "";
    if (planted->dead) return "dead";
    const bool crop_ripe = !producer(*planted) && ripe(*planted);
    if (crop_ripe) return "harvest";
    if (!watered(*planted)) return "water";
    if (producer(*planted) && !services_.garden_system().missing_producer_decor(*planted).empty())
        return "hive";
    return "";
}

PlotLook GardenPlots::look(size_t plot) {
    PlotLook shown;
    shown.hint = hint_key(plot);
    const std::optional<PlantedEntry> planted = entry(plot);
    if (!planted) return shown;
    const GameState& state = services_.game_state();
    const GardenSeed seed = seed_of(state, planted->seed_id);
    // A variant kept with the plant comes first. A mystery seed stays "unknown" until what it
    // grows is settled.
    if (planted->sprite_variant)
        shown.sprite_id = *planted->sprite_variant;
    else if (!seed.mystery_pool.empty() && !planted->resolved_grows)
        shown.sprite_id = "unknown";
    else
        shown.sprite_id = services_.garden_system().get_grows(*planted);
    const int stages = art_.stage_count(shown.sprite_id);
    const bool is_ripe = ripe(*planted);
    if (is_ripe) {
        shown.stage = stages;
    } else {
        const int grow_days = std::max(1, seed.grow_time_days);
        const int days = state.day - planted->planted_day;
        // Whole-number steps below the last stage, which is kept for ripe plants. With five stages
        // and six days to grow, day 3 gives 1 + 4 * 3 / 6 = 3; day 6 would give 5 and is held at 4
        // if the plant is not ripe. The clamp needs at least two stages.
        shown.stage = std::clamp(1 + (stages - 1) * days / grow_days, 1, stages - 1);
    }
    shown.withered = planted->dead;
    if (art_.has_stage(shown.sprite_id, shown.stage)) {
        // A watered plant without a wet picture keeps its dry one.
        const bool wet = watered(*planted) && art_.has_wet(shown.sprite_id, shown.stage);
        shown.picture = PlantArt::stage_path(shown.sprite_id, shown.stage, wet);
        shown.scale = art_.scale(shown.sprite_id);
    } else if (is_ripe) {
        shown.sprout = seed.produces ? Sprout::ripe_producer : Sprout::ripe_crop;
    } else {
        shown.sprout = Sprout::young;
    }
    return shown;
}

// Only the source text is translated here; callers pass values that are already translated.
void GardenPlots::say(const std::string& source, const std::vector<std::string>& values) {
    if (view.message) view.message(values.empty() ? tr(source) : fill(tr(source), values));
}

std::string GardenPlots::tr(std::string_view source) const {
    return translate_ ? translate_(source) : std::string(source);
}

void GardenPlots::changed(size_t plot) {
    if (view.plot_changed) view.plot_changed(plot);
}

void GardenPlots::all_changed() {
    for (size_t i = 0; i < plots_.size(); ++i) changed(i);
}

}  // namespace game
