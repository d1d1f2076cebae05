#pragma once
// The rules of the chop, stir, fry and roll games: which station plays which, each
// game's difficulty from the guest's tolerance and sweep, the grading of an error into
// an accuracy, and the texts shown around the brew meter. Holds no state.

#include "game/cafe/prep_params.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class OrderSystem;

class PrepGame {
  public:
    PrepGame() = delete;

    static constexpr double REF_TOLERANCE = 0.1;
    static constexpr double REF_SWEEP = 0.448;
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> STATION_GAMES = {
        {{"cutting_board", "chop"},
         {"mixing_bowl", "stir"},
         {"matcha", "stir"},
         {"pan", "fry"},
         {"steamer", "roll"}}};
    static constexpr double FRY_IDEAL = 0.74;
    static constexpr double FRY_BURNT = 1.06;
    static constexpr double FRY_SCALE = 1.5;

    // The food game of a station, or "".
    static std::string for_station(std::string_view station);

    static std::string meter_title(std::string_view game, std::string_view station = "");
    static std::string prompt(std::string_view game);
    static std::string ready_hint(std::string_view game);
    static std::string meter_hint(std::string_view game);
    static std::string result_word(std::string_view game, int stars, bool burnt = false);

    static PrepParams chop_params(double tolerance, double sweep, int ingredients);
    static PrepParams stir_params(double tolerance, double sweep);
    static PrepParams roll_params(double tolerance, double sweep);
    static PrepParams fry_params(double tolerance, double sweep);

    // The accuracy of an error (0 or more) under the record's limits, with `perfect`
    // the accuracy at the perfect limit.
    static double grade(double err, const PrepParams& params, double perfect);
    // The same, reading the perfect accuracy from the order service at every call.
    static double grade(double err, const PrepParams& params, const OrderSystem& orders);
};

}  // namespace game
