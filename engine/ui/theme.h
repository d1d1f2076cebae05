#pragma once
// The one look of every panel: boxes, colours, sizes and fonts per control
// type, read from a JSON theme file. Named variations (`PrimaryButton`,
// `CafeSub`, ...) are types with a base; every chain ends in "Control".

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/content.h"
#include "engine/io/json_util.h"
#include "engine/ui/style_box.h"

namespace engine {

// One type with everything it inherits already merged in.
struct ThemeType {
    std::string name;
    std::string base;
    std::map<std::string, StyleBox, std::less<>> styles;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, float, std::less<>> constants;
    std::string font;
    int font_size = 0;

    const StyleBox* style(std::string_view key) const;
    Color color(std::string_view key, Color fallback = {}) const;
    float constant(std::string_view key, float fallback = 0.0f) const;
};

class Theme {
  public:
    static constexpr const char* DEFAULT_PATH = "assets/themes/default.json";
    static constexpr const char* ROOT_TYPE = "Control";

    // Nothing (and `error` set) when the text is not a JSON object. Wrong
    // values inside fall back to defaults, so a typo never loses the theme.
    static std::optional<Theme> parse(std::string_view json_text, std::string* error = nullptr);
    // The theme file by content path; an empty theme (logged) when it is missing or broken.
    static std::shared_ptr<Theme> load(const Content& content,
                                       std::string_view path = DEFAULT_PATH);

    Theme();

    // The merged entry of `variation` when the theme has it, else of `type`,
    // else of the root type. Pointers stay valid for the theme's life.
    const ThemeType& resolve(std::string_view variation, std::string_view type) const;
    bool has_type(std::string_view name) const { return types_.count(name) != 0; }
    size_t type_count() const { return types_.size(); }

    const std::string& default_font() const { return default_font_; }
    int default_font_size() const { return default_font_size_; }

  private:
    void flatten(const Json& raw_types);
    const ThemeType& flatten_one(const std::string& name, const Json& raw_types, int depth);

    std::map<std::string, Color, std::less<>> palette_;
    std::map<std::string, ThemeType, std::less<>> types_;
    std::string default_font_ = "body";
    int default_font_size_ = 16;
};

}  // namespace engine
