/*
 * Shows one line of dialogue and brings its text into view over time. show_line() stores the
 * speaker and text and starts the reveal; process() steps it and reports the new code points.
 * Drawing takes the layout of the whole text and cuts it down to the glyphs already due. That
 * layout is cached until text_dirty_ is set or the text's width changes. A change in the registry
 * refreshes name, colour and portrait without restarting the reveal.
 */
#include "engine/dialogue/dialogue_text_box.h"

#include <cmath>
#include <utility>

#include "engine/dialogue/character_registry.h"
#include "engine/dialogue/name_plate.h"
#include "engine/dialogue/picture_portrait.h"
#include "engine/text/utf8.h"
#include "engine/ui/ui_text.h"

namespace engine {

DialogueTextBox::DialogueTextBox(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::IGNORE);
    set_process(true);
    plate_ = make_child<NamePlate>();
    plate_->hide();
    picture_ = make_child<PicturePortrait>();
    picture_->hide();
    resized.connect(this, [this] { text_dirty_ = true; });
}

DialogueTextBox::~DialogueTextBox() = default;

void DialogueTextBox::set_characters(CharacterRegistry* characters) {
    characters_ = characters;
    characters_link_ = characters ? characters->changed.connect(this, [this] { refresh_speaker(); })
                                  : Connection();
    refresh_speaker();
}

DialoguePortrait* DialogueTextBox::set_fallback_portrait(
    std::unique_ptr<DialoguePortrait> portrait) {
    if (fallback_) {
        // Forgotten before the removal, so that a layout in between cannot reach the portrait that
        // is leaving.
        if (shown_portrait_ == fallback_) shown_portrait_ = nullptr;
        remove_child(fallback_);
    }
    fallback_ = portrait ? static_cast<DialoguePortrait*>(add_child(std::move(portrait))) : nullptr;
    if (fallback_) fallback_->hide();
    // A speaker already in view takes the new fallback at once.
    refresh_speaker();
    return fallback_;
}

void DialogueTextBox::show_line(std::string_view speaker, std::string_view text) {
    ++line_serial_;
    speaker_ = std::string(speaker);
    text_ = std::string(text);
    text_dirty_ = true;
    reveal_.start(decode_utf8(text_), speed_);
    refresh_speaker();
    queue_redraw();
    reveal_started.emit();
    // An empty text is done from the start, and process() returns early for it, so its end has to
    // be reported here.
    if (!is_revealing()) reveal_finished.emit();
}

void DialogueTextBox::clear() {
    ++line_serial_;
    speaker_.clear();
    text_.clear();
    text_dirty_ = true;
    // An empty text counts as done, and no reveal_finished is sent: a listener that goes on at a
    // line's end must not take clearing for one.
    reveal_.start({}, speed_);
    refresh_speaker();
    queue_redraw();
}

void DialogueTextBox::finish_reveal() {
    if (!is_revealing()) return;
    reveal_.finish();
    queue_redraw();
    reveal_finished.emit();
}

void DialogueTextBox::process(double dt) {
    if (!is_revealing()) return;
    const unsigned serial = line_serial_;
    // Copied because step() returns a view into the reveal's own text, which a listener below may
    // replace by showing another line.
    const std::u32string fresh(reveal_.step(dt));
    if (fresh.empty()) return;
    queue_redraw();
    for (char32_t cp : fresh) {
        character_revealed.emit(cp);
        // A listener called show_line() or clear(). The letters left over belong to the old line,
        // and so would the reveal_finished below.
        if (line_serial_ != serial) return;
    }
    if (!is_revealing()) reveal_finished.emit();
}

void DialogueTextBox::refresh_speaker() {
    if (speaker_.empty()) {
        plate_->hide();
        show_portrait(nullptr);
    } else {
        const CharacterEntry* entry = characters_ ? characters_->find(speaker_) : nullptr;
        std::string shown = speaker_;
        // The display name comes first, then the entry's own name; a speaker the registry lacks is
        // shown as the line wrote it.
        if (entry) shown = entry->display_name.empty() ? entry->name : entry->display_name;
        plate_->set_speaker(std::move(shown), entry ? entry->color : CharacterEntry{}.color);
        plate_->show();
        picture_->update_portrait(entry, {});
        // The picture is updated first because has_picture() tells about its last update. An
        // unknown speaker has no picture either and so gets the fallback, if one is set.
        DialoguePortrait* portrait = picture_->has_picture() ? picture_ : fallback_;
        if (portrait && portrait == fallback_) portrait->update_portrait(entry, {});
        show_portrait(portrait);
    }
    text_dirty_ = true;
    queue_layout();
    queue_redraw();
}

void DialogueTextBox::show_portrait(DialoguePortrait* portrait) {
    // At most one portrait is visible. With null both are hidden, and text_rect() gives the text
    // the slot's room too.
    picture_->set_visible(portrait == picture_);
    if (fallback_) fallback_->set_visible(portrait == fallback_);
    shown_portrait_ = portrait;
}

void DialogueTextBox::theme_changed() {
    text_dirty_ = true;
    Control::theme_changed();
}

Rect2 DialogueTextBox::inner_rect() const {
    const StyleBox* s = theme_type().style("panel");
    return s ? s->content_rect({{}, size()}) : Rect2{{}, size()};
}

Rect2 DialogueTextBox::portrait_slot() const {
    const Rect2 inner = inner_rect();
    return {inner.position, {theme_type().constant("portrait_size", 136.0f), inner.size.y}};
}

Rect2 DialogueTextBox::text_rect() const {
    Rect2 r = inner_rect();
    if (shown_portrait_) {
        // With the default constants the text starts 136 + 16 = 152 to the right, so an inner
        // width of 600 leaves it 448.
        const float used = portrait_slot().size.x + theme_type().constant("separation", 16.0f);
        r.position.x += used;
        r.size.x = std::max(0.0f, r.size.x - used);
    }
    return r;
}

void DialogueTextBox::layout_children() {
    const Rect2 text = text_rect();
    const Vec2 plate = plate_->combined_minimum_size();
    // The plate straddles the box's top edge: one 40 high sits at y -20.
    plate_->fit_in_rect({{text.position.x, std::round(-plate.y * 0.5f)}, plate});
    if (!shown_portrait_) return;
    const Rect2 slot = portrait_slot();
    const Rect2 covered = shown_portrait_->covered_rect();
    const float scale = DialoguePortrait::fit_scale(covered.size, slot.size);
    shown_portrait_->set_scale({scale, scale});
    // Centres the covered part, not the control's origin. For a part from (-10, -10) sized 60 by
    // 60 and a 136 square slot at 0, the scale is 2 and the part's centre (20, 20), so the origin
    // lands at 68 - 40 = 28 and the part spans 8 to 128.
    Vec2 at = slot.center() - covered.center() * scale;
    at = {std::round(at.x), std::round(at.y)};
    shown_portrait_->fit_in_rect({at, shown_portrait_->size()});
}

const TextLayout& DialogueTextBox::layout() const {
    const float width = text_rect().size.x;
    // The width is compared too, since it depends on the theme and on whether a portrait shows.
    if (!text_dirty_ && width == layout_width_) return layout_;
    LayoutOptions options;
    options.max_width = std::max(width, 1.0f);
    options.line_spacing = theme_type().constant("line_spacing", 0.0f);
    layout_ = layout_control_text(*this, text_, control_run_style(*this, font_color()), options);
    layout_width_ = width;
    text_dirty_ = false;
    // Glyphs are the text's code points in order, less the blanks a line break swallowed.
    const std::u32string cps = decode_utf8(text_);
    // For "ab cd" broken after "ab", the space has no glyph and the counts are 0, 1, 2, 2, 3, 4.
    // The extra entry at the front stands for nothing shown yet.
    glyphs_after_.assign(cps.size() + 1, 0);
    size_t glyph = 0;
    auto line = layout_.lines.begin();
    size_t in_line = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        // A loop, because a blank line in the text can leave layout lines without glyphs, and
        // those have to be passed over.
        while (line != layout_.lines.end() && in_line >= line->glyphs.size()) {
            ++line;
            in_line = 0;
        }
        const bool has_glyph = line != layout_.lines.end();
        const bool swallowed = cps[i] == U' ' || cps[i] == U'\t' || cps[i] == U'\n' ||
                               cps[i] == U'\r' || is_zero_width(cps[i]);
        // A glyph drawn unlike its code point still keeps pace with the text.
        if (has_glyph && (line->glyphs[in_line].cp == cps[i] || !swallowed)) {
            ++glyph;
            ++in_line;
        }
        glyphs_after_[i + 1] = glyph;
    }
    return layout_;
}

TextLayout DialogueTextBox::shown_layout() const {
    // A copy, since the cached layout must stay whole for the next frame. layout() also has to run
    // before glyphs_after_ is read, as it fills that table.
    TextLayout shown = layout();
    size_t left = glyphs_after_[std::min(reveal_.shown(), glyphs_after_.size() - 1)];
    for (LayoutLine& line : shown.lines) {
        const size_t keep = std::min(left, line.glyphs.size());
        // Lines not reached yet are emptied but kept, so the visible glyphs hold the places they
        // have in the full layout.
        line.glyphs.resize(keep);
        left -= keep;
    }
    return shown;
}

void DialogueTextBox::draw_control(Canvas& canvas) {
    draw_style(canvas, theme_type().style("panel"), {{}, size()});
    if (text_.empty()) return;
    draw_control_text(*this, canvas, text_rect().position, shown_layout());
}

}  // namespace engine
