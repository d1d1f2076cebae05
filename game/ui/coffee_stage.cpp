/*
 * Connects the coffee machine model to the scene: it measures the layout, forwards time and
 * pointer events, and exposes the model's state to automation. Measuring comes before ticking or
 * handling input, so the model works with the current positions of the pieces. The model's shown
 * signal switches visibility, processing and input together, so a hidden stage neither ticks nor
 * blocks the mouse.
 */
#include "game/ui/coffee_stage.h"

#include "game/cafe/coffee_game.h"
#include "game/ui/cook_stage.h"
#include "game/ui/station_layout.h"
#include "game/ui/station_prop.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace game {

CoffeeStage::CoffeeStage(std::string name, MinigamePorts ports)
    : engine::Control(std::move(name)), machine_(std::move(ports)) {
    set_visible(false);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    set_clip_contents(true);
    machine_.shown_changed.connect(this, [this](bool shown) { shown_changed(shown); });
    resized.connect(this, [this] { queue_redraw(); });
}

// Replaces the previous layout, which is queued for deletion. Passing null leaves the stage
// without one: prop() then returns null, picture() an empty region, and the points fall back to
// their defaults.
void CoffeeStage::set_layout(std::unique_ptr<engine::Control> layout) {
    if (layout_) layout_->queue_free();
    layout_ = nullptr;
    if (!layout) return;
    layout->set_name("Layout");
    layout->set_mouse_filter(engine::MouseFilter::IGNORE);
    // The node tree takes ownership; layout_ is a plain pointer to the child.
    layout_ = static_cast<engine::Control*>(add_child(std::move(layout)));
    for (const char* name : ANIMATED_PROPS)
        if (StationProp* p = prop(name)) p->set_visible(false);
}

// Forgetting the followed touch on both edges keeps a finger held across a show or hide from
// carrying over. Measuring at once gives the first redraw current points.
void CoffeeStage::shown_changed(bool shown) {
    set_visible(shown);
    set_process(shown);
    set_process_input(shown);
    set_mouse_filter(shown ? engine::MouseFilter::STOP : engine::MouseFilter::IGNORE);
    touch_.forget();
    if (shown) measure();
    queue_redraw();
}

CookStage* CoffeeStage::cook() const {
    return get_node_as<CookStage>(cook_path_);
}

StationProp* CoffeeStage::prop(const char* name) const {
    return layout_ ? layout_->get_node_as<StationProp>(name) : nullptr;
}

engine::TextureRegion CoffeeStage::picture(const char* name) const {
    StationProp* p = prop(name);
    return p ? p->resolve_texture() : engine::TextureRegion{};
}

// Returns false without a cook stage and leaves the machine's earlier points in place. The layout
// is scaled and moved by the same fit that coffee_points computes from this rectangle, so props
// and points agree.
bool CoffeeStage::measure() {
    const CookStage* stage = cook();
    if (!stage) return false;
    const engine::Rect2 rect = stage->stage_rect();
    std::map<std::string, engine::Rect2> props;
    if (layout_) {
        const DesignFit fit = fit_design_frame(rect);
        layout_->set_scale({fit.fit, fit.fit});
        layout_->set_position(fit.offset);
        // Direct children only, hidden ones included, since visibility is not checked.
        for (const auto& child : layout_->children())
            if (const auto* p = dynamic_cast<const StationProp*>(child.get()))
                props[p->name()] = p->rect();
    }
    machine_.set_points(coffee_points(stage->box_unit(), rect, props));
    return true;
}

void CoffeeStage::process(double dt) {
    measure();
    machine_.tick(dt);
    queue_redraw();
}

// Touches arrive here, and what the follower makes of them goes to the machine; gui_input refuses
// touch events so that they are not fed in a second time.
void CoffeeStage::input(const engine::InputEvent& event) {
    if (const std::optional<engine::InputEvent> touch = touch_.follow(*this, event)) {
        measure();
        machine_.input(*touch);
    }
}

bool CoffeeStage::gui_input(const engine::InputEvent& event) {
    if (event.type == engine::InputType::TOUCH) return false;
    measure();
    return machine_.input(event);
}

// Values come back as text, numbers in lists parted by spaces, and unknown names go on to the base
// control.
std::optional<std::string> CoffeeStage::automation_property(std::string_view name) const {
    if (name == "step") return std::string(CoffeeMachine::step_name(machine_.step()));
    if (name == "shown") return machine_.shown() ? "true" : "false";
    if (name == "word") return machine_.sound_word();
    if (name == "countdown") return std::to_string(machine_.countdown());
    // Rounded to a whole number: 49.6 reads as "50".
    if (name == "gauge") return std::to_string(std::lround(machine_.gauge()));
    if (name == "band") {
        std::ostringstream out;
        out << machine_.plan().lo << " " << machine_.plan().hi << " " << machine_.plan().speed;
        return out.str();
    }
    if (name == "art") return machine_.art_grade().pattern;
    if (name == "strokes") return CoffeeGame::strokes_text(machine_.strokes());
    if (name == "scores") {
        std::ostringstream out;
        for (size_t i = 0; i < machine_.scores().size(); ++i)
            out << (i ? " " : "") << machine_.scores()[i];
        return out.str();
    }
    // A prop's rectangle on screen, "x y w h", hidden or not: scripts press there.
    if (name.starts_with("rect:")) {
        // The copy supplies the terminating zero prop() needs, which a string_view does not
        // promise. "rect:Cup" looks up "Cup"; a missing prop gives an empty string.
        const std::string which(name.substr(5));
        const StationProp* p = prop(which.c_str());
        if (!p) return std::string();
        const engine::Rect2 r = p->global_rect();
        std::ostringstream out;
        out << std::lround(r.position.x) << " " << std::lround(r.position.y) << " "
            << std::lround(r.size.x) << " " << std::lround(r.size.y);
        return out.str();
    }
    return engine::Control::automation_property(name);
}

}  // namespace game
