/*
 * Shows a bubble as a panel with a tail, both children of a control that follows its node. open
 * and say first retire the bubble the node already has, then fill the new one with option buttons
 * or a single speech text, which apply_fonts dresses. From then on process counts life_ down,
 * fades the bubble over its last FADE_TIME seconds and retires it at zero. Retired contents live
 * on until the frame ends, so the member pointers to them must be dropped at once.
 */
#include "game/ui/chat_bubble.h"

#include "engine/core/log.h"
#include "engine/core/node_2d.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "engine/render/canvas.h"
#include "engine/render/kept_drawing.h"
#include "engine/text/text_engine.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/sound/sfx.h"
#include "game/state/services.h"
#include "game/ui/world_badge.h"
#include "game/world/service_lookup.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using engine::Vec2;

// The speech: a press with any button on it dismisses the bubble.
class SpeechText : public engine::Label {
  public:
    SpeechText(ChatBubble& bubble, std::string text)
        : engine::Label("Speech", std::move(text)), bubble_(bubble) {
        set_theme_type_variation("ChatSpeech");
        set_autowrap(true);
        // Wrapping needs a width to wrap at: 200 less 10 of padding on each side leaves 180.
        set_custom_minimum_size({ChatBubble::WIDTH - 2 * ChatBubble::CONTENT_PAD, 0});
        set_mouse_filter(engine::MouseFilter::STOP);
    }
    bool gui_input(const engine::InputEvent& event) override {
        if (event.type != engine::InputType::MOUSE_BUTTON || !event.pressed) return false;
        bubble_.close();
        return true;
    }

  private:
    ChatBubble& bubble_;
};

// Cream, with rose sides, from the panel's lower edge down to the anchor.
class BubbleTail : public engine::Control {
  public:
    BubbleTail() : engine::Control("Tail") { set_mouse_filter(engine::MouseFilter::IGNORE); }
    const char* theme_type_name() const override { return "ChatBubble"; }
    void draw_control(engine::Canvas& canvas) override {
        const Vec2 left{0, 0}, right{size().x, 0}, tip{size().x * 0.5f, size().y};
        const engine::Color fill = theme_type().color("tail_fill");
        const engine::Color side = theme_type().color("tail_border");
        const float width = theme_type().constant("tail_border_width", 2.0f);
        // Room round the tail for its sides' width.
        const float edge = std::ceil(width) + 1.0f;
        const engine::Rect2 drawn{{-edge, -edge}, size() + Vec2{2 * edge, 2 * edge}};
        // The key must hold everything the drawing depends on besides the zoom. A new colour or
        // measure used below has to be added here, or an outdated picture would be kept.
        const std::string key =
            engine::KeptDrawing::key_of({fill.r, fill.g, fill.b, fill.a, side.r, side.g, side.b,
                                         side.a, width, size().x, size().y});
        drawing_.draw(canvas, key, drawn, layer_zoom(canvas), [&] {
            // The fill goes first so the sides lie over its edges; the top edge gets no line,
            // which leaves the tail open towards the panel.
            canvas.draw_polygon({left, right, tip}, fill);
            canvas.draw_line(left, tip, side, width, true);
            canvas.draw_line(right, tip, side, width, true);
        });
    }

  private:
    engine::KeptDrawing drawing_;
};

}  // namespace

ChatBubble::ChatBubble() : engine::WorldControl(NODE_NAME) {
    add_to_group(GROUP);
    set_z_index(DEPTH);
    set_attach({0.5f, 1.0f});
    set_scale({POP_FROM, POP_FROM});
    set_canvas_margin(SCREEN_MARGIN);
    panel_ = make_child<engine::PanelContainer>("Panel");
    panel_->set_theme_type_variation("ChatBubble");
    // A room full of guests redraws every bubble every frame.
    panel_->set_kept(true);
    panel_->set_custom_minimum_size({WIDTH, 0});
    content_ = panel_->make_child<engine::VBoxContainer>("Content");
    content_->set_theme_type_variation("ChatBubbleList");
    tail_ = make_child<BubbleTail>();
}

ChatBubble* ChatBubble::open(engine::Node2D& node, std::vector<ChatOption> options, Vec2 anchor) {
    // The old bubble goes before the new one is made, as both bear the same node name.
    retire_badge(node, NODE_NAME);
    auto* bubble = node.make_child<ChatBubble>();
    bubble->set_anchor_point(anchor);
    bubble->fill_options(std::move(options));
    return bubble;
}

ChatBubble* ChatBubble::say(engine::Node2D* node, std::string_view text, std::string_view voice_id,
                            Vec2 anchor) {
    if (!node || text.empty()) return nullptr;
    ChatBubble* bubble = open(*node, {}, anchor);
    bubble->show_speech(text, voice_id);
    return bubble;
}

void ChatBubble::close_on(engine::Node& node) {
    retire_badge(node, NODE_NAME);
}

bool ChatBubble::blocks_point(engine::SceneTree& tree, Vec2 world_point) {
    return ClickCover::covers(tree, world_point);
}

// 16 / 12 rounds to 1 step and gives 12; 18 is exactly one and a half steps, rounds up to 2 and
// gives 24; 0 is lifted to 12.
int ChatBubble::snapped_font_size(int requested) {
    const int steps = static_cast<int>(std::lround(static_cast<double>(requested) / PIXEL_GRID));
    return std::max(PIXEL_GRID, steps * PIXEL_GRID);
}

std::string ChatBubble::pixel_font(const engine::Gui* gui) {
    if (gui && gui->text_engine())
        for (const engine::FontSource& source : gui->text_engine()->fonts().sources())
            if (source.face.file == PIXEL_FONT_PATH) return source.face.role;
    engine::log_warn("ChatBubble", std::string("pixel font missing: ") + PIXEL_FONT_PATH);
    return {};
}

void ChatBubble::close() {
    retire_node(*this);
}

// The tail is left out, so a point on it counts only within the padding.
bool ChatBubble::contains_point(Vec2 world_point) const {
    return panel_->global_rect().grown(HIT_PADDING).has_point(world_point);
}

void ChatBubble::fill_options(std::vector<ChatOption> options) {
    clear_content();
    for (ChatOption& option : options) {
        auto* button = content_->make_child<engine::Button>("Option", option.text);
        button->set_theme_type_variation("ChatOption");
        button->set_align(engine::TextAlign::LEFT);
        button->set_autowrap(true);
        button->pressed.connect(this, [this, action = std::move(option.action)] {
            if (action) action(*this);
        });
        buttons_.push_back(button);
    }
    speech_ = false;
    // Filling restarts the countdown, with the longer life that options get.
    life_ = OPTIONS_LIFETIME;
    apply_fonts();
}

void ChatBubble::show_speech(std::string_view text, std::string_view voice_id) {
    if (!voice_id.empty())
        if (Services* services = find_services(*this)) services->sfx().play_babble(voice_id);
    clear_content();
    speech_text_ = content_->make_child<SpeechText>(*this, std::string(text));
    speech_ = true;
    life_ = SPEECH_LIFETIME;
    // A bubble already fading is brought back to full opacity along with its new lifetime.
    engine::Color shown = modulate();
    shown.a = 1.0f;
    set_modulate(shown);
    apply_fonts();
}

// A press may be on its way through one of them, so they go at the end of the frame.
void ChatBubble::clear_content() {
    // The children are listed first, so the loop holds even if retiring one changes the
    // container's list.
    std::vector<engine::Node*> old;
    for (const auto& child : content_->children()) old.push_back(child.get());
    for (engine::Node* child : old) retire_node(*child);
    buttons_.clear();
    speech_text_ = nullptr;
}

void ChatBubble::apply_fonts() {
    // Called both after filling and on entering the tree, because it needs a gui and some text;
    // the call that finds both does the work.
    if (!gui() || (buttons_.empty() && !speech_text_)) return;
    const std::string role = pixel_font(gui());
    auto dress = [&role](engine::Control& text, int requested) {
        if (!role.empty()) text.set_font_role_override(role);
        text.set_font_size_override(snapped_font_size(requested));
    };
    for (engine::Button* button : buttons_) dress(*button, OPTION_FONT_SIZE);
    if (speech_text_) dress(*speech_text_, SPEECH_FONT_SIZE);
}

void ChatBubble::enter_tree() {
    engine::WorldControl::enter_tree();
    apply_fonts();
    pop_in();
}

void ChatBubble::pop_in() {
    if (!tree()) return;
    // Grows from 0.7 to full size in 0.15 s, overshooting a little on the way; the pivot set in
    // layout_children keeps the bottom centre in place.
    set_scale({POP_FROM, POP_FROM});
    tree()->create_tween(this)->tween_value(
        POP_FROM, 1.0, POP_SECONDS,
        [this](double s) {
            const auto f = static_cast<float>(s);
            set_scale({f, f});
        },
        engine::EaseType::BACK_OUT);
}

void ChatBubble::process(double dt) {
    engine::WorldControl::process(dt);
    // The slide is compared in whole pixels, so a drift of a fraction does not lay the bubble out
    // again.
    if (const float slid = std::round(slide().x); slid != tail_slide_) {
        tail_slide_ = slid;
        layout_children();
    }
    life_ -= dt;
    if (life_ <= 0.0) {
        close();
        return;
    }
    engine::Color shown = modulate();
    // With 0.1 s left of the 0.4 s fade the opacity is 0.25.
    shown.a = life_ < FADE_TIME ? static_cast<float>(life_ / FADE_TIME) : 1.0f;
    set_modulate(shown);
}

engine::Vec2 ChatBubble::get_minimum_size() const {
    return panel_->combined_minimum_size() + Vec2{0, TAIL_H};
}

void ChatBubble::layout_children() {
    const Vec2 box{size().x, std::max(0.0f, size().y - TAIL_H)};
    // The tail moves against the slide to keep pointing at the guest. In a box 200 wide it starts
    // at 93 and stays between 12 and 174; the inner max keeps the upper limit from falling below
    // the lower one in a narrow box, which std::clamp does not allow.
    panel_->fit_in_rect({{0, 0}, box});
    // One pixel up, so the tail's top covers the panel's border.
    const float tail_x = std::clamp(box.x * 0.5f - TAIL_W - tail_slide_, TAIL_INSET,
                                    std::max(TAIL_INSET, box.x - TAIL_INSET - 2 * TAIL_W));
    // Starting one pixel up and 16 high, the tail ends 5 pixels below the bubble's own lower edge.
    tail_->fit_in_rect({{tail_x, box.y - 1}, {2 * TAIL_W, TAIL_H + 6}});
    set_pivot_offset({box.x * 0.5f, size().y});
    transform_changed();
}

std::string ChatBubble::automation_text() const {
    if (speech_text_) return speech_text_->shown_text();
    std::string shown;
    for (const engine::Button* button : buttons_)
        shown += (shown.empty() ? "" : "\n") + button->shown_text();
    return shown;
}

}  // namespace game
