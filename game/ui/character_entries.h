#pragma once
// The runner's character entries, one per guest of the guest data file, made at start:
// named by the guest's `name` (its id without one), shown under that name, coloured by
// species (grey for a species the table lacks), with one "default" portrait: the
// guest's portrait picture, or none, which the text box draws as the placeholder.

#include "engine/dialogue/character_registry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Content;
}

namespace game {

inline constexpr engine::Color UNKNOWN_SPECIES_GREY{0.7f, 0.7f, 0.7f};

// Guest id to its portrait's content path, "" for none.
using PortraitLookup = std::function<std::string(std::string_view)>;

// Every guest of every batch in file order; logs and answers none when the guest data
// cannot be read or is not an object.
std::vector<engine::CharacterEntry> build_character_entries(const engine::Content* content,
                                                            const PortraitLookup& portrait_of);

}  // namespace game
