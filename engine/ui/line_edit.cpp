/*
 * Holds the text as code points, so the caret, the selection's anchor and the length limit all
 * count characters, and UTF-8 appears only at the edges. Typed and pasted text both go through
 * `insert_text`, which replaces the selection, applies the limit and announces the edit. Caret
 * positions become pixels by laying out the text before them, and `scroll_x_` carries the view's
 * shift from one draw to the next mouse press. A refused insertion starts a shake that runs on
 * `process` and switches itself off.
 */
#include "engine/ui/line_edit.h"

#include <SDL_keycode.h>

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/text/utf8.h"
#include "engine/ui/gui.h"
#include "engine/ui/ui_text.h"

namespace engine {

namespace {

// Painted behind selected text when the theme gives no "selection_color".
const Color SELECTION(0.93f, 0.62f, 0.68f, 0.45f);

}  // namespace

LineEdit::LineEdit(std::string name) : Control(std::move(name)) {
    set_focus_mode(FocusMode::ALL);
    set_cursor_shape(CursorShape::IBEAM);
}

// The limit cuts whole code points, never bytes inside one. A cut here is silent, unlike the one
// in `set_max_length`.
void LineEdit::set_text(std::string utf8) {
    text_ = decode_utf8(utf8);
    if (max_length_ > 0 && static_cast<int>(text_.size()) > max_length_) text_.resize(max_length_);
    caret_ = anchor_ = static_cast<int>(text_.size());
    queue_redraw();
}

std::string LineEdit::text() const {
    return encode_utf8(text_);
}

void LineEdit::set_placeholder(std::string text) {
    placeholder_ = std::move(text);
    queue_redraw();
}

// A negative limit counts as 0, no limit. Text already too long is cut and announced as an edit,
// with both ends of the selection pulled back inside it.
void LineEdit::set_max_length(int n) {
    max_length_ = std::max(0, n);
    if (max_length_ > 0 && static_cast<int>(text_.size()) > max_length_) {
        text_.resize(max_length_);
        caret_ = std::min(caret_, max_length_);
        anchor_ = std::min(anchor_, max_length_);
        edited();
    }
}

void LineEdit::set_caret(int at) {
    caret_ = anchor_ = std::clamp(at, 0, static_cast<int>(text_.size()));
    queue_redraw();
}

void LineEdit::select_all() {
    anchor_ = 0;
    caret_ = static_cast<int>(text_.size());
    queue_redraw();
}

void LineEdit::deselect() {
    anchor_ = caret_;
    queue_redraw();
}

// The caret may stand before the anchor, so the range starts at the smaller of the two: anchor 5
// and caret 2 give three characters from 2.
std::string LineEdit::selected_text() const {
    const int from = std::min(anchor_, caret_);
    return encode_utf8(text_.substr(static_cast<size_t>(from), std::abs(caret_ - anchor_)));
}

// Leaves the announcing to the caller, so that replacing a selection by typing reports one edit,
// not two.
bool LineEdit::erase_selection() {
    if (!has_selection()) return false;
    const int from = std::min(anchor_, caret_);
    text_.erase(static_cast<size_t>(from), std::abs(caret_ - anchor_));
    caret_ = anchor_ = from;
    return true;
}

// Processing is on only while the shake lasts; `process` counts the time down and turns it off. A
// refusal during a shake starts it afresh.
void LineEdit::refuse() {
    shake_left_ = SHAKE_SECONDS;
    set_process(true);
    queue_redraw();
    limit_reached.emit();
}

void LineEdit::process(double dt) {
    shake_left_ = std::max(0.0, shake_left_ - dt);
    if (shake_left_ <= 0) set_process(false);
    queue_redraw();
}

void LineEdit::edited() {
    queue_redraw();
    text_changed.emit(text());
}

// Control characters are dropped, so a pasted "a\nb" becomes "ab" on the one line. If nothing
// remains, the selection is left as it was.
void LineEdit::insert_text(std::string_view utf8) {
    std::u32string add;
    for (char32_t cp : decode_utf8(utf8))
        if (cp >= 0x20 && cp != 0x7F) add.push_back(cp);
    if (add.empty()) return;
    // The selection goes before the room is counted, since it frees some. With a limit of 5 and
    // "ell" selected in "hello", typing "abcd" leaves "ho", room for 3, and gives "habco" with one
    // character refused.
    bool erased = erase_selection();
    bool refused = false;
    if (max_length_ > 0) {
        int room = std::max(0, max_length_ - static_cast<int>(text_.size()));
        if (static_cast<int>(add.size()) > room) {
            add.resize(room);
            refused = true;
        }
    }
    text_.insert(static_cast<size_t>(caret_), add);
    caret_ += static_cast<int>(add.size());
    anchor_ = caret_;
    // In a full field with nothing selected no character gets in, so only the refusal is reported.
    if (erased || !add.empty()) edited();
    if (refused) refuse();
}

// Always the "normal" style's padding, even while the "focus" box is drawn, so the text does not
// move with the focus and presses are measured from where it is drawn.
Rect2 LineEdit::inner_rect() const {
    const StyleBox* s = theme_type().style("normal");
    return s ? s->content_rect({{}, size()}) : Rect2{{}, size()};
}

// Measures the text before `at` as a layout of its own, in pixels from the text's start, without
// the scroll.
float LineEdit::caret_x(int at) const {
    if (at <= 0) return 0;
    RunStyle style = control_run_style(*this, font_color());
    TextLayout l = layout_control_text(*this, encode_utf8(text_.substr(0, at)), style, {});
    return l.size.x;
}

// Tries every caret position, with one layout for each. On a tie the earlier one stays: with
// positions at 0, 10 and 20, an x of 15 gives the one at 10.
int LineEdit::caret_at(float x) const {
    int best = 0;
    float best_d = std::abs(x);
    for (int i = 1; i <= static_cast<int>(text_.size()); ++i) {
        float d = std::abs(caret_x(i) - x);
        if (d < best_d) {
            best = i;
            best_d = d;
        }
    }
    return best;
}

// The width comes from the theme and not from the text, so typing does not widen the field; long
// text scrolls instead.
Vec2 LineEdit::get_minimum_size() const {
    const StyleBox* s = theme_type().style("normal");
    Vec2 pad = s ? s->content_size() : Vec2{};
    RunMetrics m = control_text_metrics(*this, control_run_style(*this, font_color()));
    float h = m.height > 0 ? m.height : static_cast<float>(font_size());
    return {theme_type().constant("minimum_width", 80.0f), std::ceil(h) + pad.y};
}

bool LineEdit::gui_input(const InputEvent& e) {
    if (e.is_button_press(MOUSE_LEFT)) {
        if (!has_focus()) grab_focus();
        // Turns the press into a place along the text: at 50, with the content starting at 8 and
        // scrolled by 30, it looks for the caret nearest 72.
        set_caret(caret_at(e.position.x - inner_rect().position.x + scroll_x_));
        return true;
    }
    // Other buttons and releases are taken here, before the focus is asked about.
    if (e.type == InputType::MOUSE_BUTTON) return true;
    if (!has_focus()) return false;
    if (e.type == InputType::TEXT) {
        if (editable_) insert_text(e.text);
        return true;
    }
    if (e.type != InputType::KEY) return false;
    // Escape's release goes on too, to whoever heard its press.
    if (!e.pressed) return e.keycode != SDLK_ESCAPE;
    if (shortcut(e)) return true;
    const int n = static_cast<int>(text_.size());
    switch (e.keycode) {
        case SDLK_BACKSPACE:
            // A selection is removed whole and no further character with it; only without one does
            // the key take the character before the caret.
            if (editable_ && erase_selection()) {
                edited();
            } else if (editable_ && caret_ > 0) {
                text_.erase(static_cast<size_t>(caret_ - 1), 1);
                caret_ = anchor_ = caret_ - 1;
                edited();
            }
            return true;
        case SDLK_DELETE:
            if (editable_ && erase_selection()) {
                edited();
            } else if (editable_ && caret_ < n) {
                text_.erase(static_cast<size_t>(caret_), 1);
                edited();
            }
            return true;
        case SDLK_LEFT:
            // With a selection, the arrow only collapses it to its left end. Otherwise `set_caret`
            // clamps the step, so at 0 the caret stays.
            set_caret(has_selection() ? std::min(caret_, anchor_) : caret_ - 1);
            return true;
        case SDLK_RIGHT:
            set_caret(has_selection() ? std::max(caret_, anchor_) : caret_ + 1);
            return true;
        case SDLK_HOME:
            set_caret(0);
            return true;
        case SDLK_END:
            set_caret(n);
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            text_submitted.emit(text());
            return true;
        case SDLK_ESCAPE:
            release_focus();
            return false;
        case SDLK_TAB:
            return false;
        // A chord with Ctrl, Alt or Meta that `shortcut` did not take goes on unhandled.
        default:
            // Printable keys come as text events; swallow their key events.
            return (e.modifiers & (MOD_CTRL | MOD_ALT | MOD_META)) == 0;
    }
}

bool LineEdit::shortcut(const InputEvent& e) {
    // Ctrl together with Alt is no shortcut here: some keyboard layouts type characters with that
    // pair.
    if (!(e.modifiers & (MOD_CTRL | MOD_META)) || (e.modifiers & MOD_ALT)) return false;
    Gui* g = gui();
    switch (e.keycode) {
        case SDLK_a:
            select_all();
            return true;
        case SDLK_c:
            if (has_selection() && g) g->set_clipboard_text(selected_text());
            return true;
        case SDLK_x:
            if (!editable_ || !has_selection()) return true;
            // When the clipboard does not take the text, it stays in the field, so a failed cut
            // loses nothing.
            if (g && !g->set_clipboard_text(selected_text())) return true;
            erase_selection();
            edited();
            return true;
        case SDLK_v:
            if (editable_ && g) insert_text(g->clipboard_text());
            return true;
        default:
            return false;
    }
}

// Tells the Gui's listeners whether text input is wanted and where on the screen the field stands.
void LineEdit::focus_changed(bool focused) {
    queue_redraw();
    if (gui()) gui()->text_input_wanted.emit(focused, global_rect());
}

void LineEdit::draw_control(Canvas& canvas) {
    const ThemeType& t = theme_type();
    Rect2 box{{}, size()};
    const StyleBox* s = t.style(has_focus() ? "focus" : "normal");
    if (!s) s = t.style("normal");
    draw_style(canvas, s, box);
    Rect2 inner = inner_rect();
    bool empty = text_.empty();
    // The placeholder only stands in for drawing; `text()` stays empty, and the caret is drawn at
    // 0.
    std::string shown = empty ? tr(placeholder_) : text();
    Color color = empty ? font_color("font_placeholder_color") : font_color();
    RunStyle style = control_run_style(*this, color);
    TextLayout l = layout_control_text(*this, shown, style, {});
    float cx = empty ? 0.0f : caret_x(caret_);
    // Keep the caret in view on long texts.
    if (cx - scroll_x_ > inner.size.x) scroll_x_ = cx - inner.size.x;
    // Going left, the caret pulls the view along: scrolled by 30 with the caret at 20, the scroll
    // drops to 20. An emptied field thus returns to 0.
    if (cx < scroll_x_) scroll_x_ = cx;
    float y = inner.position.y + std::floor((inner.size.y - l.size.y) * 0.5f);
    // A quick sideways shake, dying out, says the field is full.
    const float left = static_cast<float>(shake_left_ / SHAKE_SECONDS);
    // `left` falls from 1 to 0, which makes three full swings of shrinking width: at 0.75 the sine
    // is 1 and the shift 3 pixels. Text, selection and caret move together, while the box, already
    // drawn, stays still.
    const float shake = std::round(SHAKE_PIXELS * left * std::sin(left * 6.0f * PI));
    inner.position.x += shake;
    canvas.push_clip(inner);
    if (has_selection() && !empty) {
        float a = caret_x(std::min(anchor_, caret_)) - scroll_x_;
        float b = caret_x(std::max(anchor_, caret_)) - scroll_x_;
        float h = l.size.y > 0 ? l.size.y : static_cast<float>(font_size());
        canvas.draw_rect({inner.position.x + a,
                          inner.position.y + std::floor((inner.size.y - h) * 0.5f), b - a, h},
                         t.color("selection_color", SELECTION));
    }
    draw_control_text(*this, canvas, {inner.position.x - scroll_x_, y}, l);
    if (has_focus()) {
        // A layout without height, as an empty text may give, still gets a caret as tall as the
        // font size.
        float h = l.size.y > 0 ? l.size.y : static_cast<float>(font_size());
        canvas.draw_rect({std::round(inner.position.x + cx - scroll_x_),
                          inner.position.y + std::floor((inner.size.y - h) * 0.5f), 2.0f, h},
                         t.color("caret_color", font_color()));
    }
    canvas.pop_clip();
}

}  // namespace engine
