#pragma once
// The characters speaker lines name: per entry the name the timelines use, a
// shown name that may change (a language switch), a colour for its name
// plate and portraits by name.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace engine {

struct PortraitSpec {
    // Content path of the picture; empty: the text box's own portrait for
    // characters without a picture.
    std::string picture;
};

struct CharacterEntry {
    static constexpr const char* DEFAULT_PORTRAIT = "default";

    std::string name;
    std::string display_name;
    Color color{0.7f, 0.7f, 0.7f, 1.0f};
    std::map<std::string, PortraitSpec, std::less<>> portraits;
    std::string default_portrait = DEFAULT_PORTRAIT;

    // The portrait called `portrait`, else the default one, else null.
    const PortraitSpec* find_portrait(std::string_view portrait = {}) const;
};

class CharacterRegistry {
  public:
    // Adds the entry, or replaces the one of the same name.
    void add(CharacterEntry entry);
    const CharacterEntry* find(std::string_view name) const;
    // False when no entry has that name.
    bool set_display_name(std::string_view name, std::string display_name);
    void clear();

    const std::map<std::string, CharacterEntry, std::less<>>& entries() const { return entries_; }

    // An entry was added, replaced or renamed, or all were cleared.
    Signal<> changed;

  private:
    std::map<std::string, CharacterEntry, std::less<>> entries_;
};

}  // namespace engine
