/*
 * Describes the user-interface controls to a type registry: each gets a name, the name of its base
 * and, where it has them, properties made of a setter and a getter. Enumerated properties go
 * through name tables used for both reading and writing, and an unknown name is refused without
 * touching the control. Bases are added before the types here that derive from them. Some
 * properties count on being applied in name order, so a property's name is part of the load logic:
 * renaming one can move it ahead of a value it depends on.
 */
#include "engine/ui/ui_types.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/accept_dialog.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/file_dialog.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/modal_layer.h"
#include "engine/ui/panel.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/slider.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/world_control.h"

namespace engine {
namespace {

// A view of a table, so one search serves tables of any length. An array does not match this type
// during template deduction, so callers spell out the enumeration type when they pass a table.
template <class E>
using Names = std::span<const std::pair<E, std::string_view>>;

// The match is exact and case-sensitive: "Center" does not find "center". On failure `out` keeps
// its old value, so check the result before using it.
template <class E>
bool name_to(Names<E> names, const std::string& name, E& out) {
    for (const auto& [value, text] : names)
        if (text == name) {
            out = value;
            return true;
        }
    return false;
}

// The first row with the value wins. A value without a row gives an empty string, which no table
// here holds as a name, so setting that string back is refused.
template <class E>
std::string name_of(Names<E> names, E value) {
    for (const auto& [v, text] : names)
        if (v == value) return std::string(text);
    return {};
}

// Row order matters: preset_of walks the table from the top and returns the first preset whose
// anchors match. A preset without a row can be neither set by name nor recognised from its
// anchors.
constexpr std::pair<LayoutPreset, std::string_view> PRESETS[] = {
    {LayoutPreset::TOP_LEFT, "top_left"},
    {LayoutPreset::TOP_RIGHT, "top_right"},
    {LayoutPreset::BOTTOM_LEFT, "bottom_left"},
    {LayoutPreset::BOTTOM_RIGHT, "bottom_right"},
    {LayoutPreset::CENTER_LEFT, "center_left"},
    {LayoutPreset::CENTER_TOP, "center_top"},
    {LayoutPreset::CENTER_RIGHT, "center_right"},
    {LayoutPreset::CENTER_BOTTOM, "center_bottom"},
    {LayoutPreset::CENTER, "center"},
    {LayoutPreset::LEFT_WIDE, "left_wide"},
    {LayoutPreset::TOP_WIDE, "top_wide"},
    {LayoutPreset::RIGHT_WIDE, "right_wide"},
    {LayoutPreset::BOTTOM_WIDE, "bottom_wide"},
    {LayoutPreset::VCENTER_WIDE, "vcenter_wide"},
    {LayoutPreset::HCENTER_WIDE, "hcenter_wide"},
    {LayoutPreset::FULL_RECT, "full_rect"}};

// Keyed by int because size flags combine as bits. A name stands for the whole value and not for
// one bit: "expand_center" is SIZE_EXPAND | SIZE_SHRINK_CENTER. Names cannot be joined in a file,
// so a new combination needs its own row.
constexpr std::pair<int, std::string_view> SIZE_FLAGS[] = {
    {SIZE_SHRINK_BEGIN, "shrink_begin"},
    {SIZE_FILL, "fill"},
    {SIZE_EXPAND, "expand"},
    {SIZE_EXPAND_FILL, "expand_fill"},
    {SIZE_SHRINK_CENTER, "shrink_center"},
    {SIZE_SHRINK_END, "shrink_end"},
    {SIZE_EXPAND | SIZE_SHRINK_CENTER, "expand_center"}};

constexpr std::pair<MouseFilter, std::string_view> MOUSE_FILTERS[] = {
    {MouseFilter::STOP, "stop"}, {MouseFilter::PASS, "pass"}, {MouseFilter::IGNORE, "ignore"}};

constexpr std::pair<FocusMode, std::string_view> FOCUS_MODES[] = {
    {FocusMode::NONE, "none"}, {FocusMode::CLICK, "click"}, {FocusMode::ALL, "all"}};

constexpr std::pair<CursorShape, std::string_view> CURSORS[] = {
    {CursorShape::ARROW, "arrow"},         {CursorShape::POINTING_HAND, "pointing_hand"},
    {CursorShape::IBEAM, "ibeam"},         {CursorShape::DRAG, "drag"},
    {CursorShape::FORBIDDEN, "forbidden"}, {CursorShape::WAIT, "wait"}};

constexpr std::pair<TextAlign, std::string_view> ALIGNS[] = {
    {TextAlign::LEFT, "left"}, {TextAlign::CENTER, "center"}, {TextAlign::RIGHT, "right"}};

constexpr std::pair<VAlign, std::string_view> VALIGNS[] = {
    {VAlign::TOP, "top"}, {VAlign::CENTER, "center"}, {VAlign::BOTTOM, "bottom"}};

constexpr std::pair<BoxAlignment, std::string_view> BOX_ALIGNS[] = {
    {BoxAlignment::BEGIN, "begin"}, {BoxAlignment::CENTER, "center"}, {BoxAlignment::END, "end"}};

constexpr std::pair<ScrollMode, std::string_view> SCROLL_MODES[] = {
    {ScrollMode::DISABLED, "disabled"},
    {ScrollMode::AUTO, "auto"},
    {ScrollMode::ALWAYS_SHOW, "always"},
    {ScrollMode::NEVER_SHOW, "never"}};

constexpr std::pair<StretchMode, std::string_view> STRETCH_MODES[] = {
    {StretchMode::SCALE, "scale"},
    {StretchMode::KEEP, "keep"},
    {StretchMode::KEEP_CENTERED, "keep_centered"},
    {StretchMode::KEEP_ASPECT, "keep_aspect"},
    {StretchMode::KEEP_ASPECT_CENTERED, "keep_aspect_centered"},
    {StretchMode::KEEP_ASPECT_COVERED, "keep_aspect_covered"}};

// An enumerated property spelt by name: the setter refuses unknown names.
template <class T, class E, size_t N>
auto enum_setter(const std::pair<E, std::string_view> (&names)[N], void (T::*set)(E)) {
    // The table is captured by reference and the member pointer by value. The closure outlives
    // this call, which works because the tables are arrays at namespace scope and last as long as
    // the program; a table local to a function would leave a dangling reference.
    return [&names, set](T& t, const std::string& name) {
        E value{};
        // Returning before the setter runs keeps the current value when a name is misspelt.
        if (!name_to<E>(names, name, value)) return false;
        (t.*set)(value);
        return true;
    };
}
template <class T, class E, size_t N, class Get>
auto enum_getter(const std::pair<E, std::string_view> (&names)[N], Get get) {
    // std::invoke takes a member function pointer as well as a lambda. T occurs only inside the
    // closure and cannot be deduced, so callers write it; the other types come from the arguments.
    return [&names, get](const T& t) { return name_of<E>(names, std::invoke(get, t)); };
}

// The preset the anchors form now, if any.
std::optional<LayoutPreset> preset_of(const Control& c) {
    // Finds the preset by applying each row to a scratch control and comparing the four anchors.
    // Offsets are left out, so a margin or a moved edge does not hide the preset. The comparison
    // is exact, so an anchor slightly off matches nothing. One call may try all 16 rows.
    Control probe;
    for (const auto& [preset, text] : PRESETS) {
        (void)text;
        probe.set_anchors_preset(preset);
        bool same = true;
        for (Side s : {SIDE_LEFT, SIDE_TOP, SIDE_RIGHT, SIDE_BOTTOM})
            same = same && probe.anchor(s) == c.anchor(s);
        if (same) return preset;
    }
    return std::nullopt;
}

template <Side S>
void add_side(TypeBuilder<Control>& b, const char* anchor, const char* offset) {
    b.prop(
        anchor, [](Control& c, float v) { c.set_anchor(S, v); },
        [](const Control& c) { return c.anchor(S); });
    b.prop(
        offset, [](Control& c, float v) { c.set_offset(S, v); },
        [](const Control& c) { return c.offset(S); });
}

void register_control(TypeRegistry& types) {
    // The builder is kept in a variable because add_side adds the anchor and offset properties
    // after this chain.
    auto b = types.add<Control>("Control", "CanvasItem");
    // Getters written as lambdas have no stated return type and so return by value, a copy even
    // where the accessor hands out a reference.
    b.prop("position", &Control::set_position, &Control::position)
        .prop("size", &Control::set_size, &Control::size)
        .prop("scale", &Control::set_scale, &Control::scale)
        .prop("pivot_offset", &Control::set_pivot_offset, &Control::pivot_offset)
        .prop("custom_minimum_size", &Control::set_custom_minimum_size,
              &Control::custom_minimum_size)
        .prop("stretch_ratio", &Control::set_stretch_ratio, &Control::stretch_ratio)
        .prop("clip_contents", &Control::set_clip_contents, &Control::clips_contents)
        .prop("tooltip_text", &Control::set_tooltip_text,
              [](const Control& c) { return c.tooltip_text(); })
        .prop("theme_type_variation", &Control::set_theme_type_variation,
              [](const Control& c) { return c.theme_type_variation(); })
        .prop("font", &Control::set_font_role_override, &Control::font_role)
        .prop("font_size", &Control::set_font_size_override, &Control::font_size)
        .prop("font_color", &Control::set_font_color_override,
              [](const Control& c) { return c.font_color(); })
        .prop(
            "anchors_preset",
            [](Control& c, const std::string& name) {
                LayoutPreset p{};
                if (!name_to<LayoutPreset>(PRESETS, name, p)) return false;
                c.set_anchors_and_offsets_preset(p);
                return true;
            },
            [](const Control& c) {
                // Worked out from the anchors at the time of reading, so changing one anchor by
                // hand can turn the answer into another preset or an empty string.
                auto p = preset_of(c);
                return p ? name_of<LayoutPreset>(PRESETS, *p) : std::string();
            })
        // Read after "anchors_preset" (properties apply in name order).
        .prop(
            "preset_margin",
            [](Control& c, float margin) {
                // A margin needs anchors that already form a preset; otherwise nothing changes and
                // the value is refused. With "anchors_preset" as "full_rect" and "preset_margin"
                // as 8, the first sets the anchors, then this finds the preset from them and
                // applies it again with a margin of 8.
                auto p = preset_of(c);
                if (p) c.set_anchors_and_offsets_preset(*p, margin);
                return p.has_value();
            },
            [](const Control& c) { return std::max(0.0f, c.offset(SIDE_LEFT)); })
        .prop("size_flags_horizontal", enum_setter(SIZE_FLAGS, &Control::set_h_size_flags),
              enum_getter<Control>(SIZE_FLAGS, &Control::h_size_flags))
        .prop("size_flags_vertical", enum_setter(SIZE_FLAGS, &Control::set_v_size_flags),
              enum_getter<Control>(SIZE_FLAGS, &Control::v_size_flags))
        .prop("mouse_filter", enum_setter(MOUSE_FILTERS, &Control::set_mouse_filter),
              enum_getter<Control>(MOUSE_FILTERS, &Control::mouse_filter))
        .prop("focus_mode", enum_setter(FOCUS_MODES, &Control::set_focus_mode),
              enum_getter<Control>(FOCUS_MODES, &Control::focus_mode))
        .prop("mouse_cursor", enum_setter(CURSORS, &Control::set_cursor_shape),
              enum_getter<Control>(CURSORS, &Control::cursor_shape));
    // In name order "anchor_left" comes before "anchors_preset", as '_' sorts before 's', and
    // "offset_left" comes after it. A file with a preset as well as its own anchors and offsets
    // therefore gets the preset's anchors but keeps its own offsets, unless a "preset_margin",
    // later still, sets them again.
    add_side<SIDE_LEFT>(b, "anchor_left", "offset_left");
    add_side<SIDE_TOP>(b, "anchor_top", "offset_top");
    add_side<SIDE_RIGHT>(b, "anchor_right", "offset_right");
    add_side<SIDE_BOTTOM>(b, "anchor_bottom", "offset_bottom");
}

void register_text_controls(TypeRegistry& types) {
    // By name order "auto_translate" is applied before "text", so the flag is already set when the
    // text arrives. The same holds for Button and RichTextLabel below.
    types.add<Label>("Label", "Control")
        .prop("text", &Label::set_text, [](const Label& l) { return l.text(); })
        .prop("auto_translate", &Label::set_auto_translate, &Label::auto_translate)
        .prop("align", enum_setter(ALIGNS, &Label::set_align),
              enum_getter<Label>(ALIGNS, &Label::align))
        .prop("valign", enum_setter(VALIGNS, &Label::set_valign),
              enum_getter<Label>(VALIGNS, &Label::valign))
        .prop("autowrap", &Label::set_autowrap, &Label::autowrap)
        .prop("max_lines", &Label::set_max_lines, &Label::max_lines)
        .prop("ellipsis", &Label::set_ellipsis, &Label::ellipsis);
    types.add<Button>("Button", "Control")
        .prop("text", &Button::set_text, [](const Button& b) { return b.text(); })
        .prop("auto_translate", &Button::set_auto_translate, &Button::auto_translate)
        .prop("icon", &Button::set_icon_path, [](const Button& b) { return b.icon_path(); })
        .prop("align", enum_setter(ALIGNS, &Button::set_align),
              enum_getter<Button>(ALIGNS, &Button::align))
        .prop("autowrap", &Button::set_autowrap, &Button::autowrap)
        .prop("disabled", &Button::set_disabled, &Button::is_disabled)
        .prop("toggle_mode", &Button::set_toggle_mode, &Button::toggle_mode)
        // Applied after "toggle_mode" by name order; a scene sets it silently.
        .prop("toggled_on", &Button::set_pressed_no_signal, &Button::is_pressed);
    // "max_length" sorts before "text", so the limit from the file is in place when its text is
    // set.
    types.add<LineEdit>("LineEdit", "Control")
        .prop("text", &LineEdit::set_text, &LineEdit::text)
        .prop("placeholder_text", &LineEdit::set_placeholder,
              [](const LineEdit& l) { return l.placeholder(); })
        .prop("max_length", &LineEdit::set_max_length, &LineEdit::max_length)
        .prop("editable", &LineEdit::set_editable, &LineEdit::editable);
    types.add<RichTextLabel>("RichTextLabel", "Control")
        .prop("text", &RichTextLabel::set_text, [](const RichTextLabel& r) { return r.text(); })
        .prop("auto_translate", &RichTextLabel::set_auto_translate, &RichTextLabel::auto_translate)
        .prop("fit_content", &RichTextLabel::set_fit_content, &RichTextLabel::fit_content);
}

void register_containers(TypeRegistry& types) {
    types.add<Panel>("Panel", "Control");
    types.add<Container>("Container", "Control");
    types.add<PanelContainer>("PanelContainer", "Container");
    types.add<CenterContainer>("CenterContainer", "Container");
    types.add<BoxContainer>("BoxContainer", "Container")
        .prop("separation", &BoxContainer::set_separation, &BoxContainer::separation)
        .prop("alignment", enum_setter(BOX_ALIGNS, &BoxContainer::set_alignment),
              enum_getter<BoxContainer>(BOX_ALIGNS, &BoxContainer::alignment));
    types.add<VBoxContainer>("VBoxContainer", "BoxContainer");
    types.add<HBoxContainer>("HBoxContainer", "BoxContainer");
    types.add<GridContainer>("GridContainer", "Container")
        .prop("columns", &GridContainer::set_columns, &GridContainer::columns)
        .prop("h_separation", &GridContainer::set_h_separation, &GridContainer::h_separation)
        .prop("v_separation", &GridContainer::set_v_separation, &GridContainer::v_separation);
    types.add<FlowContainer>("FlowContainer", "Container")
        .prop("h_separation", &FlowContainer::set_h_separation, &FlowContainer::h_separation)
        .prop("v_separation", &FlowContainer::set_v_separation, &FlowContainer::v_separation);
    auto margin = types.add<MarginContainer>("MarginContainer", "Container");
    // This array ends with the function, so the closures below copy the side and hold no reference
    // into it.
    const std::pair<Side, const char*> sides[] = {{SIDE_LEFT, "margin_left"},
                                                  {SIDE_TOP, "margin_top"},
                                                  {SIDE_RIGHT, "margin_right"},
                                                  {SIDE_BOTTOM, "margin_bottom"}};
    // Init-captures: clang 14 (the web build's) cannot capture a structured binding.
    for (const auto& [side, key] : sides)
        margin.prop(
            key, [s = side](MarginContainer& m, float v) { m.set_margin(s, v); },
            [s = side](const MarginContainer& m) { return m.margin(s); });
    types.add<ScrollContainer>("ScrollContainer", "Container")
        .prop("horizontal_scroll_mode",
              enum_setter(SCROLL_MODES, &ScrollContainer::set_horizontal_mode),
              enum_getter<ScrollContainer>(SCROLL_MODES, &ScrollContainer::horizontal_mode))
        .prop("vertical_scroll_mode",
              enum_setter(SCROLL_MODES, &ScrollContainer::set_vertical_mode),
              enum_getter<ScrollContainer>(SCROLL_MODES, &ScrollContainer::vertical_mode))
        .prop("scroll_vertical", &ScrollContainer::set_scroll_vertical,
              [](const ScrollContainer& s) { return s.scroll().y; })
        .prop("scroll_horizontal", &ScrollContainer::set_scroll_horizontal,
              [](const ScrollContainer& s) { return s.scroll().x; });
    // The target is not a property: a control built from a scene file follows its nearest Node2D
    // ancestor until code calls set_target.
    types.add<WorldControl>("WorldControl", "Container")
        .prop("anchor_point", &WorldControl::set_anchor_point, &WorldControl::anchor_point)
        .prop("attach", &WorldControl::set_attach, &WorldControl::attach);
}

void register_ranges_and_pictures(TypeRegistry& types) {
    // The order is "max_value", "min_value", "step", "value". With a maximum of 200 and a value of
    // 150, the 200 arrives first, so the value meets the file's range and not the one the control
    // started with.
    types.add<Range>("Range", "Control")
        .prop("min_value", &Range::set_min, &Range::min_value)
        .prop("max_value", &Range::set_max, &Range::max_value)
        .prop("step", &Range::set_step, &Range::step)
        // After the bounds and the step, by name order.
        .prop("value", &Range::set_value_no_signal, &Range::value);
    types.add<Slider>("Slider", "Range");
    types.add<ProgressBar>("ProgressBar", "Range")
        .prop("show_percentage", &ProgressBar::set_show_percentage, &ProgressBar::show_percentage);
    // "texture" sorts last, so the stretch mode, expand and flip settings are in place when the
    // picture path arrives.
    types.add<TextureRect>("TextureRect", "Control")
        .prop("texture", &TextureRect::set_texture_path,
              [](const TextureRect& t) { return t.texture_path(); })
        .prop("stretch_mode", enum_setter(STRETCH_MODES, &TextureRect::set_stretch_mode),
              enum_getter<TextureRect>(STRETCH_MODES, &TextureRect::stretch_mode))
        .prop("expand", &TextureRect::set_expand, &TextureRect::expand)
        .prop("flip_h", &TextureRect::set_flip_h, &TextureRect::flip_h);
}

void register_dialogs(TypeRegistry& types) {
    types.add<ModalLayer>("ModalLayer", "Control")
        .prop("dim_color", &ModalLayer::set_dim_color, &ModalLayer::dim_color)
        .prop("close_on_backdrop", &ModalLayer::set_close_on_backdrop,
              &ModalLayer::close_on_backdrop);
    types.add<AcceptDialog>("AcceptDialog", "ModalLayer")
        .prop("title", &AcceptDialog::set_title, [](const AcceptDialog& d) { return d.title(); })
        .prop("dialog_text", &AcceptDialog::set_text,
              [](const AcceptDialog& d) { return d.text(); })
        .prop("ok_text", &AcceptDialog::set_ok_text,
              [](const AcceptDialog& d) { return d.ok_text(); });
    types.add<FileDialog>("FileDialog", "ModalLayer");
    types.add<ConfirmationDialog>("ConfirmationDialog", "AcceptDialog")
        .prop("cancel_text", &ConfirmationDialog::set_cancel_text,
              [](const ConfirmationDialog& d) { return d.cancel_text(); });
}

}  // namespace

// Control goes first because the base chain of every type in the other groups leads to it.
void register_ui_types(TypeRegistry& types) {
    register_control(types);
    register_text_controls(types);
    register_containers(types);
    register_ranges_and_pictures(types);
    register_dialogs(types);
}

}  // namespace engine
