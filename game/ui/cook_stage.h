#pragma once
// The order board's picture area in which every order is made: a kitchen backdrop with
// the order's station as an appliance, the chosen ingredients dropping in, the cooking
// with its shake, puffs and sound words, the ice for an iced drink and the finished dish
// popping up on the counter, steaming when it is served hot. It is also the layout
// service of the stations: the minigames drawn over it read where the appliance stands
// and how large a box unit is. It takes no input. The order board drives it through
// StationStageView.

#include "engine/core/rng.h"
#include "engine/core/signal.h"
#include "engine/render/kept_drawing.h"
#include "engine/render/turned_picture.h"
#include "engine/ui/control.h"
#include "game/cafe/station_stage_view.h"
#include "game/ui/cook_timeline.h"
#include "game/ui/station_art.h"
#include "game/ui/station_layout.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextureCache;
class TypeRegistry;
}  // namespace engine

namespace game {

class CookStage : public engine::Control, public StationStageView {
  public:
    using Phase = CookPhase;

    static constexpr float COUNTER_FRAC = 0.26f;       // the drawn counter's share of the stage
    static constexpr float COUNTER_SHADOW_CQW = 0.9f;  // its shadow strip, in stage units
    static constexpr float MIN_DRAW_PX = 8.0f;
    static constexpr uint64_t OWN_SEED = 0x5eed0c00c;

    explicit CookStage(std::string name = "CookStage");

    // --- the board's calls
    // An id that is not one of the eleven stations becomes "pot"; then `reset`.
    void configure(std::string_view station, engine::Color brew, bool hot) override;
    // IDLE, everything cleared, frame updates stopped.
    void reset() override;
    // One drop-in per picture (an invalid one flies unseen), in list order. An empty
    // list announces `ingredients_done` during the call and animates nothing.
    void add_ingredients(const std::vector<engine::TextureRegion>& pictures) override;
    void begin_timing() override;
    // Untranslated words; the result word may be empty.
    void cook(const std::string& station_word, const std::string& result_word) override;
    // The dish pops up on the counter (an invalid picture draws nothing, but its clocks
    // run); the sound word and the puffs are cleared.
    void serve_dish(const engine::TextureRegion& dish) override;
    // Whatever the phase; a second call restarts the fall.
    void drop_ice(const engine::TextureRegion& ice) override;
    double ice_drop_seconds() const override { return tuning().ice_drop_seconds; }
    // The burnt look of the dish picture at that path (see burnt_dish.h): an invalid region
    // without a picture, the picture itself when its pixels cannot be read.
    static engine::TextureRegion burnt_dish(engine::TextureCache& textures,
                                            std::string_view dish_path);
    // The same through the Gui's pictures; none outside a Gui.
    engine::TextureRegion burnt_dish(const std::string& dish_path) override;
    std::string cook_sound() const override;
    std::string station_word() const override;
    const std::string& station() const { return station_; }

    // While set, the appliance and what is in it are not drawn (the coffee machine draws
    // its own); the backdrop, particles, ice, dish and words still are.
    void set_appliance_hidden(bool hidden) override;
    bool appliance_hidden() const override { return appliance_hidden_; }

    // --- the layout, for the panel's current size and the current station
    StationLayout layout() const;
    float box_unit() const { return layout().box_unit; }
    float art_scale() const { return layout().art_scale; }
    engine::Rect2 box_rect() const { return layout().box_rect(); }
    engine::Vec2 landing_point() const;
    engine::Rect2 stage_rect() const { return layout().stage; }

    // --- state and set-up
    Phase phase() const { return timeline_.phase(); }
    const CookTimeline& timeline() const { return timeline_; }
    // The tunable fields; a scene may set others.
    CookTuning& tuning() { return timeline_.tuning; }
    const CookTuning& tuning() const { return timeline_.tuning; }
    // Where the pictures and layout scenes come from; without one, the Gui's pictures
    // and no layout scenes. Setting it looks the art up again.
    void set_art_source(StationArtSource source);
    // The layout scenes the Gui's pictures are placed by; both must outlive the stage.
    void set_layout_scenes(ReadStoredScene read, const engine::TypeRegistry* types);
    // The puffs' and the steam's chance; the stage's own seeded one without.
    void set_rng(engine::Rng* rng) { rng_ = rng ? rng : &own_rng_; }

    void process(double dt) override;
    void draw_control(engine::Canvas& canvas) override;
    // "phase" (idle, adding, timing, cooking, done), "station", "appliance_hidden".
    std::optional<std::string> automation_property(std::string_view name) const override;

  protected:
    void enter_tree() override;

  private:
    // The art of the current station, looked up when the station differs from the last
    // look-up's.
    const StationArt& art() const;
    // The Gui's pictures and the layout scenes given, once in a Gui.
    void use_own_source();

    // Drawing (cook_stage_drawing.cpp), in the order it happens.
    void draw_backdrop(engine::Canvas& canvas, const StationLayout& l) const;
    void draw_appliance(engine::Canvas& canvas, const StationLayout& l) const;
    void draw_flights(engine::Canvas& canvas, const StationLayout& l) const;
    void draw_splashes(engine::Canvas& canvas, const StationLayout& l) const;
    void draw_puffs(engine::Canvas& canvas, const StationLayout& l) const;
    void draw_ice(engine::Canvas& canvas, const StationLayout& l) const;
    void draw_dish(engine::Canvas& canvas, const StationLayout& l) const;
    void draw_word(engine::Canvas& canvas, const StationLayout& l) const;

    CookTimeline timeline_;
    std::string station_ = std::string(DEFAULT_STATION);
    engine::Color brew_;
    bool appliance_hidden_ = false;
    // Bumped by every call that starts over, so a frame's remaining notices are dropped
    // once a listener has started over.
    unsigned epoch_ = 0;
    std::vector<CookTimeline::Notice> notices_;

    StationArtSource source_;
    bool own_source_ = true;  // the Gui's pictures, made on entering the tree
    ReadStoredScene read_scene_;
    const engine::TypeRegistry* scene_types_ = nullptr;
    mutable std::string art_station_;
    mutable bool art_found_ = false;
    mutable StationArt art_;

    // The drawn kitchen and appliance, which change only with the layout and station, and
    // the sound word showing.
    mutable engine::KeptDrawing kitchen_, parts_, word_;
    // The appliance's picture or kept parts at each angle of its shake.
    mutable engine::TurnedPicture turned_art_, turned_parts_, turned_word_;

    engine::Rng own_rng_{OWN_SEED};
    engine::Rng* rng_ = &own_rng_;
};

}  // namespace game
