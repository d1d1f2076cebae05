#pragma once
// The base of a speaker's portrait in the text box. The text box hands it the
// speaker's entry and the portrait's name, then asks for the part of its own
// space it covers and fits that into the portrait slot at a whole-number scale.

#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace engine {

struct CharacterEntry;

class DialoguePortrait : public Control {
  public:
    explicit DialoguePortrait(std::string name = "Portrait");
    const char* theme_type_name() const override { return "DialoguePortrait"; }

    // The speaker's entry (null for a name the registry lacks) and the portrait's name.
    virtual void update_portrait(const CharacterEntry* entry, std::string_view portrait) = 0;
    // In the control's own coordinates; it may reach left of and above the origin.
    virtual Rect2 covered_rect() const { return {{}, size()}; }

    // How much bigger (2, 3, ...) or smaller (1/2, 1/3, ...) `covered` is drawn
    // to fit `slot`: whole steps keep pixel art's pixels square and even.
    static float fit_scale(Vec2 covered, Vec2 slot);
};

}  // namespace engine
