#pragma once
// The coffee machine over the station stage: it measures the stage for CoffeeMachine
// every frame, feeds it the pointer and draws the grinder, handle, container, cup and
// jug as the steps move them, with the flights, steam, stir, strokes, pattern card,
// countdown and sound word. Its "Layout" child holds the StationProp pieces placed in
// the design frame; the board drives it through machine().

#include "engine/ui/control.h"
#include "game/ui/coffee_machine.h"
#include "game/ui/touch_watch.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace game {

class CookStage;
class StationProp;

class CoffeeStage : public engine::Control {
  public:
    static constexpr float MIN_DRAW_PX = 8.0f;
    static constexpr const char* LAYOUT_SCENE = "scenes/ui/coffee_layout.json";
    // The pieces the stage draws itself; the machine too, so that what stands at its spout
    // and group head is drawn over it, not hidden behind its picture.
    static constexpr std::array<const char*, 6> ANIMATED_PROPS = {
        "Machine", "Grinder", "Handle", "Container", "Cup", "MilkJug"};

    explicit CoffeeStage(std::string name = "CoffeeStage", MinigamePorts ports = {});

    CoffeeMachine& machine() { return machine_; }
    const CoffeeMachine& machine() const { return machine_; }
    // The station stage, by path from this stage; the sibling "Cook" by default.
    void set_cook_path(std::string path) { cook_path_ = std::move(path); }
    // Takes the layout as the "Layout" child and hides the pieces drawn here.
    void set_layout(std::unique_ptr<engine::Control> layout);

    // Reads the station stage and the layout into the machine's points; false without a
    // station stage.
    bool measure();

    void process(double dt) override;
    void input(const engine::InputEvent& event) override;
    bool gui_input(const engine::InputEvent& event) override;
    void draw_control(engine::Canvas& canvas) override;
    // "step", "shown", "scores", "art", "word", "strokes", "gauge", "countdown", "band" (lo hi
    // speed); "rect:NAME" a prop's rectangle on screen as "x y w h", hidden ones too. Scripts press
    // the props by their paths under "Layout".
    std::optional<std::string> automation_property(std::string_view name) const override;

  private:
    void shown_changed(bool shown);
    CookStage* cook() const;
    StationProp* prop(const char* name) const;
    engine::TextureRegion picture(const char* name) const;

    // Drawing (coffee_stage_drawing.cpp).
    void draw_machine(engine::Canvas& canvas) const;
    void draw_stream(engine::Canvas& canvas) const;
    void draw_grinder(engine::Canvas& canvas) const;
    void draw_handle(engine::Canvas& canvas) const;
    void draw_container(engine::Canvas& canvas) const;
    void draw_stir(engine::Canvas& canvas) const;
    void draw_cup(engine::Canvas& canvas) const;
    void draw_latte(engine::Canvas& canvas, engine::Rect2 mouth) const;
    void draw_jug(engine::Canvas& canvas) const;
    void draw_flights(engine::Canvas& canvas) const;
    void draw_puffs(engine::Canvas& canvas) const;
    void draw_cue(engine::Canvas& canvas) const;
    void draw_words(engine::Canvas& canvas) const;
    void draw_text(engine::Canvas& canvas, const std::string& text, engine::Vec2 centre,
                   float size_u, engine::Color color, float turn = 0.0f) const;
    engine::Vec2 container_point() const;
    float cup_scale() const;

    CoffeeMachine machine_;
    std::string cook_path_ = "../Cook";
    engine::Control* layout_ = nullptr;
    TouchWatch touch_;
    mutable std::map<std::string, engine::TextureRegion> latte_;
};

}  // namespace game
