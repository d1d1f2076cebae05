#pragma once
// What a node offers to scripted runs: where a player would click it and the
// text it shows. Controls implement it; the script runner finds it by cast.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Automatable {
public:
    virtual ~Automatable() = default;

    // The hit rectangle in logical canvas coordinates.
    virtual Rect2 automation_rect() const = 0;
    // The text the node shows, as the player reads it (translated).
    virtual std::string automation_text() const { return {}; }
    // A named value for `assert_prop`, written the way a script spells it;
    // nothing when the node has no such property.
    virtual std::optional<std::string> automation_property(std::string_view name) const {
        (void)name;
        return std::nullopt;
    }
    // Runs a named action for `call`, with an optional argument ("" when none);
    // false when the node offers no such action.
    virtual bool automation_call(std::string_view action, std::string_view argument) {
        (void)action;
        (void)argument;
        return false;
    }
};

}  // namespace engine
