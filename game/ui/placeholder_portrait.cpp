/*
 * Keeps a colour and a letter taken from a character entry. update_portrait() refreshes both,
 * hands the letter to a child label and asks for a redraw; draw_control() then paints the two
 * discs from the stored colour. Without an entry the result is grey with a question mark.
 */
#include "game/ui/placeholder_portrait.h"

#include "engine/dialogue/character_registry.h"
#include "engine/render/canvas.h"
#include "engine/text/utf8.h"
#include "engine/ui/label.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {

std::string first_letter_upper(std::string_view name) {
    // Decoded first so that a letter of several bytes stays whole; the first byte alone would be
    // broken UTF-8.
    const std::u32string points = engine::decode_utf8(name);
    if (points.empty()) return "?";
    char32_t first = points.front();
    // Raises ASCII letters alone: "mia" gives "M", while "é" stays small.
    if (first >= U'a' && first <= U'z') first = first - U'a' + U'A';
    std::string out;
    engine::append_utf8(out, first);
    return out;
}

}  // namespace

PlaceholderPortrait::PlaceholderPortrait() : engine::DialoguePortrait("PlaceholderPortrait") {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    const engine::Rect2 covered = covered_rect();
    initial_label_ = make_child<engine::Label>("Initial");
    initial_label_->set_auto_translate(false);
    initial_label_->set_align(engine::TextAlign::CENTER);
    initial_label_->set_valign(engine::VAlign::CENTER);
    initial_label_->set_font_size_override(INITIAL_SIZE);
    initial_label_->set_mouse_filter(engine::MouseFilter::IGNORE);
    // The label fills the covered square, 260 by 260 from (-130, -280), so its centred letter
    // falls on the disc's centre at y = -150.
    initial_label_->set_position(covered.position);
    initial_label_->set_size(covered.size);
}

void PlaceholderPortrait::enter_tree() {
    engine::DialoguePortrait::enter_tree();
    // Entering the tree puts back the look without an entry, so a character set before that has to
    // be set again.
    update_portrait(nullptr, {});
}

void PlaceholderPortrait::update_portrait(const engine::CharacterEntry* entry, std::string_view) {
    color_ = entry ? entry->color : NO_ENTRY_GREY;
    initial_ = entry && !entry->display_name.empty() ? first_letter_upper(entry->display_name)
                                                     : std::string("?");
    initial_label_->set_text(initial_);
    initial_label_->set_font_color_override(initial_color());
    queue_redraw();
}

engine::Rect2 PlaceholderPortrait::covered_rect() const {
    const float outer = RADIUS + RING_WIDTH;
    return {{-outer, CENTER_Y - outer}, {2.0f * outer, 2.0f * outer}};
}

engine::Color PlaceholderPortrait::initial_color() const {
    return color_.luminance() > LIGHT_LUMINANCE ? engine::Color(0, 0, 0, 1)
                                                : engine::Color(1, 1, 1, 1);
}

std::vector<engine::Vec2> PlaceholderPortrait::disc(float radius) {
    std::vector<engine::Vec2> points;
    points.reserve(SEGMENTS);
    for (int i = 0; i < SEGMENTS; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / SEGMENTS;
        points.push_back({static_cast<float>(radius * std::cos(angle)),
                          static_cast<float>(CENTER_Y + radius * std::sin(angle))});
    }
    return points;
}

void PlaceholderPortrait::draw_control(engine::Canvas& canvas) {
    // Mixes 35% black into the colour: a channel of 0.7 becomes 0.455. The ring is a full disc, so
    // it must be drawn first; the smaller one then leaves a rim of RING_WIDTH.
    const engine::Color ring = color_.lerp(engine::Color(0, 0, 0, 1), DARKEN).with_alpha(1.0f);
    canvas.draw_polygon(disc(RADIUS + RING_WIDTH), ring);
    canvas.draw_polygon(disc(RADIUS), color_.with_alpha(1.0f));
}

}  // namespace game
