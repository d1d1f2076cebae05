/*
 * Searches an animation set for a picture, trying the preferred names first and then the whole
 * set. Missing or wrongly typed fields count as having no frames, so malformed data ends in an
 * empty string.
 */
#include "game/guests/guest_picture.h"

namespace game {

namespace {

std::string first_frame(const Record& animation, const FileExists& exists) {
    if (!animation.is_object()) return {};
    const auto frames = animation.find("frames");
    if (frames == animation.end() || !frames->is_array()) return {};
    for (const Record& frame : *frames) {
        if (frame.is_string() && exists(frame.get<std::string>())) return frame.get<std::string>();
    }
    return {};
}

}  // namespace

std::string display_frame(const Record& sprite_set, const FileExists& exists) {
    // first_frame calls the check without testing it, so an empty one has to be turned away here.
    if (!exists || !sprite_set.is_object()) return {};
    const auto animations = sprite_set.find("animations");
    if (animations == sprite_set.end() || !animations->is_object()) return {};
    for (std::string_view name : DISPLAY_ANIMATIONS) {
        const auto it = animations->find(name);
        if (it == animations->end()) continue;
        std::string frame = first_frame(*it, exists);
        // A preferred animation whose files are all missing does not end the search.
        if (!frame.empty()) return frame;
    }
    for (const auto& [name, animation] : animations->items()) {
        std::string frame = first_frame(animation, exists);
        if (!frame.empty()) return frame;
    }
    return {};
}

}  // namespace game
