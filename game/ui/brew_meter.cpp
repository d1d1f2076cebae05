/*
 * Draws a horizontal gauge whose values run from 0 to 100. The setters store state and ask for a
 * redraw, and draw_control() then turns the current size into a Layout and paints the parts back
 * to front. Lengths are in a unit taken from the control's size, so the parts scale together while
 * the bar spans the full width. layout_for() and band_span() are static and hold the geometry,
 * apart from the canvas work that uses it.
 */
#include "game/ui/brew_meter.h"

#include "engine/render/canvas.h"
#include "engine/render/shape_points.h"
#include "engine/ui/ui_text.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace game {

namespace {

using engine::Color;
using engine::Rect2;
using engine::Vec2;

// In meter units (u): a meter is 70 u wide and 7.8 u tall at its natural shape.
constexpr float WIDTH_UNITS = 70.0f;
// The marker lane takes 5.6 of these and leaves 2.2 below it for the captions.
constexpr float HEIGHT_UNITS = 7.8f;
constexpr float BAR_HEIGHT = 3.4f;
constexpr float BAR_RADIUS = 1.8f;
constexpr float MARKER_WIDTH = 1.4f;
constexpr float MARKER_HEIGHT = 5.6f;
constexpr float GHOST_SHARE = 0.6f;
constexpr float TRACK_HEIGHT = 0.9f;
constexpr float TRACK_GAP = 0.25f;
constexpr float CAPTION_SIZE = 1.6f;
// The least half-width of a core, in units.
constexpr float MIN_CORE = 0.5f;
constexpr float LINE = 0.3f;
constexpr float BAND_INSET = 0.2f;
constexpr int CORNER_STEPS = 6;

constexpr Color INK = Color::rgba8(0x4A, 0x37, 0x28);
constexpr Color CAPTION_INK = Color::rgba8(0x4A, 0x37, 0x28, 0xA6);
constexpr Color BAND_GOLD = Color(0.847f, 0.698f, 0.345f, 0.95f);
constexpr Color CORE_GOLD = Color::rgba8(0xE9, 0xB8, 0x4A);
constexpr Color CORE_EDGE = Color::rgba8(0xA9, 0x7C, 0x21);
constexpr Color MARKER_STOPPED = Color::rgba8(0xD8, 0xB2, 0x58);
constexpr Color MARKER_SWEEPING = Color::rgba8(0xFF, 0xFD, 0xF8);
constexpr Color MARKER_SHADOW = Color::rgba8(0x4A, 0x37, 0x28, 0x40);
constexpr Color GHOST = Color::rgba8(0xFF, 0xFD, 0xF8, 0x73);
constexpr Color TRACK_BACK = Color::rgba8(0x4A, 0x37, 0x28, 0x26);

// Stops run in rising order from 0 to 1, which gradient_at() and draw_bar() rely on.
struct Style {
    const char* name;
    std::vector<std::pair<float, Color>> stops;
};

const std::vector<Style>& styles() {
    // The first entry is the fallback for unknown names in style_stops(), so "temperature" has to
    // stay at the front.
    static const std::vector<Style> all = {
        {"temperature",
         {{0.0f, Color::rgba8(0x7F, 0xA6, 0xD0)},
          {0.26f, Color::rgba8(0xA9, 0xC4, 0xE4)},
          {0.5f, Color::rgba8(0xF3, 0xE3, 0xC9)},
          {0.74f, Color::rgba8(0xF0, 0xA9, 0xB4)},
          {1.0f, Color::rgba8(0xE0, 0x7C, 0x8C)}}},
        {"wood", {{0.0f, Color::rgba8(0xF0, 0xA9, 0xB4)}, {1.0f, Color::rgba8(0xE0, 0x7C, 0x8C)}}},
        {"tempo",
         {{0.0f, Color::rgba8(0xE3, 0xD6, 0xBC)},
          {0.46f, Color::rgba8(0xCD, 0xE3, 0xB4)},
          {0.7f, Color::rgba8(0xF3, 0xE3, 0xC9)},
          {1.0f, Color::rgba8(0xF0, 0xA9, 0xB4)}}},
        {"doneness",
         {{0.0f, Color::rgba8(0xF6, 0xEE, 0xDE)},
          {0.38f, Color::rgba8(0xEB, 0xD9, 0xB4)},
          {0.62f, Color::rgba8(0xC9, 0x8A, 0x45)},
          {0.82f, Color::rgba8(0x8A, 0x5A, 0x2E)},
          {1.0f, Color::rgba8(0x3B, 0x2F, 0x26)}}},
    };
    return all;
}

Color gradient_at(const std::vector<std::pair<float, Color>>& stops, float t) {
    if (t <= stops.front().first) return stops.front().second;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t > stops[i].first) continue;
        const float span = stops[i].first - stops[i - 1].first;
        const float k = span > 0.0f ? (t - stops[i - 1].first) / span : 1.0f;
        return stops[i - 1].second.lerp(stops[i].second, k);
    }
    return stops.back().second;
}

// The part of a convex outline between two upright lines (Sutherland-Hodgman, twice).
std::vector<Vec2> between(const std::vector<Vec2>& outline, float left, float right) {
    // Walks the edges a to b, keeping each inside corner and adding the point where an edge
    // crosses x, so the corners stay in order. An outline wholly outside gives an empty list,
    // which the callers catch by asking for three points.
    auto cut = [](const std::vector<Vec2>& in, float x, bool keep_right) {
        std::vector<Vec2> out;
        auto inside = [x, keep_right](Vec2 p) { return keep_right ? p.x >= x : p.x <= x; };
        for (size_t i = 0; i < in.size(); ++i) {
            const Vec2 a = in[i];
            const Vec2 b = in[(i + 1) % in.size()];
            if (inside(a)) out.push_back(a);
            if (inside(a) != inside(b)) {
                // Only an edge with one end inside gets here, so a.x and b.x differ and the
                // division holds.
                const float k = (x - a.x) / (b.x - a.x);
                out.push_back({x, a.y + (b.y - a.y) * k});
            }
        }
        return out;
    };
    return cut(cut(outline, left, true), right, false);
}

// The cap matters: 1.8 units is more than half the 3.4 unit bar, so a bar from layout_for() gets
// 1.7 and its ends are full half circles.
float bar_radius(const BrewMeter::Layout& layout) {
    return std::min(BAR_RADIUS * layout.unit, layout.bar.size.y / 2.0f);
}

// The radius shrinks by the same inset as the sides, which keeps an inner outline parallel to the
// outer one around the corners.
std::vector<Vec2> bar_outline(const BrewMeter::Layout& layout, float inset = 0.0f) {
    Rect2 r = layout.bar;
    r.position += Vec2{inset, inset};
    r.size -= Vec2{2 * inset, 2 * inset};
    return engine::rounded_rect_points(r, std::max(0.0f, bar_radius(layout) - inset), CORNER_STEPS);
}

// Default stream formatting drops trailing zeros, so 62.0 reads "62".
std::string number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

BrewMeter::BrewMeter(std::string name) : Control(std::move(name)) {
    // A press on the meter belongs to the card around it.
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

// Sets up a single hot band and clears what a food game may have left: its style, captions, ghost
// and fill. The value and the stopped flag stay as they were.
void BrewMeter::configure(double lo, double hi) {
    hot_lo_ = lo;
    hot_hi_ = hi;
    style_ = "temperature";
    captions_ = {"cold", "hot"};
    ghost_ = -1.0;
    fill_ = -1.0;
    const double perfect = perfect_ ? perfect_() : DEFAULT_PERFECT;
    // The last number is the core's half-width in gauge points. For 62 to 82 with a perfect
    // accuracy of 0.85 it is 10 * 0.15 = 1.5, so the core covers 70.5 to 73.5.
    bands_ = {{lo, hi, "pending", (hi - lo) / 2.0 * (1.0 - perfect)}};
    set_up_ = true;
    queue_redraw();
}

// Takes the bands as given, cores included. Ghost, fill and the hot range are not touched here, so
// callers set ghost and fill on their own.
void BrewMeter::configure_prep(const std::vector<MeterBand>& bands, const std::string& style,
                               const std::string& left, const std::string& right) {
    style_ = style;
    captions_ = {left, right};
    bands_ = bands;
    set_up_ = true;
    queue_redraw();
}

void BrewMeter::set_value(double value) {
    value_ = value;
    queue_redraw();
}

void BrewMeter::set_stopped(bool stopped) {
    stopped_ = stopped;
    queue_redraw();
}

void BrewMeter::set_ghost(double value) {
    ghost_ = value;
    queue_redraw();
}

void BrewMeter::set_fill(double fraction) {
    fill_ = fraction;
    queue_redraw();
}

void BrewMeter::set_meter_opacity(float opacity) {
    set_modulate(Color(1, 1, 1, opacity));
}

std::vector<MeterBand> BrewMeter::shown_bands() const {
    if (set_up_) return bands_;
    // Until a set-up call the band is worked out anew at each draw, so it follows the accuracy
    // source; afterwards the stored bands stand until the next set-up.
    const double perfect = perfect_ ? perfect_() : DEFAULT_PERFECT;
    return {{hot_lo_, hot_hi_, "pending", (hot_hi_ - hot_lo_) / 2.0 * (1.0 - perfect)}};
}

std::optional<BrewMeter::Layout> BrewMeter::layout_for(Vec2 size) {
    if (size.x < MIN_DRAW_PX || size.y < MIN_DRAW_PX) return std::nullopt;
    Layout l;
    // The tighter side sets the unit. At 140 by 20 px it is min(2, 2.56) = 2; the 15.6 px of
    // content is centred with top at 2.2, the bar runs from y 4.4 to 11.2, and the captions start
    // at 13.4.
    l.unit = std::min(size.x / WIDTH_UNITS, size.y / HEIGHT_UNITS);
    const float top = (size.y - HEIGHT_UNITS * l.unit) / 2.0f;
    l.marker_lane = {0, top, size.x, MARKER_HEIGHT * l.unit};
    const float middle = top + MARKER_HEIGHT * l.unit / 2.0f;
    l.bar = {0, middle - BAR_HEIGHT * l.unit / 2.0f, size.x, BAR_HEIGHT * l.unit};
    l.track = {0, l.bar.end().y + TRACK_GAP * l.unit, size.x, TRACK_HEIGHT * l.unit};
    l.caption_top = top + MARKER_HEIGHT * l.unit;
    return l;
}

std::optional<BrewMeter::BandSpan> BrewMeter::band_span(const MeterBand& band,
                                                        const Layout& layout) {
    const float width = layout.bar.size.x;
    // Values past either end are cut to it, so a band of 90 to 110 shows as 90 to 100.
    auto x_of = [&](double v) {
        return layout.bar.position.x +
               static_cast<float>(std::clamp(v, 0.0, 100.0) / 100.0) * width;
    };
    BandSpan span;
    span.left = x_of(band.lo);
    span.right = x_of(band.hi);
    if (!(span.right > span.left)) return std::nullopt;
    if (band.core > 0.0) {
        // Centred on what shows of the band, so a band cut by an end keeps its core inside.
        const float middle = (span.left + span.right) / 2.0f;
        // A core of 1.5 on a 140 px bar is 2.1 px to each side of the middle. The lower bound
        // keeps a very small core visible.
        const float half =
            std::max(static_cast<float>(band.core / 100.0) * width, MIN_CORE * layout.unit);
        // Cut to the band again, since the lower bound can be wider than a narrow band.
        span.core_left = std::max(span.left, middle - half);
        span.core_right = std::min(span.right, middle + half);
        span.has_core = true;
    }
    return span;
}

std::vector<std::pair<float, Color>> BrewMeter::style_stops(const std::string& style) {
    for (const Style& s : styles())
        if (style == s.name) return s.stops;
    return styles().front().stops;
}

Color BrewMeter::state_color(const std::string& state) {
    if (state == "perfect") return {0.804f, 0.89f, 0.706f, 0.95f};
    if (state == "good") return {0.953f, 0.89f, 0.788f, 0.95f};
    if (state == "miss") return {0.965f, 0.749f, 0.78f, 0.95f};
    // "pending" and unknown states share this colour.
    return {0.976f, 0.918f, 0.769f, 0.86f};
}

void BrewMeter::draw_control(engine::Canvas& canvas) {
    const std::optional<Layout> layout = layout_for(size());
    if (!layout) return;
    draw_bar(canvas, *layout);
    for (const MeterBand& band : shown_bands()) draw_band(canvas, *layout, band);
    // The outline comes after the bands, which would otherwise paint over its inner edge.
    canvas.draw_polyline(bar_outline(*layout), INK, LINE * layout->unit, true, true);
    // A negative ghost or fill means there is none to show, while 0 is a real value. The ghost
    // goes first so the live marker covers it where they meet.
    if (ghost_ >= 0.0) draw_marker(canvas, *layout, ghost_, true);
    draw_marker(canvas, *layout, value_, false);
    if (fill_ >= 0.0) draw_track(canvas, *layout);
    draw_captions(canvas, *layout);
}

// One polygon per stretch between two stops: a shape's colours blend only between its
// own corners.
void BrewMeter::draw_bar(engine::Canvas& canvas, const Layout& layout) const {
    const auto stops = style_stops(style_);
    const std::vector<Vec2> outline = bar_outline(layout);
    const float x0 = layout.bar.position.x;
    const float w = layout.bar.size.x;
    for (size_t i = 1; i < stops.size(); ++i) {
        const float left = x0 + stops[i - 1].first * w;
        const float right = x0 + stops[i].first * w;
        if (right <= left) continue;
        const std::vector<Vec2> part = between(outline, left, right);
        if (part.size() < 3) continue;
        std::vector<Color> colours;
        // Each piece lies within one pair of stops, so blending between its corners matches the
        // gradient.
        for (const Vec2& p : part) colours.push_back(gradient_at(stops, (p.x - x0) / w));
        canvas.draw_polygon(part, colours, false);
    }
}

void BrewMeter::draw_band(engine::Canvas& canvas, const Layout& layout,
                          const MeterBand& band) const {
    const std::optional<BandSpan> span = band_span(band, layout);
    if (!span) return;
    const float u = layout.unit;
    // Cut from the bar's own outline, so a band that reaches 0 or 100 follows the rounded end.
    const std::vector<Vec2> fill = between(bar_outline(layout), span->left, span->right);
    if (fill.size() >= 3) canvas.draw_polygon(fill, state_color(band.state), false);
    const std::vector<Vec2> inner =
        between(bar_outline(layout, BAND_INSET * u), span->left + BAND_INSET * u,
                span->right - BAND_INSET * u);
    // A band too narrow for the inset leaves fewer than three points and goes without this inner
    // line.
    if (inner.size() >= 3) canvas.draw_polyline(inner, BAND_GOLD, LINE * u * 0.8f, true, false);
    const float top = layout.bar.position.y;
    const float height = layout.bar.size.y;
    // The right edge starts one line width early, so both edges lie within the band.
    for (float x : {span->left, span->right - LINE * u})
        canvas.draw_rect({x, top, LINE * u, height}, CORE_EDGE);
    if (!span->has_core) return;
    const Rect2 core{span->core_left, top + BAND_INSET * u, span->core_right - span->core_left,
                     height - 2 * BAND_INSET * u};
    canvas.draw_rect(core, CORE_GOLD);
    for (float x : {core.position.x, core.end().x - LINE * u * 0.6f})
        canvas.draw_rect({x, core.position.y, LINE * u * 0.6f, core.size.y}, CORE_EDGE);
}

void BrewMeter::draw_marker(engine::Canvas& canvas, const Layout& layout, double at,
                            bool ghost) const {
    const float u = layout.unit;
    const float x = layout.bar.position.x +
                    static_cast<float>(std::clamp(at, 0.0, 100.0) / 100.0) * layout.bar.size.x;
    const float height = MARKER_HEIGHT * u * (ghost ? GHOST_SHARE : 1.0f);
    const float middle = layout.marker_lane.position.y + layout.marker_lane.size.y / 2.0f;
    // Kept on the bar at either end.
    const float width = MARKER_WIDTH * u;
    // A marker is 1.4 units wide and the width is at least 70 units, so the upper bound cannot
    // fall below zero. On a 140 px meter of unit 2, value 0 puts the 2.8 px marker at 0 and value
    // 100 puts it at 137.2.
    const float left = std::clamp(x - width / 2.0f, 0.0f, size().x - width);
    const Rect2 body{left, middle - height / 2.0f, width, height};
    const float radius = width * 0.45f;
    if (ghost) {
        canvas.draw_rounded_box(body, radius, GHOST);
        return;
    }
    Rect2 shadow = body;
    shadow.position += Vec2{0.15f * u, 0.25f * u};
    canvas.draw_rounded_box(shadow, radius, MARKER_SHADOW);
    canvas.draw_rounded_box(body, radius, stopped_ ? MARKER_STOPPED : MARKER_SWEEPING, 0.2f * u,
                            INK);
}

void BrewMeter::draw_track(engine::Canvas& canvas, const Layout& layout) const {
    canvas.draw_rect(layout.track, TRACK_BACK);
    // A fill of 0 still shows the empty track; 0.25 on a 140 px meter gives 35 px.
    Rect2 done = layout.track;
    done.size.x *= static_cast<float>(std::clamp(fill_, 0.0, 1.0));
    if (done.size.x > 0.0f) canvas.draw_rect(done, BAND_GOLD);
}

void BrewMeter::draw_captions(engine::Canvas& canvas, const Layout& layout) const {
    const int px = static_cast<int>(std::floor(CAPTION_SIZE * layout.unit));
    // Below a unit of 0.625 the size rounds down to zero, so a meter narrower than 43.75 px has no
    // captions.
    if (px <= 0) return;
    engine::RunStyle style;
    style.font_role = "display";
    style.size = px;
    style.color = CAPTION_INK;
    const engine::TextLayout left = engine::layout_control_text(*this, tr(captions_[0]), style, {});
    // Laid out before drawing because its measured width decides where it starts. Both captions
    // land on whole pixels.
    const engine::TextLayout right =
        engine::layout_control_text(*this, tr(captions_[1]), style, {});
    engine::draw_control_text(*this, canvas, {0.0f, std::floor(layout.caption_top)}, left);
    engine::draw_control_text(*this, canvas,
                              {std::floor(size().x - right.size.x), std::floor(layout.caption_top)},
                              right);
}

std::optional<std::string> BrewMeter::automation_property(std::string_view name) const {
    if (name == "value") return number(value_);
    // Reports the hot range, such as "62,82", not the bands of configure_prep().
    if (name == "band") return number(hot_lo_) + "," + number(hot_hi_);
    if (name == "stopped") return stopped_ ? "true" : "false";
    return Control::automation_property(name);
}

}  // namespace game
