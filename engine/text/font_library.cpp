/*
 * Loads the faces a manifest lists, then chooses, measures and renders single glyphs from them.
 * The constructor probes each face with FreeType and keeps the usable ones; from then on a face is
 * known by its index in sources_, which the two caches also use as a key. Callers first get a
 * GlyphPick for a character, then pass it to the advance, kerning and render methods. SDL_ttf
 * fonts are opened on first use and stay open until the library is destroyed.
 */
#include "engine/text/font_library.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"

namespace engine {

namespace {

// Probe size for "does this face have the character": any size answers alike.
constexpr int PROBE_SIZE = 16;

// Fills in what kind of glyphs the face holds. It returns false when the face cannot be opened or
// has neither outlines nor fixed sizes, so a kept source that is not scalable has at least one
// strike, which font_size_for relies on.
bool probe_face(FT_Library library, FontSource& source) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, source.file.path.c_str(), source.file.index, &face) != 0) return false;
    source.scalable = FT_IS_SCALABLE(face);
    source.color = FT_HAS_COLOR(face);
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
        // The order must stay the face's own, because a strike's position in this list is later
        // passed to SDL_ttf as the size.
        source.strikes.push_back(face->available_sizes[i].height);
    }
    FT_Done_Face(face);
    return source.scalable || !source.strikes.empty();
}

}  // namespace

FontLibrary::FontLibrary(const FontManifest& manifest, const FontLocator& locator)
    : bases_(manifest.bases()), fallbacks_(manifest.fallbacks()) {
    ttf_ready_ = TTF_Init() == 0;
    FT_Library library = nullptr;
    const bool ft_ready = FT_Init_FreeType(&library) == 0;
    for (const FontFace& face : manifest.faces()) {
        FontSource source;
        source.face = face;
        std::optional<FontFile> file = locator.locate(face);
        if (file) source.file = *file;
        // The order of the tests matters: probing needs both a located file and a working
        // FreeType. If FreeType failed to start, all faces end up in missing_.
        if (!file || !ft_ready || !probe_face(library, source)) {
            missing_.push_back(face.role + " (" + face.family + ")");
            log_warn("FontLibrary", "font missing: " + missing_.back());
            continue;
        }
        // sources_ grows only in this loop, so the indices kept in fonts_, chosen_ and each
        // GlyphPick stay valid for the library's lifetime.
        sources_.push_back(std::move(source));
    }
    // This FreeType instance served only the probing; SDL_ttf uses its own.
    if (ft_ready) FT_Done_FreeType(library);
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit. Null entries are failed openings that font()
    // remembered.
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (ttf_ready_) TTF_Quit();
}

bool FontLibrary::has_role(std::string_view role) const {
    return source_index(role) >= 0;
}

int FontLibrary::source_index(std::string_view role) const {
    for (size_t i = 0; i < sources_.size(); ++i) {
        if (sources_[i].face.role == role) return static_cast<int>(i);
    }
    return -1;
}

// Tries the base roles in manifest order, then settles for the first loaded face of whatever role;
// -1 means that nothing loaded.
int FontLibrary::default_source() const {
    for (const std::string& role : bases_) {
        if (int i = source_index(role); i >= 0) return i;
    }
    return sources_.empty() ? -1 : 0;
}

std::vector<std::string> FontLibrary::chain(std::string_view role) const {
    std::vector<std::string> out;
    int own = source_index(role);
    if (own < 0) own = default_source();
    if (own < 0) return out;
    out.push_back(sources_[own].face.role);
    for (const std::string& fallback : fallbacks_) {
        // The search through out keeps a role from appearing twice, for instance when the role
        // asked for is itself a fallback.
        if (has_role(fallback) && std::find(out.begin(), out.end(), fallback) == out.end()) {
            out.push_back(fallback);
        }
    }
    return out;
}

// The result has two meanings: a pixel size for scalable faces, a strike index for the others.
// With strikes 12, 16 and 24 and size 20, 16 and 24 are equally near; the strict comparison keeps
// the earlier one, so the result is 1.
int FontLibrary::font_size_for(const FontSource& source, int size) const {
    if (source.scalable) return std::clamp(size, 1, MAX_SIZE);
    int best = 0;
    for (size_t i = 1; i < source.strikes.size(); ++i) {
        if (std::abs(source.strikes[i] - size) < std::abs(source.strikes[best] - size)) {
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Only colour faces are scaled; a monochrome bitmap face draws at its strike's own size. The
// target is the base face's line height, or the requested size when the colour face is itself the
// base. A strike 128 high beside a base line of 32 gives 0.25.
float FontLibrary::scale_for(int source, int font_size, int size, int base_source) {
    const FontSource& src = sources_[source];
    if (!src.color) return 1.0f;
    TTF_Font* own = font(source, font_size, false, 0);
    if (!own || TTF_FontHeight(own) <= 0) return 1.0f;
    float line = static_cast<float>(size);
    if (base_source != source) {
        const FontSource& base = sources_[base_source];
        if (TTF_Font* b = font(base_source, font_size_for(base, size), false, 0)) {
            line = static_cast<float>(TTF_FontHeight(b));
        }
    }
    return line / static_cast<float>(TTF_FontHeight(own));
}

bool FontLibrary::provides(int source, char32_t cp) {
    TTF_Font* probe = font(source, font_size_for(sources_[source], PROBE_SIZE), false, 0);
    return probe && TTF_GlyphIsProvided32(probe, cp) != 0;
}

// Falling back to base even when it lacks the character gives the caller a valid source in every
// case.
int FontLibrary::choose(int base, char32_t cp) {
    if (provides(base, cp)) return base;
    for (const std::string& fallback : fallbacks_) {
        const int i = source_index(fallback);
        if (i >= 0 && i != base && provides(i, cp)) return i;
    }
    return base;
}

// Remembers the choice per base face and character. Size is not part of the key because provides()
// probes at one fixed size.
int FontLibrary::chosen_for(int base, char32_t cp) {
    const auto key = std::make_pair(base, cp);
    auto known = chosen_.find(key);
    if (known == chosen_.end()) known = chosen_.emplace(key, choose(base, cp)).first;
    return known->second;
}

GlyphPick FontLibrary::pick(std::string_view role, int size, char32_t cp, char32_t face_of) {
    int base = source_index(role);
    if (base < 0) base = default_source();
    if (base < 0) return {};
    int chosen = chosen_for(base, cp);
    if (face_of != 0) {
        // face_of names a character whose face should be shared, and 0 means none. Its face takes
        // over only if it also has cp; otherwise the normal choice stands.
        const int beside = chosen_for(base, face_of);
        if (beside != chosen && provides(beside, cp)) chosen = beside;
    }
    GlyphPick pick;
    pick.source = chosen;
    pick.font_size = font_size_for(sources_[chosen], size);
    pick.scale = scale_for(chosen, pick.font_size, size, base);
    return pick;
}

// With no face loaded the metrics are made up from the size, so layout still has a line: size 20
// gives ascent 16, descent 4 and height 20. A face that loaded but cannot be opened gives zeros
// instead.
LineMetrics FontLibrary::line_metrics(std::string_view role, int size) {
    int base = source_index(role);
    if (base < 0) base = default_source();
    if (base < 0)
        return {static_cast<float>(size) * 0.8f, static_cast<float>(size) * 0.2f,
                static_cast<float>(size)};
    const int font_size = font_size_for(sources_[base], size);
    TTF_Font* f = font(base, font_size, false, 0);
    if (!f) return {};
    const float scale = scale_for(base, font_size, size, base);
    // SDL_ttf reports the descent as a negative number, while LineMetrics holds it as positive.
    return {TTF_FontAscent(f) * scale, -TTF_FontDescent(f) * scale, TTF_FontHeight(f) * scale};
}

float FontLibrary::embolden_width(int source, int size, float extra) const {
    if (source < 0 || source >= static_cast<int>(sources_.size())) return 0.0f;
    const FontSource& src = sources_[source];
    const float strength = src.face.embolden + extra;
    if (src.color || strength <= 0.0f) return 0.0f;
    const float per_strength = static_cast<float>(size) * EMBOLDEN_PER_SIZE;
    if (!src.scalable) {
        // Whole pixels each, so bold on a face that is already emboldened still shows.
        auto whole = [&](float s) {
            return s > 0.0f ? std::max(1.0f, std::round(s * per_strength)) : 0.0f;
        };
        // The two parts are rounded separately. At size 16 one unit of strength is one pixel, so a
        // face strength of 0.25 with extra 1 gives 1 + 1 = 2 pixels; rounding the sum of 1.25
        // would give 1, the same as the face without bold.
        return whole(src.face.embolden) + whole(extra);
    }
    return strength * per_strength;
}

float FontLibrary::advance(const GlyphPick& pick, char32_t cp, bool italic, float embolden_px) {
    if (pick.source < 0) return 0.0f;
    TTF_Font* f = font(pick.source, pick.font_size, italic, 0);
    int adv = 0;
    if (!f || TTF_GlyphMetrics32(f, cp, nullptr, nullptr, nullptr, nullptr, &adv) != 0) {
        return 0.0f;
    }
    // The metric is in the face's own pixels and needs scaling; embolden_px is already in text
    // pixels and is added afterwards.
    return static_cast<float>(adv) * pick.scale + embolden_px;
}

// Both characters are looked up in the picked face, so the value is meaningful only when that face
// draws both of them.
float FontLibrary::kerning(const GlyphPick& pick, char32_t previous, char32_t cp) {
    if (pick.source < 0) return 0.0f;
    TTF_Font* f = font(pick.source, pick.font_size, false, 0);
    if (!f) return 0.0f;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f, previous, cp)) * pick.scale;
}

std::optional<GlyphBitmap> FontLibrary::render(const GlyphPick& pick, char32_t cp, bool italic,
                                               float embolden_px, int outline) {
    if (pick.source < 0) return std::nullopt;
    // A colour glyph keeps its picture: slant and emboldening are dropped, and an outline request
    // yields nothing.
    if (sources_[pick.source].color) {
        if (outline > 0) return std::nullopt;
        italic = false;
        embolden_px = 0.0f;
    }
    // FreeType strokes outlines only: a bitmap face's outline is grown from its picture.
    const int grown = sources_[pick.source].scalable ? 0 : outline;
    // outline - grown is the part SDL_ttf strokes: the full outline for a scalable face, 0 for a
    // bitmap face.
    TTF_Font* f = font(pick.source, pick.font_size, italic, outline - grown);
    if (!f) return std::nullopt;
    int minx = 0;
    if (TTF_GlyphMetrics32(f, cp, &minx, nullptr, nullptr, nullptr, nullptr) != 0) {
        return std::nullopt;
    }
    // Rendered in white so that the alpha channel carries the coverage and the text colour can be
    // applied later.
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
    if (!surface) return std::nullopt;
    std::optional<Image> picture = Image::from_surface(surface);
    SDL_FreeSurface(surface);
    if (!picture) return std::nullopt;
    const PixelRect bounds = picture->opaque_bounds();
    // A space has no visible pixels and ends here; its advance still comes from advance().
    if (bounds.empty()) return std::nullopt;

    GlyphBitmap glyph;
    // SDL_ttf puts the pen at the left edge unless the glyph reaches left of it, and the
    // outline stroke one outline width further out on every side; an outlined font's
    // ascent already counts the stroke above the glyph.
    glyph.left = std::min(0, minx) - (outline - grown) + bounds.x;
    // Negative values lie above the baseline. With ascent 20, stroke 2 and the first visible row
    // at 5, top is -20 + 2 + 5 = -13.
    glyph.top = -TTF_FontAscent(f) + (outline - grown) + bounds.y;
    Image cut = picture->region(bounds);
    if (pick.scale != 1.0f) {
        // Colour faces come in one large strike; scaled once here, the atlas holds them at
        // text size and they draw pixel for pixel like every other glyph.
        const int w = std::max(1, static_cast<int>(std::lround(cut.width() * pick.scale)));
        // Width and height are each held to at least 1, so a tiny glyph does not scale away to
        // nothing.
        const int h = std::max(1, static_cast<int>(std::lround(cut.height() * pick.scale)));
        cut = cut.resized_lanczos(w, h);
        glyph.left = static_cast<int>(std::lround(glyph.left * pick.scale));
        glyph.top = static_cast<int>(std::lround(glyph.top * pick.scale));
    }
    // The order matters: embolden_px is in text pixels, so it applies after scaling, and the
    // outline comes last so that it surrounds the bold shape. Emboldening grows the picture only
    // to the right, so left needs no change.
    glyph.image = embolden_coverage(cut, embolden_px);
    if (grown > 0) {
        glyph.image = outline_coverage(glyph.image, grown);
        // outline_coverage added this many pixels on each side, so the corner moves out by as much
        // to keep the glyph in place.
        glyph.left -= grown;
        glyph.top -= grown;
    }
    return glyph;
}

// The library owns the returned font, and callers must not close it. Italic and outline are set
// once at opening and are part of the key, so a shared font never changes style under another
// user.
TTF_Font* FontLibrary::font(int source, int font_size, bool italic, int outline) {
    if (!ttf_ready_ || source < 0 || source >= static_cast<int>(sources_.size())) return nullptr;
    const auto key = std::make_tuple(source, font_size, italic, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const FontSource& src = sources_[source];
    TTF_Font* f = TTF_OpenFontIndex(src.file.path.c_str(), font_size, src.file.index);
    if (!f) {
        log_warn("FontLibrary", "cannot open " + src.file.path + ": " + TTF_GetError());
    } else {
        if (italic) TTF_SetFontStyle(f, TTF_STYLE_ITALIC);
        if (outline > 0) TTF_SetFontOutline(f, outline);
    }
    // A failure is stored as null too, so a broken file is neither reopened nor logged again for
    // the same key.
    fonts_[key] = f;
    return f;
}

// Each output pixel takes the strongest coverage among itself and its neighbours to the left. For
// width 1.5, whole is 1, part 0.5 and grow 2, so a single full pixel becomes 1, 1, 0.5. The result
// is white; only a width of zero or less returns the image with its colours.
Image embolden_coverage(const Image& image, float width) {
    if (width <= 0.0f || image.empty()) return image;
    const int whole = static_cast<int>(std::floor(width));
    const float part = width - static_cast<float>(whole);
    const int grow = static_cast<int>(std::ceil(width));
    Image out(image.width() + grow, image.height());
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            float alpha = 0.0f;
            for (int i = 0; i <= whole; ++i) alpha = std::max(alpha, image.get_pixel(x - i, y).a);
            // Like the loop above, this reads beyond the source's edges and depends on get_pixel
            // giving zero alpha there.
            if (part > 0.0f) alpha = std::max(alpha, part * image.get_pixel(x - whole - 1, y).a);
            if (alpha > 0.0f) out.set_pixel(x, y, Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }
    return out;
}

// Takes the maximum over a square around each pixel, so the result is a filled, larger shape and
// not a hollow ring. With width 2 a single pixel becomes a 5 by 5 block, and each output pixel
// costs 25 reads.
Image outline_coverage(const Image& image, int width) {
    if (width <= 0 || image.empty()) return image;
    Image out(image.width() + 2 * width, image.height() + 2 * width);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            float alpha = 0.0f;
            for (int dy = -width; dy <= width; ++dy) {
                for (int dx = -width; dx <= width; ++dx) {
                    alpha = std::max(alpha, image.get_pixel(x - width + dx, y - width + dy).a);
                }
            }
            if (alpha > 0.0f) out.set_pixel(x, y, Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }
    return out;
}

}  // namespace engine
