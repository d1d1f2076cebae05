/*
 * Converts between decibels and linear gain, treating a level at or below SILENT_DB as exact
 * silence.
 */
#include "engine/audio/decibels.h"

#include <cmath>

namespace engine {

double db_to_linear(double db) {
    // The negated test also catches NaN, which fails any comparison.
    if (!(db > SILENT_DB)) return 0.0;
    return std::pow(10.0, db / 20.0);
}

double linear_to_db(double gain) {
    if (!(gain > 0.0)) return SILENT_DB;
    double db = 20.0 * std::log10(gain);
    return db < SILENT_DB ? SILENT_DB : db;
}

}  // namespace engine
