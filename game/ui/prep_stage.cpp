/*
 * Sits between the engine's control callbacks and the PrepPlay model, which holds the game state.
 * Each frame, and each pointer event passed on, first refreshes the model's layout, so the model
 * works with the station's present place and scale. The model's shown signal switches visibility,
 * frame updates and input, and process() turns input and then updates off again as the game runs
 * out.
 */
#include "game/ui/prep_stage.h"

#include "engine/render/texture_cache.h"
#include "engine/ui/gui.h"
#include "game/ui/cook_stage.h"

#include <cmath>
#include <cstdio>

namespace game {

PrepStage::PrepStage(std::string name, MinigamePorts ports)
    : engine::Control(std::move(name)), play_(std::move(ports)) {
    set_visible(false);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    play_.shown_changed.connect(this, [this](bool shown) { shown_changed(shown); });
}

void PrepStage::shown_changed(bool shown) {
    set_visible(shown);
    const bool running = play_.running();
    set_process(running);
    set_process_input(running);
    set_mouse_filter(running ? engine::MouseFilter::STOP : engine::MouseFilter::IGNORE);
    // A touch followed before the change must not carry over into the new state.
    touch_.forget();
    measure();
    queue_redraw();
}

void PrepStage::take_grips(const PrepStage& from) {
    knife_grip = from.knife_grip;
    whisk_grip = from.whisk_grip;
    matcha_whisk_grip = from.matcha_whisk_grip;
    pin_grip = from.pin_grip;
}

CookStage* PrepStage::cook() const {
    return get_node_as<CookStage>(cook_path_);
}

bool PrepStage::measure() {
    const CookStage* stage = cook();
    if (!stage) return false;
    play_.set_layout(
        {stage->box_unit(), stage->landing_point(), stage->art_scale(), stage->station(), size()});
    return true;
}

void PrepStage::process(double dt) {
    measure();
    play_.tick(dt);
    // Scoring hands the input back before the last frames.
    if (!play_.running() || play_.phase() != PrepPlay::Phase::PLAY) {
        set_process_input(false);
        set_mouse_filter(engine::MouseFilter::IGNORE);
    }
    // Updates outlast the input, because running() covers scoring as well; shown_changed() turns
    // both on for the next game.
    if (!play_.running()) set_process(false);
    queue_redraw();
}

void PrepStage::input(const engine::InputEvent& event) {
    if (const std::optional<engine::InputEvent> touch = touch_.follow(*this, event)) {
        measure();
        play_.input(*touch);
    }
}

bool PrepStage::gui_input(const engine::InputEvent& event) {
    // Raw touches are left to input(), which follows them through touch_; taking them here as well
    // would feed the model twice.
    if (event.type == engine::InputType::TOUCH) return false;
    measure();
    return play_.input(event);
}

const engine::TextureRegion& PrepStage::tool(size_t index) const {
    // Looked up on first use. A missing picture is kept as an empty region, so the cache is not
    // asked again; without a gui nothing is kept and a later call retries.
    if (!tools_[index]) {
        engine::TextureCache* textures = gui() ? gui()->textures() : nullptr;
        if (!textures) {
            static const engine::TextureRegion none;
            return none;
        }
        const std::string path = TOOL_SPRITES[index];
        tools_[index] = textures->exists(path) ? textures->get(path) : engine::TextureRegion{};
    }
    return *tools_[index];
}

std::optional<std::string> PrepStage::automation_property(std::string_view name) const {
    // Indexed by the enum's value, so the order must match PrepPlay::Phase.
    static constexpr std::array<const char*, 4> PHASES = {"idle", "play", "scoring", "done"};
    if (name == "phase") return PHASES[static_cast<size_t>(play_.phase())];
    if (name == "game") return play_.game();
    if (name == "cuts") return std::to_string(play_.cuts().size());
    // The knife starts at -0.06, which reads as -6.
    if (name == "knife") return std::to_string(std::lround(play_.knife() * 100));
    if (name == "speed") return std::to_string(play_.params().speed);
    if (name == "side") return std::to_string(play_.current_side());
    if (name == "burnt") return play_.burnt() ? "true" : "false";
    if (name == "progress") {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", play_.progress());
        return std::string(buf);
    }
    return engine::Control::automation_property(name);
}

}  // namespace game
