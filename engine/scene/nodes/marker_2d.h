#pragma once
// A named point in a room or a piece: seats, approach points, anchors. Only a
// position and, for seats, the facing of whoever sits there.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/node_2d.h"

namespace engine {

class Marker2D : public Node2D {
  public:
    // Turning clockwise on screen (y grows downward) in steps of 45°, from "right".
    static constexpr std::array<std::string_view, 8> FACINGS = {
        "right", "down-right", "down", "down-left", "left", "up-left", "up", "up-right"};

    explicit Marker2D(std::string name = "Marker2D");

    // One of the eight facings ("right", "down-right", ... "up-right") or "" for
    // none; anything else is refused and the facing stays.
    bool set_facing(std::string facing);
    const std::string& facing() const { return facing_; }

    static bool is_facing(std::string_view text);

  private:
    std::string facing_;
};

}  // namespace engine
