#pragma once
// Which font face plays which role ("body", "zh_body", "emoji", ...), read from the
// font manifest, and the order in which fallback faces stand behind the base faces.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FontFace {
    std::string role;
    // Asked of fontconfig on the desktop.
    std::string family;
    std::string style;
    // Content path of a bundled copy, used where fontconfig does not find the family
    // (the web build ships its fonts this way).
    std::string file;
    // Face number of the bundled copy when it is a collection (.ttc).
    int index = 0;
    // Synthetic bold: 1.0 widens every stroke by a sixteenth of the font size.
    float embolden = 0.0f;
};

class FontManifest {
  public:
    static constexpr const char* CONTENT_PATH = "assets/fonts/fonts.json";

    // Nothing when the text is not a JSON object; faces naming neither a family nor a
    // file are dropped.
    static std::optional<FontManifest> parse(std::string_view json_text);

    const FontFace* find(std::string_view role) const;
    const std::vector<FontFace>& faces() const { return faces_; }
    // Faces that stand alone and get the fallback chain behind them.
    const std::vector<std::string>& bases() const { return bases_; }
    // Tried in this order for a character the face in use lacks.
    const std::vector<std::string>& fallbacks() const { return fallbacks_; }

    void add_face(FontFace face);
    void set_bases(std::vector<std::string> roles) { bases_ = std::move(roles); }
    void set_fallbacks(std::vector<std::string> roles) { fallbacks_ = std::move(roles); }

  private:
    std::vector<FontFace> faces_;
    std::vector<std::string> bases_;
    std::vector<std::string> fallbacks_;
};

}  // namespace engine
