#pragma once
// Volume levels: the game speaks decibels, the mixer wants a linear gain.

namespace engine {

// Below this a level counts as silence.
constexpr double SILENT_DB = -80.0;

// 0 dB → 1.0, −6 dB → about 0.5; at or below SILENT_DB (or NaN) → 0.
double db_to_linear(double db);
// The inverse; a gain of 0 or less gives SILENT_DB.
double linear_to_db(double gain);

}  // namespace engine
