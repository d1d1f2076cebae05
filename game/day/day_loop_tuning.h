#pragma once
// The day loop's tunables, DayLoop::tuning. These are the game's values; only tests
// change them.

namespace game {

struct DayLoopTuning {
    double base_seconds_per_hour = 30.0;
    double night_weight_boost = 8.0;
    int repeat_gap = 2;
    double spawn_interval_min = 4.0;
    double spawn_interval_max = 10.0;
    int early_day_last = 5;
    double early_day_spawn_scale = 0.6;
    double lounge_linger_min = 90.0;
    double lounge_linger_max = 240.0;
    int lounge_tip_min = 3;
    // 0 or less turns lounge tips off.
    int lounge_tip_max = 8;
    double messy_nook_linger_scale = 0.4;
    double catchup_time_scale = 40.0;
    double catchup_max_seconds = 900.0;
};

}  // namespace game
