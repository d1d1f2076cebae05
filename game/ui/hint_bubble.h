#pragma once
// A round badge with one glyph that bobs over a guest or an object to say what it
// wants, a child named "HintBubble" of its node. Callers apply the look their state
// calls for on every refresh; an unchanged look leaves the badge and its motion alone.

#include "engine/core/math.h"
#include "engine/render/kept_drawing.h"
#include "engine/ui/world_control.h"
#include "game/state/hint_spec.h"
#include "game/world/hint_badges.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class Label;
class Node2D;
}  // namespace engine

namespace game {

class HintBubble : public engine::WorldControl {
  public:
    static constexpr const char* NODE_NAME = "HintBubble";
    static constexpr float RADIUS = 13.0f;
    static constexpr float BORDER_W = 2.0f;
    static constexpr double BOB_PERIOD = 2.4;
    static constexpr float BOB_AMP = 3.0f;
    static constexpr float PULSE_AMP = 0.1f;
    static constexpr int GLYPH_FONT_SIZE = 13;
    static constexpr int DEPTH = 50;
    static constexpr engine::Vec2 DEFAULT_ANCHOR{0.0f, -60.0f};

    struct Colours {
        engine::Color border;
        engine::Color glyph;
    };
    static constexpr std::array<std::pair<std::string_view, Colours>, 3> VARIANTS = {{
        {"b-heart", {{0.851f, 0.435f, 0.561f}, {0.612f, 0.239f, 0.361f}}},
        {"b-alert", {{0.878f, 0.569f, 0.227f}, {0.541f, 0.31f, 0.118f}}},
        {"b-coin", {{0.847f, 0.698f, 0.227f}, {0.478f, 0.353f, 0.063f}}},
    }};
    // Any other variant draws as "b-heart".
    static Colours colours_of(std::string_view variant);

    // Creates, updates or (for an empty look) removes the node's badge, which then
    // rests at `at` in the node's space. Returns the badge, or null once removed.
    static HintBubble* apply(engine::Node2D& node, const HintSpec& spec, engine::Vec2 at);
    // The world's badges (the surface hints of the item pictures) drawn as hint bubbles;
    // a node that is no Node2D shows none.
    static HintBadges& badges();

    HintBubble();
    const char* theme_type_name() const override { return "HintBubble"; }

    // What the badge shows; a scene may set these on a badge it places.
    void set_glyph(std::string glyph);
    const std::string& glyph() const { return shown_.glyph; }
    void set_variant(std::string variant);
    const std::string& variant() const { return shown_.variant; }
    void set_pulse(bool on) { shown_.pulse = on; }
    bool pulse() const { return shown_.pulse; }
    // The resting place in the node's space; the bob lifts the badge above it.
    void set_anchor(engine::Vec2 at) { anchor_ = at; }
    engine::Vec2 anchor() const { return anchor_; }
    const HintSpec& shown() const { return shown_; }

    // Seconds into the bob, from a random point of the period.
    double clock() const { return clock_; }
    void set_clock(double seconds) { clock_ = seconds; }

    std::string automation_text() const override { return shown_.glyph; }

    void process(double dt) override;
    void draw_control(engine::Canvas& canvas) override;

  private:
    void move();

    engine::Label* glyph_label_ = nullptr;
    engine::KeptDrawing drawing_;
    HintSpec shown_;
    engine::Vec2 anchor_ = DEFAULT_ANCHOR;
    double clock_ = 0.0;
};

}  // namespace game
