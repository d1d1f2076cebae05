/*
 * Resolves a manifest face to a font file and the number of the face inside it. A lookup asks
 * fontconfig first and turns to the bundled copy when that gives nothing; in the web build the
 * fontconfig step is a stub, so the bundle alone decides. The check of a whole manifest goes
 * through the same lookup, so its report agrees with what a later lookup returns. On the desktop
 * the constructor loads one fontconfig configuration, which the lookups share until the destructor
 * releases it.
 */
#include "engine/text/font_locator.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cctype>

#include "engine/io/content.h"

namespace engine {

namespace {

#ifndef __EMSCRIPTEN__
// "Noto Sans Symbols 2" and "Noto Sans Symbols2" name the same family.
std::string family_key(std::string_view name) {
    std::string key;
    for (char c : name) {
        // "Foo-Bar", "Foo Bar" and "foobar" all become "foobar". The cast to unsigned char is
        // needed because tolower is undefined for negative values, which bytes of a non-ASCII name
        // can be where char is signed.
        if (c != ' ' && c != '-')
            key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return key;
}

bool names_family(FcPattern* pattern, const std::string& wanted) {
    const std::string want = family_key(wanted);
    FcChar8* value = nullptr;
    // A font can carry several family names, such as a localized one beside the English one, and a
    // match on one of them is enough. The loop ends at the first index without a value.
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        if (family_key(reinterpret_cast<const char*>(value)) == want) return true;
    }
    return false;
}
#endif

}  // namespace

std::optional<FontFile> FontLocator::locate(const FontFace& face) const {
    if (auto found = from_fontconfig(face)) return found;
    return from_bundle(face);
}

#ifdef __EMSCRIPTEN__

// The browser has no fonts of its own to search: the page bundles every face.
FontLocator::FontLocator(std::filesystem::path content_root)
    : content_root_(std::move(content_root)) {}

FontLocator::~FontLocator() = default;

std::optional<FontFile> FontLocator::from_fontconfig(const FontFace&) const {
    return std::nullopt;
}

#else

FontLocator::FontLocator(std::filesystem::path content_root)
    : content_root_(std::move(content_root)), config_(FcInitLoadConfigAndFonts()) {}

FontLocator::~FontLocator() {
    if (config_) FcConfigDestroy(config_);
}

std::optional<FontFile> FontLocator::from_fontconfig(const FontFace& face) const {
    if (!config_ || face.family.empty()) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family.c_str()));
    if (!face.style.empty()) {
        FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(face.style.c_str()));
    }
    // Both substitutions must run before FcFontMatch, which expects a completed pattern. They can
    // add other families to it, one more way for the match to be a font nobody asked for.
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config_, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;

    std::optional<FontFile> found;
    FcChar8* file = nullptr;
    int index = 0;
    if (names_family(match, face.family) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The path is copied into the result here because `file` points into `match`, which is
        // destroyed just below.
        found = FontFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return found;
}

#endif

std::optional<FontFile> FontLocator::from_bundle(const FontFace& face) const {
    // The manifest names content only: an absolute path or ".." is refused.
    const Content content(content_root_.empty() ? std::filesystem::path(".") : content_root_);
    if (face.file.empty() || !content.exists(face.file)) return std::nullopt;
    return FontFile{content.full_path(face.file).string(), face.index};
}

std::vector<std::string> FontLocator::missing_faces(const FontManifest& manifest) const {
    std::vector<std::string> missing;
    for (const FontFace& face : manifest.faces()) {
        if (!locate(face)) missing.push_back(face.role + " (" + face.family + ")");
    }
    // An undeclared role that stands in both chains is reported twice, once for each.
    auto declared = [&](const std::string& role) { return manifest.find(role) != nullptr; };
    for (const auto* roles : {&manifest.bases(), &manifest.fallbacks()}) {
        for (const std::string& role : *roles) {
            if (!declared(role)) missing.push_back(role + " (not declared)");
        }
    }
    return missing;
}

}  // namespace engine
