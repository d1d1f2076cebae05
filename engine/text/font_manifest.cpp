/*
 * Turns the manifest's JSON text into a list of faces and two ordered lists of role names. Faces
 * go in through add_face, which keeps one entry per role, so a search can stop at the first hit.
 * Roles in the two lists are not checked against the faces here; FontLocator::missing_faces does
 * that.
 */
#include "engine/text/font_manifest.h"

#include <algorithm>

#include "engine/io/json_util.h"

namespace engine {

namespace {

std::vector<std::string> string_list(const Json& j, std::string_view key) {
    std::vector<std::string> out;
    const Json items = get_array(j, key);
    for (const Json& item : items) {
        // Entries that are not strings are skipped, and the others keep their order.
        if (item.is_string()) out.push_back(item.get<std::string>());
    }
    return out;
}

}  // namespace

std::optional<FontManifest> FontManifest::parse(std::string_view json_text) {
    std::optional<Json> root = parse_json(json_text);
    if (!root || !root->is_object()) return std::nullopt;
    FontManifest manifest;
    const Json faces = get_object(*root, "faces");
    for (const auto& [role, entry] : faces.items()) {
        FontFace face;
        face.role = role;
        face.family = get_string(entry, "family");
        face.style = get_string(entry, "style");
        face.file = get_string(entry, "file");
        // Negative values are raised to 0: an index of -3 reads as 0.
        face.index = std::max(0, get_int(entry, "index"));
        face.embolden = std::max(0.0f, get_float(entry, "embolden"));
        if (!face.family.empty() || !face.file.empty()) manifest.add_face(std::move(face));
    }
    manifest.bases_ = string_list(*root, "bases");
    manifest.fallbacks_ = string_list(*root, "fallbacks");
    return manifest;
}

const FontFace* FontManifest::find(std::string_view role) const {
    auto it = std::find_if(faces_.begin(), faces_.end(),
                           [&](const FontFace& f) { return f.role == role; });
    // Points into faces_, so a later add_face may invalidate it.
    return it == faces_.end() ? nullptr : &*it;
}

void FontManifest::add_face(FontFace face) {
    auto it = std::find_if(faces_.begin(), faces_.end(),
                           [&](const FontFace& f) { return f.role == face.role; });
    // A repeated role overwrites the earlier face in place, keeping its position in faces().
    if (it != faces_.end()) {
        *it = std::move(face);
    } else {
        faces_.push_back(std::move(face));
    }
}

}  // namespace engine
