/*
 * Connects the board's calls, the timeline that holds the animation state, and the art and layout
 * the drawing reads. The calls that start something change the timeline and switch frame updates
 * on; process then advances it, asks for a redraw and turns its notices into signals. Updates stay
 * on until a reset. Art is looked up on first use and kept until the station or its source
 * changes.
 */
#include "game/ui/cook_stage.h"

#include "engine/render/texture_cache.h"
#include "engine/ui/gui.h"
#include "game/cafe/stations.h"
#include "game/ui/burnt_dish.h"

namespace game {

CookStage::CookStage(std::string name) : Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

void CookStage::enter_tree() {
    Control::enter_tree();
    // Outside a Gui the source is left empty, so it is made again here now that there may be one.
    if (own_source_) use_own_source();
}

void CookStage::use_own_source() {
    source_ = gui() ? station_art_source(gui()->textures(), read_scene_, scene_types_)
                    : StationArtSource{};
    // Without this, art() would go on returning the old source's pictures for an unchanged
    // station.
    art_found_ = false;
    queue_redraw();
}

void CookStage::set_art_source(StationArtSource source) {
    // An empty source switches back to the Gui's pictures.
    own_source_ = !source;
    if (own_source_) {
        use_own_source();
        return;
    }
    source_ = std::move(source);
    art_found_ = false;
    queue_redraw();
}

void CookStage::set_layout_scenes(ReadStoredScene read, const engine::TypeRegistry* types) {
    read_scene_ = std::move(read);
    scene_types_ = types;
    // With a custom source in place the scenes are only stored, and take effect once the own
    // source is used again.
    if (own_source_) use_own_source();
}

// The reference is to the kept copy, which the next look-up overwrites, so don't hold it across a
// change of station or source.
const StationArt& CookStage::art() const {
    if (!art_found_ || art_station_ != station_) {
        art_ = source_ ? source_(station_) : StationArt{};
        art_station_ = station_;
        art_found_ = true;
    }
    return art_;
}

StationLayout CookStage::layout() const {
    const StationArt& a = art();
    return layout_station(size(), {a.backdrop.size(), a.appliance.size(), a.anchor});
}

engine::Vec2 CookStage::landing_point() const {
    return layout().at(station_facts(station_).landing);
}

void CookStage::configure(std::string_view station, engine::Color brew, bool hot) {
    // Stores the id of the facts found, not the text passed in, so later look-ups and art() work
    // with a known station.
    station_ = std::string(station_facts(station).id);
    brew_ = brew;
    timeline_.set_order(station_facts(station_), hot);
    reset();
}

void CookStage::reset() {
    // Lets process notice that a listener started over while it was still sending this frame's
    // signals.
    ++epoch_;
    timeline_.reset();
    set_process(false);
    queue_redraw();
}

void CookStage::add_ingredients(const std::vector<engine::TextureRegion>& pictures) {
    ++epoch_;
    const bool done = timeline_.add_ingredients(pictures);
    set_process(timeline_.running());
    queue_redraw();
    // Emitted last, so that whatever a listener starts or resets is not overwritten by the lines
    // above.
    if (done) ingredients_done.emit();
}

void CookStage::begin_timing() {
    timeline_.begin_timing();
    set_process(true);
}

void CookStage::cook(const std::string& station_word, const std::string& result_word) {
    timeline_.cook(station_word, result_word);
    set_process(true);
}

void CookStage::serve_dish(const engine::TextureRegion& dish) {
    timeline_.serve_dish(dish);
    set_process(true);
}

void CookStage::drop_ice(const engine::TextureRegion& ice) {
    timeline_.drop_ice(ice);
    set_process(true);
}

engine::TextureRegion CookStage::burnt_dish(engine::TextureCache& textures,
                                            std::string_view dish_path) {
    if (dish_path.empty() || !textures.exists(dish_path)) return {};
    const engine::Image* pixels = textures.image(dish_path);
    // A null or empty image has no pixels to burn, so the plain picture stands in.
    if (!pixels || pixels->empty()) return textures.get(dish_path);
    return textures.from_image(burnt_dish_image(*pixels));
}

engine::TextureRegion CookStage::burnt_dish(const std::string& dish_path) {
    engine::TextureCache* textures = gui() ? gui()->textures() : nullptr;
    return textures ? burnt_dish(*textures, dish_path) : engine::TextureRegion{};
}

std::string CookStage::cook_sound() const {
    return std::string(station_facts(station_).cook_sound);
}

std::string CookStage::station_word() const {
    return std::string(station_facts(station_).station_word);
}

void CookStage::set_appliance_hidden(bool hidden) {
    appliance_hidden_ = hidden;
    queue_redraw();
}

std::optional<std::string> CookStage::automation_property(std::string_view name) const {
    // Indexed by the phase's numeric value, so the names must keep the order of CookPhase.
    static constexpr const char* PHASES[] = {"idle", "adding", "timing", "cooking", "done"};
    if (name == "phase") return PHASES[static_cast<int>(phase())];
    if (name == "station") return station_;
    if (name == "appliance_hidden") return appliance_hidden_ ? "true" : "false";
    return Control::automation_property(name);
}

void CookStage::process(double dt) {
    notices_.clear();
    // Phases have already changed when the signals go out: a cook_finished listener sees TIMING,
    // not COOKING.
    timeline_.advance(dt, *rng_, notices_);
    queue_redraw();
    // A listener may start the stage over; what this frame still had to say is then stale.
    const unsigned epoch = epoch_;
    // Moved into a local list, so a listener that re-enters the stage cannot disturb the loop.
    const std::vector<CookTimeline::Notice> notices = std::move(notices_);
    for (const CookTimeline::Notice& n : notices) {
        // Only reset, configure and add_ingredients change the epoch. A listener that merely calls
        // cook or drop_ice still lets the remaining notices through.
        if (epoch_ != epoch) return;
        switch (n.event) {
            case CookTimeline::Event::INGREDIENT_LANDED:
                ingredient_landed.emit(n.index);
                break;
            case CookTimeline::Event::INGREDIENTS_DONE:
                ingredients_done.emit();
                break;
            case CookTimeline::Event::COOK_FINISHED:
                cook_finished.emit();
                break;
        }
    }
}

}  // namespace game
