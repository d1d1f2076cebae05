/*
 * Implements the interfaces the order board works through as plain structs with public fields,
 * which a test sets to steer the board and reads to see what it did. Data runs from the catalogue
 * through the pantry and the orders into the board, and from there to the stage, the meter and the
 * minigame views. The fakes have no clock: a step that takes time in the game is finished only
 * when a test says so, apart from the stage's ingredient signal, which can fire at once. Textures
 * come from one shared map, so a picture that reached a view can be traced back to its path.
 */
#pragma once
// Stand-ins for everything the order board drives and asks: a pantry over a small
// catalogue, the order service, sounds, pictures, a station stage whose signals the
// test sends, the meter and the two minigames. Each records what the board did to it.

#include "game/cafe/brew_meter_view.h"
#include "game/cafe/minigame_views.h"
#include "game/cafe/order_board.h"
#include "game/cafe/order_board_links.h"
#include "game/cafe/station_stage_view.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game::test {

// A café with every station's ingredients, four milks, a liquor and the guests' records.
inline Record board_catalogue() {
    // The recipes differ in what they ask of the board: milk_tea starts from tea and latte from
    // coffee beans, both with a choice of milk, while honey_tea has neither milk nor modifiers.
    // Each id used in a recipe or an option is also in the ingredient list, where its name,
    // category and icon are found; keep that so when adding a recipe.
    return Record::parse(R"({
        "ingredients": [
            {"id": "coffee_beans", "name": "Coffee Beans", "category": "powder", "icon": "i/beans.png"},
            {"id": "jasmine_tea", "name": "Jasmine Tea", "category": "tea", "icon": "i/jasmine.png"},
            {"id": "honey", "name": "Honey", "category": "luxury", "icon": "i/honey.png"},
            {"id": "lemon", "name": "Lemon", "category": "fruit", "icon": "i/lemon.png"},
            {"id": "bread", "name": "Bread", "category": "bakery", "icon": "i/bread.png"},
            {"id": "egg", "name": "Egg", "category": "protein", "icon": "i/egg.png"},
            {"id": "milk", "name": "Whole Milk", "category": "dairy", "icon": "i/milk.png"},
            {"id": "oat_milk", "name": "Oat Milk", "category": "dairy", "icon": "i/oat.png"},
            {"id": "rum", "name": "Rum", "category": "liquor", "icon": "i/rum.png"}
        ],
        "drinks": [
            {"id": "milk_tea", "name": "Jasmine Milk Tea", "ingredients": ["jasmine_tea", "milk"],
             "modifiers": ["milk_choice"], "icon": "d/milk_tea.png"},
            {"id": "honey_tea", "name": "Honey Lemon Tea", "ingredients": ["honey", "lemon"],
             "icon": "d/honey_tea.png"},
            {"id": "latte", "name": "Latte", "ingredients": ["coffee_beans", "honey", "milk"],
             "modifiers": ["milk_choice"], "icon": "d/latte.png"}
        ],
        "food": [
            {"id": "toast", "name": "Toast", "ingredients": ["bread"], "icon": "f/toast.png"},
            {"id": "fried_egg", "name": "Fried Egg", "ingredients": ["egg"], "icon": "f/egg.png"}
        ],
        "modifiers": [{"id": "milk_choice", "options": [
            {"ingredient_id": "milk", "label": "Whole milk"},
            {"ingredient_id": "oat_milk", "label": "Oat milk"}
        ]}]
    })");
}

// Starts with an empty stock, so a test calls stock_all() or fills counts before the board can
// find an ingredient.
struct FakePantry : BoardPantry {
    FakePantry() { items.load_merged(board_catalogue()); }
    const ItemCatalogue& catalogue() const override { return items; }
    Record menu_item(std::string_view id) const override {
        // An empty record means that no drink has this id, and only then is the food searched. If
        // a drink and a dish shared an id, the drink would win.
        if (const Record& drink = items.get_drink_by_id(id); !drink.empty()) return drink;
        return items.get_food_by_id(id);
    }
    int stock(std::string_view id) const override {
        // Looks the id up without inserting it, as the method is const; an ingredient never
        // stocked counts as 0.
        const auto it = counts.find(std::string(id));
        return it == counts.end() ? 0 : it->second;
    }
    void consume_ingredients(const std::vector<std::string>& ids) override {
        // An id listed twice is taken twice, but a count never falls below zero: with one honey in
        // stock, a list of two honeys leaves 0. An unknown id gains an entry of 0 in the map.
        for (const std::string& id : ids)
            if (counts[id] > 0) --counts[id];
    }
    // The countdown is needed for the first three brews. The counter starts at 3, so tests skip
    // the countdown by default; one that wants it sets brews to 0, and three calls of
    // record_brew() end it again.
    bool brew_countdown_needed() const override { return brews < 3; }
    void record_brew() override { ++brews; }
    double brew_speed_multiplier() const override { return speed_multiplier; }
    int brew_hint_count() const override { return hints; }
    // Sets each catalogue ingredient to this count and does not add to what was there, so
    // stock_all(0) empties the shelves.
    void stock_all(int count) {
        for (const Record& ingredient : items.get_ingredients())
            counts[record_text(ingredient, "id")] = count;
    }

    ItemCatalogue items;
    std::map<std::string, int> counts;
    int brews = 3;
    double speed_multiplier = 1.0;
    int hints = 1;
};

// The arguments of one prepare() call. The fields must stay in the order of its parameters,
// because the entry is filled by position.
struct Prepared {
    std::string item;
    double accuracy = 0.0;
    bool correct_milk = false;
    bool recipe_used = false;
    std::string milk;
};

// Serves one guest at a time, the one named by guest, and keeps every finished, abandoned or
// given-up order apart so that a test can tell the three endings from each other.
struct FakeOrders : BoardOrders {
    std::string current_character_id() const override { return guest; }
    Record character_data(std::string_view id) const override {
        const auto it = guests.find(std::string(id));
        // An unknown guest gives an empty object and not an error, so a test can name a guest
        // without writing a record for it.
        return it == guests.end() ? Record::object() : it->second;
    }
    double comfort(std::string_view) const override { return guest_comfort; }
    std::string display_texture(std::string_view id) const override {
        return "portraits/" + std::string(id) + ".png";
    }
    double perfect_accuracy() const override { return perfect; }
    void prepare(const std::string& item, double accuracy, bool correct_milk, bool recipe_used,
                 const std::string& milk) override {
        prepared.push_back({item, accuracy, correct_milk, recipe_used, milk});
    }
    void abandon_order() override { ++abandoned; }
    void give_up_order() override { ++given_up; }

    std::string guest = "mochi";
    // The two guests differ in one flag that matters to the board's data: clover's record has
    // change_order set and mochi's lacks the key altogether.
    std::map<std::string, Record> guests = {
        {"mochi", Record{{"name", "Mochi"}, {"species", "Rabbit"}}},
        {"clover", Record{{"name", "Clover"}, {"species", "Fox"}, {"change_order", true}}}};
    double guest_comfort = 0.0;
    double perfect = 0.85;
    std::vector<Prepared> prepared;
    int abandoned = 0;
    int given_up = 0;
};

// Keeps the sounds in the order they were played, with their pitch; heard() ignores both order and
// pitch.
struct FakeSounds : BoardSounds {
    void play_ui(std::string_view name, double pitch) override {
        played.push_back({std::string(name), pitch});
    }
    bool heard(const std::string& name) const {
        for (const auto& [n, pitch] : played)
            if (n == name) return true;
        return false;
    }
    std::vector<std::pair<std::string, double>> played;
};

// One fake texture per path, so a picture handed on can be traced back to its path.
struct FakePictures : BoardPictures {
    engine::TextureRegion picture(const std::string& path) override {
        // A path with "missing" anywhere in it stands for a picture that cannot be loaded.
        // exists() uses the same rule, and the two must agree, or the board would be told of a
        // picture it then fails to get.
        if (path.find("missing") != std::string::npos) return {};
        auto& texture = textures[path];
        // Made once per path and kept, so asking twice gives the same pointer, which path_of()
        // relies on. It is built on a null pointer with a size of 16 by 16, enough to be handed
        // about and compared.
        if (!texture) texture = std::make_shared<engine::Texture>(nullptr, 16, 16);
        return engine::TextureRegion::whole(texture);
    }
    bool exists(const std::string& path) const override {
        return path.find("missing") == std::string::npos;
    }
    // Tells two failures apart: an empty string for a region without a texture, "?" for a valid
    // texture that did not come from this fake.
    std::string path_of(const engine::TextureRegion& region) const {
        if (!region.valid()) return "";
        for (const auto& [path, texture] : textures)
            if (texture == region.texture) return path;
        return "?";
    }
    std::map<std::string, std::shared_ptr<engine::Texture>> textures;
};

// Plays no animation; it notes the last call of each kind. The signals come from StationStageView,
// and a test emits the ones the board is waiting for.
struct FakeStage : StationStageView {
    void configure(std::string_view id, engine::Color tint_, bool hot_) override {
        station = std::string(id);
        tint = tint_;
        hot = hot_;
        ++configured;
        // Configuring resets too, so one configure() raises both counters.
        reset();
    }
    void set_appliance_hidden(bool hidden) override { hidden_ = hidden; }
    bool appliance_hidden() const override { return hidden_; }
    // Clears only the two progress flags. The pictures, the words and the dish of the order before
    // stay until they are overwritten, so a test over several orders must not take them for new
    // ones.
    void reset() override {
        ++resets;
        timing = false;
        cooking = false;
    }
    void add_ingredients(const std::vector<engine::TextureRegion>& pictures) override {
        added = pictures;
        // With no pictures there is nothing to wait for, so the signal fires inside this call.
        // Otherwise the board waits until the test emits it, unless announce_at_once is set. The
        // pictures are stored first, so a handler already sees them.
        if (pictures.empty() || announce_at_once) ingredients_done.emit();
    }
    void begin_timing() override { timing = true; }
    void cook(const std::string& word, const std::string& result) override {
        cooking = true;
        words = {word, result};
    }
    // The station's id is part of the answer, as in "cook_" followed by the id, so a test can see
    // that the sound belongs to the station configured last.
    std::string cook_sound() const override { return "cook_" + station; }
    std::string station_word() const override { return "WORD_" + station; }
    void serve_dish(const engine::TextureRegion& picture) override { dish = picture; }
    // Returns no picture, so whether a dish was burnt is seen from burnt_from, which holds the
    // path asked for.
    engine::TextureRegion burnt_dish(const std::string& path) override {
        burnt_from = path;
        return {};
    }
    void drop_ice(const engine::TextureRegion& picture) override { ice = picture; }
    double ice_drop_seconds() const override { return 0.5; }

    bool announce_at_once = false;
    std::string station;
    engine::Color tint;
    bool hot = false;
    bool hidden_ = false;
    int configured = 0;
    int resets = 0;
    bool timing = false;
    bool cooking = false;
    std::vector<engine::TextureRegion> added;
    std::vector<std::string> words;
    engine::TextureRegion dish;
    std::string burnt_from;
    engine::TextureRegion ice;
};

// Keeps the latest value of each setting and no history; only the calls of configure() are
// counted.
struct FakeMeter : BrewMeterView {
    void configure(double lo_, double hi_) override {
        lo = lo_;
        hi = hi_;
        ++configures;
    }
    void configure_prep(const std::vector<MeterBand>& bands_, const std::string& style_,
                        const std::string&, const std::string&) override {
        bands = bands_;
        style = style_;
    }
    void set_value(double v) override { value = v; }
    void set_stopped(bool s) override { stopped = s; }
    void set_ghost(double g) override { ghost = g; }
    void set_fill(double f) override { fill = f; }
    void set_meter_opacity(float o) override { opacity = o; }

    // These start at -1 to mark a setting the board has not touched yet, which a start of 0 could
    // not show.
    double lo = -1, hi = -1, value = -1, ghost = -1, fill = -1;
    std::vector<MeterBand> bands;
    std::string style;
    bool stopped = false;
    float opacity = 0;
    int configures = 0;
};

// Scores nothing by itself: it records which game was previewed, which was begun and how often the
// player acted. The meter is borrowed from whoever attaches it.
struct FakePrep : PrepStageView {
    void attach_meter(BrewMeterView* m) override { meter = m; }
    void reset() override { ++resets; }
    void preview(const std::string& game_, const PrepParams&) override { previewed = game_; }
    void begin(const std::string& game_, const PrepParams&, engine::Color,
               const engine::TextureRegion&) override {
        begun = game_;
    }
    void act() override { ++acts; }
    // Empty until a game has begun. reset() does not clear begun, so the label stays after a
    // reset.
    std::string action_label() const override { return begun.empty() ? "" : "Chop!"; }

    BrewMeterView* meter = nullptr;
    int resets = 0;
    std::string previewed;
    std::string begun;
    int acts = 0;
};

// The coffee counterpart of the prep fake. begin() keeps a copy of the whole plan, so a test can
// check what the board worked out for the drink.
struct FakeCoffee : CoffeeStageView {
    void attach_meter(BrewMeterView* m) override { meter = m; }
    void reset() override { ++resets; }
    void preview() override { ++previews; }
    void begin(const CoffeePlan& plan_) override {
        plan = plan_;
        running = true;
    }
    void act() override { ++acts; }
    // running is set by begin() and not cleared by reset(), so the label shows that a plan was
    // once started and not that one is still going.
    std::string action_label() const override { return running ? "Pull the shot" : ""; }
    bool in_art() const override { return false; }
    void toggle_art_hint() override {}
    void add_extras(const std::vector<engine::TextureRegion>& pictures) override {
        // Only the number of pictures is kept, and unlike the stage's add_ingredients() no signal
        // follows.
        extras = pictures.size();
    }
    void add_milk(const engine::TextureRegion&, bool, bool correct) override {
        milk_correct = correct;
    }
    void set_bean_cue(bool on) override { bean_cue = on; }

    BrewMeterView* meter = nullptr;
    int resets = 0;
    int previews = 0;
    int acts = 0;
    bool running = false;
    CoffeePlan plan;
    size_t extras = 0;
    bool milk_correct = false;
    bool bean_cue = false;
};

}  // namespace game::test
