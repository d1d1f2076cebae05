#pragma once
// The brew meter: the horizontal gauge of the order board that the timing gauge, the
// coffee machine and the food games all show their state on. A gradient bar in one of
// four styles with target bands and their gold cores, a value marker, a faint ghost
// marker, a progress track and a caption at each end. It only draws and keeps no game
// state: a press on it reaches the card around it.

#include "engine/ui/control.h"
#include "game/cafe/brew_meter_view.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class BrewMeter : public engine::Control, public BrewMeterView {
  public:
    static constexpr float MIN_DRAW_PX = 8.0f;
    static constexpr double DEFAULT_HOT_LO = 62.0;
    static constexpr double DEFAULT_HOT_HI = 82.0;
    static constexpr double DEFAULT_PERFECT = 0.85;

    // Where the parts of a meter of a given size go, in its own pixels.
    struct Layout {
        float unit = 0.0f;
        engine::Rect2 bar;
        engine::Rect2 marker_lane;
        engine::Rect2 track;
        float caption_top = 0.0f;
    };
    // The part of a band that shows, cut to the bar, and its gold core.
    struct BandSpan {
        float left = 0.0f, right = 0.0f;
        float core_left = 0.0f, core_right = 0.0f;
        bool has_core = false;
    };

    explicit BrewMeter(std::string name = "BrewMeter");

    // The perfect accuracy of the star rule, read at every configure().
    void set_perfect_accuracy(std::function<double()> source) { perfect_ = std::move(source); }

    void configure(double lo, double hi) override;
    void configure_prep(const std::vector<MeterBand>& bands, const std::string& style,
                        const std::string& left, const std::string& right) override;
    void set_value(double value) override;
    void set_stopped(bool stopped) override;
    void set_ghost(double value) override;
    void set_fill(double fraction) override;
    void set_meter_opacity(float opacity) override;

    double value() const { return value_; }
    bool stopped() const { return stopped_; }
    double hot_lo() const { return hot_lo_; }
    double hot_hi() const { return hot_hi_; }
    // The bands as drawn: before any set-up, the one band of hot_lo to hot_hi.
    std::vector<MeterBand> shown_bands() const;
    const std::string& style() const { return style_; }
    const std::array<std::string, 2>& captions() const { return captions_; }
    double ghost() const { return ghost_; }
    double fill() const { return fill_; }

    // Nothing for a meter under MIN_DRAW_PX either way.
    static std::optional<Layout> layout_for(engine::Vec2 size);
    // Nothing for an empty or inverted span, after cutting it to the bar.
    static std::optional<BandSpan> band_span(const MeterBand& band, const Layout& layout);
    // The gradient stops of a style; an unknown one is "temperature".
    static std::vector<std::pair<float, engine::Color>> style_stops(const std::string& style);
    static engine::Color state_color(const std::string& state);

    const char* theme_type_name() const override { return "BrewMeter"; }
    void draw_control(engine::Canvas& canvas) override;
    std::optional<std::string> automation_property(std::string_view name) const override;

  private:
    void draw_bar(engine::Canvas& canvas, const Layout& layout) const;
    void draw_band(engine::Canvas& canvas, const Layout& layout, const MeterBand& band) const;
    void draw_marker(engine::Canvas& canvas, const Layout& layout, double at, bool ghost) const;
    void draw_track(engine::Canvas& canvas, const Layout& layout) const;
    void draw_captions(engine::Canvas& canvas, const Layout& layout) const;

    double value_ = 0.0;
    double hot_lo_ = DEFAULT_HOT_LO;
    double hot_hi_ = DEFAULT_HOT_HI;
    bool stopped_ = false;
    bool set_up_ = false;
    std::vector<MeterBand> bands_;
    std::string style_ = "temperature";
    std::array<std::string, 2> captions_ = {"cold", "hot"};
    double ghost_ = -1.0;
    double fill_ = -1.0;
    std::function<double()> perfect_;
};

}  // namespace game
