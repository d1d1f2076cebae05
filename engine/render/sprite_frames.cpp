/*
 * Turns an animation set's JSON into named frame lists and looks them up by name. Parsing requests
 * the pictures from the texture cache as it goes, so no later loading step is needed. Frames and
 * animations that can't be used are left out, and a document that isn't an object gives an empty
 * set.
 */
#include "engine/render/sprite_frames.h"

#include "engine/core/log.h"
#include "engine/io/json_util.h"
#include "engine/render/texture_cache.h"

namespace engine {

SpriteFrames SpriteFrames::parse(std::string_view json_text, TextureCache& textures,
                                 std::string_view source) {
    SpriteFrames out;
    auto doc = parse_json(json_text);
    if (!doc || !doc->is_object()) {
        log_warn("SpriteFrames", std::string(source) + " is not a JSON object");
        return out;
    }
    Json anims = get_object(*doc, "animations");
    for (const auto& [name, anim_json] : anims.items()) {
        SpriteAnimation anim;
        anim.speed = std::max(0.0f, get_float(anim_json, "speed", 5.0f));
        anim.loop = get_bool(anim_json, "loop", true);
        for (const Json& frame : get_array(anim_json, "frames")) {
            if (!frame.is_string()) continue;
            const std::string path = frame.get<std::string>();
            TextureRegion region = textures.get(path);
            if (!region.valid()) continue;
            // The three lists grow together so that one index serves all of them; a skipped frame
            // leaves no gap, so later frames move up.
            anim.frames.push_back(region);
            anim.mirrored.push_back(textures.get_mirrored(path));
            anim.paths.push_back(path);
        }
        if (anim.frames.empty()) {
            log_warn("SpriteFrames",
                     std::string(source) + ": animation " + name + " has no frames");
            continue;
        }
        out.add_animation(name, std::move(anim));
    }
    return out;
}

// The pointer leads into the map: adding other names leaves it valid, while adding the same name
// again overwrites what it points to.
const SpriteAnimation* SpriteFrames::animation(std::string_view name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteFrames::animation_names() const {
    std::vector<std::string> names;
    for (const auto& [name, anim] : animations_) names.push_back(name);
    return names;
}

void SpriteFrames::add_animation(std::string name, SpriteAnimation animation) {
    animations_[std::move(name)] = std::move(animation);
}

}  // namespace engine
