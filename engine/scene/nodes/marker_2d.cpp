/*
 * Accepts a facing only if it is empty or exactly matches an entry of FACINGS, case included, and
 * otherwise returns false.
 */
#include "engine/scene/nodes/marker_2d.h"

namespace engine {

Marker2D::Marker2D(std::string name) : Node2D(std::move(name)) {}

bool Marker2D::is_facing(std::string_view text) {
    if (text.empty()) return true;
    for (std::string_view f : FACINGS)
        if (text == f) return true;
    return false;
}

bool Marker2D::set_facing(std::string facing) {
    if (!is_facing(facing)) return false;
    facing_ = std::move(facing);
    return true;
}

}  // namespace engine
