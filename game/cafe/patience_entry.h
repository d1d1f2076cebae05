#pragma once
// A waiting guest's patience on the service floor: one countdown from seating to the serve.

#include <string>

namespace game {

struct PatienceEntry {
    double remaining = 0.0;
    double total = 0.0;
    // "pre" until the order is revealed, then "post".
    std::string phase = "post";
};

}  // namespace game
