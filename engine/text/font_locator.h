#pragma once
// Finds the file of a font face: through fontconfig by family and style on the
// desktop, else the bundled copy under the content folder.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/font_manifest.h"

struct _FcConfig;

namespace engine {

struct FontFile {
    std::string path;
    // Face number inside a collection (.ttc).
    int index = 0;
};

class FontLocator {
  public:
    // `content_root` holds the bundled copies; empty for the working folder.
    explicit FontLocator(std::filesystem::path content_root = {});
    ~FontLocator();
    FontLocator(const FontLocator&) = delete;
    FontLocator& operator=(const FontLocator&) = delete;

    // Nothing when neither fontconfig has the family nor the bundled file exists.
    // fontconfig always answers with some font, so its answer counts only when the
    // family it names is the one asked for.
    std::optional<FontFile> locate(const FontFace& face) const;

    // Roles of the manifest whose faces cannot be found, each as "role (family)", and
    // roles that the chains name but no face declares.
    std::vector<std::string> missing_faces(const FontManifest& manifest) const;

  private:
    std::optional<FontFile> from_fontconfig(const FontFace& face) const;
    std::optional<FontFile> from_bundle(const FontFace& face) const;

    std::filesystem::path content_root_;
#ifndef __EMSCRIPTEN__
    _FcConfig* config_ = nullptr;
#endif
};

}  // namespace engine
