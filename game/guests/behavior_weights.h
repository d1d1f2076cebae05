#pragma once
// The tunable weights of the guests' order and seat choices. These are the game's values;
// only tests change them, through Behavior::weights.

namespace game {

struct BehaviorWeights {
    double order_liked_ingredient = 2.0;
    double order_weather = 1.0;
    // Added to `order_weather` for a weather-sensitive guest.
    double order_weather_sensitive = 2.5;
    double order_seasonal = 3.0;
    // Added to `order_seasonal` for a seasonal seeker.
    double order_seasonal_seeker = 3.0;
    // Scaled by the guest's relationship points / 100.
    double order_signature = 3.0;
    double order_repeat = 1.5;
    double order_milestone_request = 8.0;
    // The least weight of any item in the draw, so nothing is ever ruled out.
    double order_base_weight = 0.15;
    double seat_liked_near = 3.0;
    double seat_disliked_near = 4.0;
    double seat_fav_decor = 3.0;
    double seat_trait_pref = 2.0;
    // World units.
    double seat_near_radius = 140.0;
    double seat_decor_radius = 200.0;
    double seat_jitter = 0.4;
    double patience_comfort_step = 0.1;
};

}  // namespace game
