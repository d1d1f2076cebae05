#pragma once
// The difficulty record of one food-preparation game, in its chop, stir/roll or fry
// form. Error limits a record leaves unset take the grading defaults.

#include <optional>

namespace game {

struct PrepParams {
    // chop
    int cuts = 0;
    double speed = 0.0;
    // stir, roll (and fry's ideal doneness)
    double ideal = 0.0;
    double band = 0.0;
    double lo = 0.0;
    double hi = 0.0;
    double fill_seconds = 0.0;
    double limit = 0.0;
    // fry
    double rate = 0.0;
    double half = 0.0;
    double burnt = 0.0;
    double scale = 0.0;
    // every form
    std::optional<double> perfect_err;
    std::optional<double> good_err;
    std::optional<double> miss_err;
};

}  // namespace game
