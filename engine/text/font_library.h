#pragma once
// The opened fonts by role and size, the per-character choice of face along the
// fallback chain, and glyph pictures with synthetic bold and outlines.
//
// Bold is synthetic and done on the glyph picture: its coverage is smeared to the right
// by the embolden width (a fraction of a pixel blends in at partial strength), and the
// advance grows by the same width. This works alike for outline and bitmap faces, where
// FreeType's outline emboldening would not reach bitmaps; on monochrome bitmap faces the
// width is rounded to whole pixels so pixel text stays crisp.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/image.h"
#include "engine/text/font_locator.h"
#include "engine/text/font_manifest.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A face that was found, with the kind of glyphs it holds.
struct FontSource {
    FontFace face;
    FontFile file;
    bool scalable = true;
    // Colour bitmaps (emoji): scaled to the line height, never outlined or emboldened.
    bool color = false;
    // Pixel heights of the fixed sizes of a bitmap face, in the face's order.
    std::vector<int> strikes;
};

// How one character of text in a role at a size is drawn.
struct GlyphPick {
    int source = -1;
    // SDL_ttf's size argument: pixels for scalable faces, the strike number otherwise.
    int font_size = 0;
    // From the face's own pixels to the text's pixels.
    float scale = 1.0f;
};

struct GlyphBitmap {
    Image image;
    // The picture's top-left corner from the pen on the baseline, in text pixels.
    int left = 0;
    int top = 0;
};

struct LineMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;  // positive, below the baseline
    float height = 0.0f;
};

class FontLibrary {
  public:
    // Stroke widening per unit of embolden strength, as a share of the font size.
    static constexpr float EMBOLDEN_PER_SIZE = 1.0f / 16.0f;
    static constexpr float BOLD_EMBOLDEN = 1.0f;
    // Larger sizes draw at this one: a size read from content never asks for huge glyphs.
    static constexpr int MAX_SIZE = 512;

    // Faces that cannot be found are logged ("FontLibrary: font missing: ...") and skipped.
    FontLibrary(const FontManifest& manifest, const FontLocator& locator);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    const std::vector<std::string>& missing_faces() const { return missing_; }
    bool has_role(std::string_view role) const;
    const std::vector<FontSource>& sources() const { return sources_; }

    // The roles tried for text in `role`, in order: its own face, then the fallbacks
    // that stand behind it. An unknown or missing role stands in for the first base
    // face that loaded.
    std::vector<std::string> chain(std::string_view role) const;

    // The first face along the chain that has the character; the role's own face when
    // none has it (it then draws its missing-glyph box). Source -1 when no face loaded.
    // With `face_of`, the face that draws that character, when it has `cp` too.
    GlyphPick pick(std::string_view role, int size, char32_t cp, char32_t face_of = 0);
    LineMetrics line_metrics(std::string_view role, int size);

    // Text pixels of stroke widening for a face at a size, its own plus `extra` strength.
    float embolden_width(int source, int size, float extra) const;
    // Pen advance in text pixels, emboldening included.
    float advance(const GlyphPick& pick, char32_t cp, bool italic, float embolden_px);
    float kerning(const GlyphPick& pick, char32_t previous, char32_t cp);
    // White coverage (or colour for colour faces) in text pixels; nothing for an empty
    // glyph, and nothing for an outline of a colour glyph (emoji are never outlined).
    std::optional<GlyphBitmap> render(const GlyphPick& pick, char32_t cp, bool italic,
                                      float embolden_px, int outline);

    TTF_Font* font(int source, int font_size, bool italic, int outline);

  private:
    int source_index(std::string_view role) const;
    int default_source() const;
    int font_size_for(const FontSource& source, int size) const;
    float scale_for(int source, int font_size, int size, int base_source);
    bool provides(int source, char32_t cp);
    int choose(int base, char32_t cp);
    int chosen_for(int base, char32_t cp);

    std::vector<FontSource> sources_;
    std::vector<std::string> bases_;
    std::vector<std::string> fallbacks_;
    std::vector<std::string> missing_;
    std::map<std::tuple<int, int, bool, int>, TTF_Font*> fonts_;
    // The face chosen for a character, by the base face asked for.
    std::map<std::pair<int, char32_t>, int> chosen_;
    bool ttf_ready_ = false;
};

// Widens white coverage to the right by `width` pixels; the picture grows by its ceiling.
Image embolden_coverage(const Image& image, float width);
// Grows white coverage by `width` pixels on every side, square-cornered as pixel text is.
Image outline_coverage(const Image& image, int width);

}  // namespace engine
