/*
 * Draws the day's weather as a tint, slanted rain lines and a white flash, all taken from the
 * `rain` field. While the node is visible, each frame compares the calendar's weather with the
 * rain's, advances the drops and asks for a redraw. Drawing in turn records the canvas size, which
 * the next step uses as the area for the drops.
 */
#include "game/world/weather_overlay.h"

#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "game/day/season_system.h"
#include "game/state/services.h"
#include "game/world/service_lookup.h"

namespace game {

namespace {

constexpr uint64_t DROP_SEED = 0x7261696e;

}  // namespace

WeatherOverlay::WeatherOverlay(std::string name)
    : engine::CanvasItem(std::move(name)), rng_(DROP_SEED) {}

void WeatherOverlay::ready() {
    if (!season_) {
        // A calendar set beforehand wins; the tree is searched only when there is none.
        if (Services* services = find_services(*this)) season_ = &services->season_system();
    }
    if (!season_)
        engine::log_warn("WeatherOverlay", "no calendar in the tree; the sky stays clear");
    rain.set_weather(season_ ? season_->current_weather : std::string(SeasonCalendar::SUNNY),
                     screen_, rng_);
    set_process(true);
}

void WeatherOverlay::follow_weather() {
    // Compared first, so that the rain is set up again only when the weather changes and not on
    // every frame.
    if (season_ && season_->current_weather != rain.weather())
        rain.set_weather(season_->current_weather, screen_, rng_);
}

void WeatherOverlay::process(double dt) {
    if (!is_visible_in_tree()) return;
    follow_weather();
    rain.step(dt, screen_, rng_);
    queue_redraw();
}

void WeatherOverlay::draw(engine::Canvas& canvas) {
    const engine::Vec2 size = canvas.size();
    // An empty canvas keeps the last good size, so the drops still have an area to fall in.
    if (size.x > 0.0f && size.y > 0.0f) screen_ = size;
    const engine::Rect2 screen({0.0f, 0.0f}, screen_);
    canvas.draw_rect(screen, RainField::tint_for(rain.weather()));
    const float width = rain.stormy() ? STORM_RAIN_WIDTH : RAIN_WIDTH;
    for (const RainDrop& drop : rain.drops()) {
        // A drop of length 20 is drawn from its position to a point 3.6 further in x and 20
        // further in y.
        const engine::Vec2 tail{drop.length * DROP_SLANT, drop.length};
        canvas.draw_line(drop.position, drop.position + tail, RainField::RAIN_COLOUR, width);
    }
    if (rain.flash() > 0.0) {
        // The flash scales the opacity: a flash of 0.5 gives an alpha of 0.225.
        const auto alpha = static_cast<float>(FLASH_STRENGTH * rain.flash());
        canvas.draw_rect(screen, engine::Color(1.0f, 1.0f, 1.0f, alpha));
    }
}

}  // namespace game
