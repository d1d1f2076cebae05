/*
 * Keeps rain and lightning as plain state that step advances and a drawer can read. set_weather
 * comes first, as the stored weather decides the drops and whether lightning runs. All chance
 * comes from the caller's Rng.
 */
#include "game/world/rain_field.h"

#include "engine/core/rng.h"
#include "game/day/season_calendar.h"

#include <algorithm>

namespace game {

engine::Color RainField::tint_for(std::string_view weather) {
    if (weather == SeasonCalendar::RAINY) return RAINY_TINT;
    if (weather == SeasonCalendar::STORMY) return STORMY_TINT;
    return SUNNY_TINT;
}

bool RainField::stormy() const {
    return weather_ == SeasonCalendar::STORMY;
}

void RainField::set_weather(std::string_view weather, engine::Vec2 screen, engine::Rng& rng) {
    // Stored before anything else because stormy(), here and in make_drop, reads it.
    weather_ = std::string(weather);
    flash_ = 0.0;
    countdown_ = 0.0;
    drops_.clear();
    int count = 0;
    if (weather == SeasonCalendar::RAINY) count = rainy_drops;
    if (stormy()) {
        count = stormy_drops;
        countdown_ = rng.randf_range(FIRST_FLASH_MIN, FIRST_FLASH_MAX);
    }
    // A negative tunable would turn into a huge size_t, so it is held to 0.
    drops_.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) drops_.push_back(make_drop(screen, rng));
}

RainDrop RainField::make_drop(engine::Vec2 screen, engine::Rng& rng) const {
    // At the default speed a storm's drops fall at 884 to 1326 pixels per second and are 14 to
    // 25.2 long.
    const double base_speed = rain_speed * (stormy() ? STORM_SPEED_FACTOR : 1.0);
    RainDrop drop;
    drop.position = {static_cast<float>(rng.randf_range(0.0, screen.x)),
                     static_cast<float>(rng.randf_range(0.0, screen.y))};
    drop.length = static_cast<float>(rng.randf_range(DROP_LENGTH_MIN, DROP_LENGTH_MAX)) *
                  (stormy() ? STORM_LENGTH_FACTOR : 1.0f);
    drop.speed = static_cast<float>(base_speed * rng.randf_range(DROP_SPEED_MIN, DROP_SPEED_MAX));
    return drop;
}

void RainField::step(double dt, engine::Vec2 screen, engine::Rng& rng) {
    for (RainDrop& drop : drops_) move_drop(drop, dt, screen, rng);
    if (stormy()) run_lightning(dt, rng);
}

void RainField::move_drop(RainDrop& drop, double dt, engine::Vec2 screen, engine::Rng& rng) const {
    drop.position.y += static_cast<float>(drop.speed * dt);
    drop.position.x += static_cast<float>(rain_drift * dt);
    if (drop.position.y > screen.y) {
        // Starts one length above the top, so the drop slides into view.
        drop.position = {static_cast<float>(rng.randf_range(0.0, screen.x)), -drop.length};
    } else if (drop.position.x > screen.x) {
        // Keeps the overshoot: on a screen 800 wide, 803 becomes 3.
        drop.position.x -= screen.x;
    }
}

void RainField::run_lightning(double dt, engine::Rng& rng) {
    // Fading comes before the strike, so a new flash shows at its full 1; it is gone after a third
    // of a second.
    if (flash_ > 0.0) flash_ = std::max(0.0, flash_ - FLASH_FADE_PER_SECOND * dt);
    countdown_ -= dt;
    if (countdown_ <= 0.0) {
        flash_ = 1.0;
        countdown_ = rng.randf_range(NEXT_FLASH_MIN, NEXT_FLASH_MAX);
    }
}

}  // namespace game
