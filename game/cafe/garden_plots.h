#pragma once
// The garden patio's plots and what a press on one means: where the plots stand and
// which garden numbers they carry, planting with its refusals, watering and its spread,
// harvest, digging up, the daily tend, the hive's honey, and how a plot looks. It draws
// nothing: the patio asks it and shows what it answers.

#include "engine/core/math.h"
#include "game/state/planted_entry.h"
#include "game/state/seed_pouch_entry.h"
#include "game/state/text_fill.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Services;

struct GardenPlot {
    engine::Vec2 position;
    std::string habitat;
    // The plant's key in the garden.
    int number = 0;
};

// A garden piece as the room laid it out: its catalogue id and its markers, by name,
// at their room positions, in the piece's own order.
struct GardenPiece {
    std::string item_id;
    std::vector<std::pair<std::string, engine::Vec2>> markers;
};

// How many stage pictures a plant's art holds and which have a wet look.
class PlantArt {
  public:
    static constexpr const char* DIR = "assets/sprites/garden/plants/";
    static constexpr int MIN_STAGES = 4;
    static constexpr float SHEETLESS_SCALE = 2.0f;

    using Exists = std::function<bool(const std::string& path)>;
    explicit PlantArt(Exists exists) : exists_(std::move(exists)) {}

    static std::string stage_path(std::string_view sprite_id, int stage, bool wet);
    // Never less than MIN_STAGES; pictures past the last present one are missing.
    int stage_count(const std::string& sprite_id) { return art(sprite_id).stages; }
    bool has_stage(const std::string& sprite_id, int stage) {
        return stage >= 1 && stage <= art(sprite_id).present;
    }
    bool has_wet(const std::string& sprite_id, int stage);
    // A plant drawn from a combined sheet is drawn at its own size.
    float scale(const std::string& sprite_id) {
        return art(sprite_id).sheet ? 1.0f : SHEETLESS_SCALE;
    }

  private:
    struct Art {
        int present = 0;
        int stages = MIN_STAGES;
        std::vector<bool> wet;
        bool sheet = false;
    };
    // Looked up on disk once per sprite id.
    const Art& art(const std::string& sprite_id);

    Exists exists_;
    std::map<std::string, Art, std::less<>> cache_;
};

enum class Sprout { none, ripe_producer, ripe_crop, young };

struct PlotLook {
    // Empty when nothing is planted or the stage picture is missing.
    std::string picture;
    std::string sprite_id;
    int stage = 0;
    float scale = 1.0f;
    bool withered = false;
    Sprout sprout = Sprout::none;
    // A hint key ("plant", "water", "harvest", "dead", "hive") or "".
    std::string hint;
};

class GardenPlots {
  public:
    static constexpr float PLOT_CLICK_RADIUS = 38.0f;
    // The row laid out when the room's scene has no soil markers.
    static constexpr int FALLBACK_ROW_LENGTH = 4;
    static constexpr engine::Vec2 PLOT_ORIGIN{345.0f, 250.0f};
    static constexpr engine::Vec2 PLOT_STEP{60.0f, -11.0f};
    static constexpr const char* TEND_MESSAGE = "Garden tended — +1 empathy charge";

    enum class Action { plant, water, harvest, dig_up };

    // What the patio shows for the rules; every hook may stay empty.
    struct View {
        std::function<void(const std::string&)> message;
        // Answers false when there is no picker to open.
        std::function<bool(const std::vector<SeedPouchEntry>&, const std::string& habitat)>
            pick_seed;
        std::function<void(const std::string& question)> confirm_dig_up;
        std::function<void(size_t plot)> plot_changed;
        std::function<void()> hives_changed;
    };

    GardenPlots(Services& services, PlantArt::Exists art_exists, Translate translate = {});

    View view;

    static std::vector<engine::Vec2> fallback_row();
    // Soil markers first, then farm beds in order, the first pond, the first log and every
    // tree bed; writes the soil count into the garden's "plots".
    void build(const std::vector<engine::Vec2>& soil_markers,
               const std::vector<GardenPiece>& pieces);
    const std::vector<GardenPlot>& plots() const { return plots_; }
    // The first plot in list order within PLOT_CLICK_RADIUS.
    std::optional<size_t> plot_at(engine::Vec2 point) const;

    std::optional<PlantedEntry> entry(size_t plot) const;
    Action action_for(size_t plot) const;
    void interact(size_t plot);
    // The picker's answer for the plot it was opened on.
    void seed_chosen(const std::string& seed_id);
    // The confirmation's "Dig up" for the plot it asked about.
    void dig_up_confirmed();

    // Collects the honey waiting, else tells how the bees are doing.
    void show_hive_status();
    bool hive_has_honey() const;

    PlotLook look(size_t plot);
    std::string hint_key(size_t plot) const;

  private:
    bool raining() const;
    bool watered(const PlantedEntry& entry) const;
    bool ripe(const PlantedEntry& entry) const;
    bool producer(const PlantedEntry& entry) const;
    bool can_plant_here(const std::string& habitat) const;
    void plant(size_t plot);
    void plant_seed(size_t plot, const std::string& seed_id);
    void water(size_t plot);
    int spread_watering(size_t source);
    void harvest(size_t plot);
    void ask_dig_up(size_t plot);
    bool collect_hive();
    void tend();
    void set_watered_today(int number);
    void say(const std::string& source, const std::vector<std::string>& values = {});
    std::string tr(std::string_view source) const;
    void changed(size_t plot);
    void all_changed();

    Services& services_;
    PlantArt art_;
    Translate translate_;
    std::vector<GardenPlot> plots_;
    std::optional<size_t> picking_plot_;
    std::optional<size_t> digging_plot_;
    std::string harvest_message_;
};

}  // namespace game
