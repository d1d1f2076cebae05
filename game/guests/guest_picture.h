#pragma once
// Which picture stands for a guest in panels when it has no portrait: a still
// frame of its animation set, facing the viewer where the set allows.

#include "game/state/item_catalogue_record.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 2> DISPLAY_ANIMATIONS = {"idle-down-left",
                                                                       "idle-down-right"};

using FileExists = std::function<bool(const std::string& rel_path)>;

// The first frame of the first of DISPLAY_ANIMATIONS that has frames, else of the
// first animation in the set's own order that has any; "" when none has. A frame
// counts only when its file exists.
std::string display_frame(const Record& sprite_set, const FileExists& exists);

}  // namespace game
