// The order board's pick window and recipe card: what the window offers in each step,
// the picks and their colours, the milk, the guest's change of mind and the recipe card.

#include "engine/core/rng.h"
#include "game/cafe/minigame_views.h"
#include "game/cafe/order_board.h"

#include <algorithm>

namespace game {

void OrderBoard::build_grid() {
    tab_keys_ = pantry_tabs(milk_ids_, *links_.pantry);
    // A tab may vanish when the pantry's tabs are rebuilt; falling back to TAB_ALL first keeps the
    // grid from being built for a missing tab.
    if (tab_ != TAB_ALL && !holds_id(tab_keys_, tab_)) tab_ = TAB_ALL;
    grid_ids_ = grid_ingredients(milk_ids_, *links_.pantry, tab_, grid_filter_);
}

void OrderBoard::lock_selection() {
    locked_ = true;
    picker_open_ = false;
    // With picks made, the full grid is rebuilt so that right and wrong picks are visible whatever
    // tab or filter was active. Without picks, grid_shown() is false once locked, so no rebuild is
    // needed.
    if (!picks_.empty()) {
        tab_ = TAB_ALL;
        grid_filter_.clear();
        build_grid();
    }
}

void OrderBoard::prompt_for_milk() {
    const ItemCatalogue& catalogue = links_.pantry->catalogue();
    if (order_.required_milk_name.empty()) {
        set_title("Choose the milk");
    } else {
        BoardText wish =
            BoardText("They'd like %s — choose the milk").with(order_.required_milk_name);
        set_title(wish, wish);
    }
    prompt_ = coffee_ ? "Click the milk carton to choose the milk."
                      : "Tap 🥛 Milk and choose the milk they asked for.";
    milk_buttons_.clear();
    for (MilkOption& option : milk_options(catalogue))
        if (links_.pantry->stock(option.ingredient_id) > 0)
            milk_buttons_.push_back(std::move(option));
    picker_open_ = false;
}

// The window's contents and the input checks derive from this one answer, and the order of the
// tests decides it. A sold-out order offers nothing. A coffee waiting for milk answers MILK even
// when locked_ is set and picks exist, because LOCKED is tested after the active steps.
PickMode OrderBoard::pick_mode() const {
    if (sold_out_) return PickMode::NONE;
    if (phase_ == Phase::SELECT && !locked_) return PickMode::GRID;
    if (phase_ == Phase::COFFEE && coffee_wait_ == "extras") return PickMode::GRID;
    if (phase_ == Phase::MILK || (phase_ == Phase::COFFEE && coffee_wait_ == "milk"))
        return PickMode::MILK;
    if (locked_ && (!picks_.empty() || !milk_buttons_.empty())) return PickMode::LOCKED;
    return PickMode::NONE;
}

bool OrderBoard::choice_pending() const {
    const PickMode mode = pick_mode();
    return mode == PickMode::GRID || mode == PickMode::MILK;
}

const char* OrderBoard::pick_button_label() const {
    return pick_mode() == PickMode::MILK ? "🥛 Milk" : "🧺 Ingredients";
}

bool OrderBoard::tabs_shown() const {
    return pick_mode() == PickMode::GRID && grid_filter_.empty();
}

bool OrderBoard::grid_shown() const {
    const PickMode mode = pick_mode();
    // In LOCKED mode the grid and the milk row can both show, each only if it has something to
    // display.
    return mode == PickMode::GRID || (mode == PickMode::LOCKED && !picks_.empty());
}

bool OrderBoard::milk_row_shown() const {
    const PickMode mode = pick_mode();
    return mode == PickMode::MILK || (mode == PickMode::LOCKED && !milk_buttons_.empty());
}

void OrderBoard::toggle_picker() {
    if (pick_mode() == PickMode::NONE) return;
    picker_open_ = !picker_open_;
    notify();
}

// Unlike toggle_picker(), repeated calls leave the window open.
void OrderBoard::request_picker() {
    if (!open_ || pick_mode() == PickMode::NONE) return;
    picker_open_ = true;
    notify();
}

void OrderBoard::close_picker() {
    picker_open_ = false;
    notify();
}

void OrderBoard::choose_tab(const std::string& key) {
    if (!open_) return;
    // The key is not checked here; build_grid() replaces an unknown one with TAB_ALL.
    tab_ = key;
    build_grid();
    notify();
}

std::vector<TabChip> OrderBoard::tabs() const {
    std::vector<TabChip> chips{{TAB_ALL, "All", tab_ == TAB_ALL}};
    for (const std::string& key : tab_keys_) chips.push_back({key, tab_label(key), tab_ == key});
    return chips;
}

bool OrderBoard::on_recipe(const std::string& id) const {
    return holds_id(required_, id);
}

std::vector<PickTile> OrderBoard::grid() const {
    const ItemCatalogue& catalogue = links_.pantry->catalogue();
    std::vector<PickTile> tiles;
    for (const std::string& id : grid_ids_) {
        PickTile tile{id, record_text(catalogue.get_ingredient_by_id(id), "name", id),
                      catalogue.get_item_icon(id)};
        // Picks are judged against required_, not target_. With a recipe of a and b and picks a
        // and c, a is RIGHT and c is WRONG; b keeps the default shade until the selection locks,
        // then turns FADED.
        if (holds_id(picks_, id))
            tile.shade = on_recipe(id) ? PickShade::RIGHT : PickShade::WRONG;
        else if (locked_)
            tile.shade = PickShade::FADED;
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

std::vector<PickTile> OrderBoard::milk_row() const {
    const ItemCatalogue& catalogue = links_.pantry->catalogue();
    std::vector<PickTile> tiles;
    for (const MilkOption& option : milk_buttons_) {
        PickTile tile{option.ingredient_id, option.label,
                      catalogue.get_item_icon(option.ingredient_id)};
        // RIGHT here only marks the chosen carton; whether it is the milk the guest wanted is not
        // considered.
        if (!chosen_milk_.empty())
            tile.shade = option.ingredient_id == chosen_milk_ ? PickShade::RIGHT : PickShade::FADED;
        tiles.push_back(std::move(tile));
    }
    return tiles;
}

void OrderBoard::toggle_ingredient(const std::string& id) {
    if (!open_ || locked_ || pick_mode() != PickMode::GRID) return;
    const auto found = std::find(picks_.begin(), picks_.end(), id);
    if (found == picks_.end())
        picks_.push_back(id);
    else
        picks_.erase(found);
    // The change of mind must come before the comparison, since it can rewrite target_. If the
    // pick completes a and b while the guest swaps b for c, the target becomes a and c, and the
    // selection stays open instead of completing.
    maybe_change_order();
    if (selection_matches(picks_, target_))
        complete_selection();
    else
        notify();
}

// One choice serves two routes: in the MILK phase it leads to enter_ready(), while in the COFFEE
// phase it is handed to the machine. A choice nobody is waiting for is ignored.
void OrderBoard::choose_milk(const std::string& id) {
    if (!open_) return;
    const bool awaited =
        phase_ == Phase::MILK || (phase_ == Phase::COFFEE && coffee_wait_ == "milk");
    if (!awaited) return;
    chosen_milk_ = id;
    picker_open_ = false;
    if (phase_ == Phase::MILK) {
        enter_ready();
        return;
    }
    // Clearing the wait ends MILK mode, so a second click during the COFFEE phase is ignored and
    // the milk is not added twice.
    coffee_wait_.clear();
    show_order_name();
    const bool right = chosen_milk_ == required_milk();
    notify();
    links_.coffee->add_milk(picture(links_.pantry->catalogue().get_item_icon(id)), is_cold_, right);
}

// Once per order at most: a guest whose record says so swaps one ingredient of the
// recipe (of the extras at the coffee machine) for another the pantry holds.
void OrderBoard::maybe_change_order() {
    if (!will_change_order_ || order_changed_) return;
    // Returning before order_changed_ is set keeps the swap available until the extras are being
    // picked.
    if (coffee_ && coffee_wait_ != "extras") return;
    const std::vector<std::string>& pool = coffee_ ? coffee_extras_ : required_;
    if (pool.empty()) return;
    // The id is copied because pool refers to a list that replace() edits below. The bounds run
    // from 0 to size minus one, so three entries give 0 to 2; the empty pool was turned away
    // above.
    const std::string old_id =
        pool[static_cast<size_t>(rng_.randi_range(0, static_cast<int64_t>(pool.size()) - 1))];
    const std::vector<std::string> candidates =
        replacement_candidates(required_, milk_ids_, *links_.pantry);
    // Set before the candidates are checked, so a pantry with no replacement uses up the chance
    // and later picks do not try again.
    order_changed_ = true;
    if (candidates.empty()) return;
    const std::string new_id = candidates[static_cast<size_t>(
        rng_.randi_range(0, static_cast<int64_t>(candidates.size()) - 1))];
    // The first match is erased and the new id goes to the end: a, b, c with b swapped for d
    // becomes a, c, d.
    auto replace = [&old_id, &new_id](std::vector<std::string>& list) {
        const auto it = std::find(list.begin(), list.end(), old_id);
        if (it != list.end()) list.erase(it);
        list.push_back(new_id);
    };
    // required_ changes for coffee too, because the tile colours and the recipe card read it. The
    // coffee target is then rebuilt from the untouched base and the edited extras, keeping all
    // three lists in step.
    replace(required_);
    if (coffee_) {
        replace(coffee_extras_);
        target_ = coffee_base_;
        target_.insert(target_.end(), coffee_extras_.begin(), coffee_extras_.end());
    } else {
        target_ = required_;
    }
    const ItemCatalogue& catalogue = links_.pantry->catalogue();
    const BoardText change = BoardText("%s changed their mind!\n%s instead of %s")
                                 .with(guest_name())
                                 .with(catalogue.get_item_display_name(new_id))
                                 .with(catalogue.get_item_display_name(old_id));
    set_title(change, change);
    title_popped_ = true;
    title_pops.emit();
}

void OrderBoard::toggle_recipe() {
    if (!open_) return;
    recipe_open_ = !recipe_open_;
    // Closing the card does not clear this, so one look counts for good as far as this method
    // goes.
    if (recipe_open_) recipe_peeked_ = true;
    notify();
}

const char* OrderBoard::recipe_button_label() const {
    return recipe_open_ ? "📖 Hide recipe" : "📖 Recipe";
}

// Built from required_ on each call, so a swapped ingredient appears at once. Milk is not taken
// from that list; it gets a plain chip with no icon and without naming the kind wanted.
std::vector<RecipeChip> OrderBoard::recipe_chips() const {
    const ItemCatalogue& catalogue = links_.pantry->catalogue();
    std::vector<RecipeChip> chips;
    for (const std::string& id : required_)
        chips.push_back({catalogue.get_item_display_name(id), catalogue.get_item_icon(id)});
    if (has_milk_) chips.push_back({"Milk", ""});
    return chips;
}

}  // namespace game
