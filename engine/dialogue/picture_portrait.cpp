/*
 * Finds the entry's picture through the texture cache and draws it unscaled.
 */
#include "engine/dialogue/picture_portrait.h"

#include "engine/dialogue/character_registry.h"
#include "engine/render/canvas.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/gui.h"

namespace engine {

PicturePortrait::PicturePortrait(std::string name) : DialoguePortrait(std::move(name)) {}

void PicturePortrait::update_portrait(const CharacterEntry* entry, std::string_view portrait) {
    const PortraitSpec* spec = entry ? entry->find_portrait(portrait) : nullptr;
    path_ = spec ? spec->picture : std::string();
    // Emptied first, so a missing entry, portrait or file leaves has_picture() false and the text
    // box turns to its fallback.
    picture_ = {};
    TextureCache* textures = gui() ? gui()->textures() : nullptr;
    if (textures && !path_.empty() && textures->exists(path_)) picture_ = textures->get(path_);
    // The text box places the portrait by this size, which is zero without a picture.
    set_size(picture_.size());
    queue_redraw();
}

void PicturePortrait::draw_control(Canvas& canvas) {
    if (picture_.valid()) canvas.draw_texture(picture_, {});
}

}  // namespace engine
