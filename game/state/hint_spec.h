#pragma once
// What a hint badge over a guest or an object shows: one glyph in one of the
// badge's colour variants, still or pulsing. The empty record asks for no badge.

#include <string>

namespace game {

struct HintSpec {
    std::string glyph;
    // "b-heart", "b-alert" or "b-coin"; any other value draws as "b-heart".
    std::string variant = "b-heart";
    bool pulse = false;

    bool empty() const { return glyph.empty(); }
    bool operator==(const HintSpec&) const = default;
};

}  // namespace game
