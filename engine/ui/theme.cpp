/*
 * Reads a JSON theme into flattened types, each already holding what it inherits, so lookups never
 * walk a chain of bases. parse() reads the palette and the default font first, because flatten()
 * resolves colours against the one and starts the root type from the other. Unreadable colours,
 * numbers and margins are skipped and leave the inherited value in place. resolve() then picks a
 * type by variation, by type name, or falls back to the root.
 */
#include "engine/ui/theme.h"

#include <functional>

#include "engine/core/log.h"

namespace engine {

namespace {

// Limits both recursions below, along type bases and along style "extends", so that a cycle in the
// data ends.
constexpr int MAX_BASE_DEPTH = 16;

const ThemeType& empty_type() {
    // Built on first use and kept for the rest of the program, so resolve() can return a reference
    // to it.
    static const ThemeType empty = [] {
        ThemeType t;
        t.name = Theme::ROOT_TYPE;
        return t;
    }();
    return empty;
}

// Takes "@name" from the palette, a hex string, or three or four numbers. Anything else gives
// nullopt, which lets the caller keep the colour it had.
std::optional<Color> read_color(const Json& j,
                                const std::map<std::string, Color, std::less<>>& palette) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (!s.empty() && s[0] == '@') {
            auto it = palette.find(std::string_view(s).substr(1));
            if (it != palette.end()) return it->second;
            return std::nullopt;
        }
        // A marker outside the range of real colours, to tell a failed parse from a valid one.
        Color none(-1, -1, -1, -1);
        Color c = Color::from_hex(s.c_str(), none);
        if (c == none) return std::nullopt;
        return c;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Alpha starts at 1, so three numbers make an opaque colour. The numbers are used as they
        // are, without scaling or clamping.
        float v[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            auto d = as_double(j[i]);
            if (!d) return std::nullopt;
            v[i] = static_cast<float>(*d);
        }
        return Color(v[0], v[1], v[2], v[3]);
    }
    return std::nullopt;
}

// A number for all four sides, or [left, top, right, bottom], or [horizontal, vertical].
std::optional<Margins> read_margins(const Json& j) {
    if (auto d = as_double(j)) {
        float f = static_cast<float>(*d);
        return Margins{f, f, f, f};
    }
    if (!j.is_array()) return std::nullopt;
    float v[4] = {0, 0, 0, 0};
    if (j.size() != 2 && j.size() != 4) return std::nullopt;
    for (size_t i = 0; i < j.size(); ++i) {
        auto d = as_double(j[i]);
        if (!d) return std::nullopt;
        v[i] = static_cast<float>(*d);
    }
    // [8, 4] becomes left 8, top 4, right 8, bottom 4.
    if (j.size() == 2) return Margins{v[0], v[1], v[0], v[1]};
    return Margins{v[0], v[1], v[2], v[3]};
}

// Lays the JSON over a box that already holds its inherited look, so a missing key changes
// nothing.
void apply_style(StyleBox& box, const Json& j,
                 const std::map<std::string, Color, std::less<>>& palette) {
    auto color = [&](const char* key, Color& out) {
        if (const Json* v = find_member(j, key))
            if (auto c = read_color(*v, palette)) out = *c;
    };
    color("bg", box.bg);
    color("border", box.border);
    color("shadow", box.shadow);
    box.border_width = get_float(j, "border_width", box.border_width);
    box.corner_radius = get_float(j, "radius", box.corner_radius);
    box.shadow_size = get_float(j, "shadow_size", box.shadow_size);
    if (const Json* v = find_member(j, "shadow_offset"); v && v->is_array() && v->size() == 2) {
        auto x = as_double((*v)[0]), y = as_double((*v)[1]);
        // Both halves must be numbers, or the old offset stays whole.
        if (x && y) box.shadow_offset = {static_cast<float>(*x), static_cast<float>(*y)};
    }
    if (const Json* v = find_member(j, "padding"))
        if (auto m = read_margins(*v)) box.content = *m;
    box.texture = get_string(j, "texture", box.texture);
    if (const Json* v = find_member(j, "texture_margins"))
        if (auto m = read_margins(*v)) box.texture_margins = *m;
}

}  // namespace

// Null when the type has no such style. The pointer leads into this type's own map, so it must not
// outlive the type.
const StyleBox* ThemeType::style(std::string_view key) const {
    auto it = styles.find(key);
    return it == styles.end() ? nullptr : &it->second;
}

Color ThemeType::color(std::string_view key, Color fallback) const {
    auto it = colors.find(key);
    return it == colors.end() ? fallback : it->second;
}

float ThemeType::constant(std::string_view key, float fallback) const {
    auto it = constants.find(key);
    return it == constants.end() ? fallback : it->second;
}

Theme::Theme() {
    // Gives a theme that was never parsed a root type for resolve() to find.
    types_[ROOT_TYPE].name = ROOT_TYPE;
}

std::optional<Theme> Theme::parse(std::string_view json_text, std::string* error) {
    auto j = parse_json(json_text);
    if (!j || !j->is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    Theme theme;
    const Json palette = get_object(*j, "palette");
    // An entry may refer to another by "@name" only if that one has been read before it; otherwise
    // the entry is dropped.
    for (auto& [name, value] : palette.items())
        if (auto c = read_color(value, theme.palette_)) theme.palette_[name] = *c;
    theme.default_font_ = get_string(*j, "default_font", theme.default_font_);
    theme.default_font_size_ =
        std::max(1, get_int(*j, "default_font_size", theme.default_font_size_));
    theme.flatten(get_object(*j, "types"));
    return theme;
}

// A missing or unparsable file is logged and answered with a default theme, so the result is never
// null.
std::shared_ptr<Theme> Theme::load(const Content& content, std::string_view path) {
    auto text = content.read_text(path);
    if (!text) {
        log_warn("Theme", "missing " + std::string(path));
        return std::make_shared<Theme>();
    }
    std::string error;
    auto theme = parse(*text, &error);
    if (!theme) {
        log_warn("Theme", "could not parse " + std::string(path) + ": " + error);
        return std::make_shared<Theme>();
    }
    return std::make_shared<Theme>(std::move(*theme));
}

void Theme::flatten(const Json& raw_types) {
    // flatten_one() treats an entry in types_ as finished. The root made by the constructor must
    // go first, or it would be returned without the parsed font defaults.
    types_.clear();
    Json raw = raw_types.is_object() ? raw_types : Json::object();
    // The root has to exist even if the JSON leaves it out, since it is the fallback base of the
    // others.
    if (!raw.contains(ROOT_TYPE)) raw[ROOT_TYPE] = Json::object();
    for (auto& [name, value] : raw.items()) {
        (void)value;
        flatten_one(name, raw, 0);
    }
}

// Returns the finished type, building its base first by recursion. The base is copied whole and
// then overlaid with the type's own entries, so the order in which types are visited does not
// matter for a plain chain.
const ThemeType& Theme::flatten_one(const std::string& name, const Json& raw_types, int depth) {
    if (auto it = types_.find(name); it != types_.end()) return it->second;
    const Json* raw = find_member(raw_types, name);
    ThemeType merged;
    if (name != ROOT_TYPE) {
        std::string base = raw ? get_string(*raw, "base", ROOT_TYPE) : ROOT_TYPE;
        // An unknown base, a type naming itself or too long a chain falls back to the root. A
        // cycle such as A on B on A is caught only by the depth, because neither type is in types_
        // until it is finished.
        if (!find_member(raw_types, base) || depth > MAX_BASE_DEPTH || base == name) {
            if (depth > MAX_BASE_DEPTH) log_warn("Theme", "base chain too deep at " + name);
            base = ROOT_TYPE;
        }
        merged = flatten_one(base, raw_types, depth + 1);
        merged.base = base;
    } else {
        merged.font = default_font_;
        merged.font_size = default_font_size_;
    }
    merged.name = name;
    if (raw) {
        merged.font = get_string(*raw, "font", merged.font);
        merged.font_size = std::max(1, get_int(*raw, "font_size", merged.font_size));
        const Json colors = get_object(*raw, "colors");
        for (auto& [key, value] : colors.items())
            if (auto c = read_color(value, palette_)) merged.colors[key] = *c;
        const Json constants = get_object(*raw, "constants");
        for (auto& [key, value] : constants.items())
            if (auto d = as_double(value)) merged.constants[key] = static_cast<float>(*d);
        // A style may extend another of the same type ("hover" from "normal").
        const Json own = get_object(*raw, "styles");
        // Holds the finished styles of this type, so one that was already built as the base of
        // another is not built again.
        std::map<std::string, StyleBox, std::less<>> done;
        std::function<StyleBox(const std::string&, int)> build = [&](const std::string& key,
                                                                     int level) -> StyleBox {
            if (auto d = done.find(key); d != done.end()) return d->second;
            const Json* style_json = find_member(own, key);
            // A name that this type does not define as an object yields the inherited style, or a
            // blank box if there is none.
            if (!style_json || !style_json->is_object()) {
                auto b = merged.styles.find(key);
                return b == merged.styles.end() ? StyleBox{} : b->second;
            }
            std::string from = get_string(*style_json, "extends");
            StyleBox box;
            // "extends" wins over inheritance: a "hover" that extends "normal" and sets only bg
            // starts from this type's "normal", not from the base type's "hover". At the depth
            // limit, or when a style extends itself, the inherited style of the same name is the
            // start.
            if (!from.empty() && from != key && level < MAX_BASE_DEPTH)
                box = build(from, level + 1);
            else if (auto b = merged.styles.find(key); b != merged.styles.end())
                box = b->second;
            apply_style(box, *style_json, palette_);
            done[key] = box;
            return box;
        };
        for (auto& [key, value] : own.items()) {
            (void)value;
            build(key, 0);
        }
        // Written back only now, so that while styles are being built merged.styles still holds
        // the inherited ones. Styles not mentioned here stay as inherited.
        for (auto& [key, box] : done) merged.styles[key] = box;
    }
    return types_[name] = std::move(merged);
}

// An unknown variation is no error: the lookup moves on to the type, then to the root. The
// reference leads into this theme, or to the shared empty type, so a caller must not keep it
// longer than the theme.
const ThemeType& Theme::resolve(std::string_view variation, std::string_view type) const {
    if (!variation.empty())
        if (auto it = types_.find(variation); it != types_.end()) return it->second;
    if (auto it = types_.find(type); it != types_.end()) return it->second;
    if (auto it = types_.find(ROOT_TYPE); it != types_.end()) return it->second;
    return empty_type();
}

}  // namespace engine
