#pragma once
// A guest's speech bubble, or the options bubble of the chat menu, floating over its
// node and following it: a cream panel with a rose border and a tail down to the
// anchor, in the pixel font. It lives a few seconds and fades out; a node shows at
// most one (a child named "ChatBubble"), and a new one replaces it.

#include "engine/core/math.h"
#include "engine/ui/world_control.h"
#include "game/world/click_cover.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Gui;
class Label;
class Node2D;
class PanelContainer;
class SceneTree;
class VBoxContainer;
}  // namespace engine

namespace game {

class ChatBubble;

// One choice of an options bubble. The bubble is handed to the action so that it can
// close it; a press leaves the bubble open otherwise.
struct ChatOption {
    std::string text;
    std::function<void(ChatBubble&)> action;
};

class ChatBubble : public engine::WorldControl, public ClickCover {
  public:
    static constexpr const char* NODE_NAME = "ChatBubble";
    static constexpr const char* GROUP = ClickCover::GROUP;
    // The manifest's pixel face (assets/fonts/fonts.json), drawn on a 12-pixel grid.
    static constexpr const char* PIXEL_FONT_PATH = "assets/fonts/terminus-normal.otb";
    static constexpr int PIXEL_GRID = 12;
    static constexpr float WIDTH = 200.0f;
    static constexpr int OPTION_FONT_SIZE = 16;
    static constexpr int SPEECH_FONT_SIZE = 16;
    static constexpr float CONTENT_PAD = 10.0f;
    static constexpr float TAIL_H = 10.0f;
    static constexpr float TAIL_W = 7.0f;
    static constexpr float HIT_PADDING = 4.0f;
    // Kept this far inside the screen; the tail still points at the guest.
    static constexpr float SCREEN_MARGIN = 8.0f;
    static constexpr float TAIL_INSET = 12.0f;
    static constexpr double OPTIONS_LIFETIME = 12.0;
    static constexpr double SPEECH_LIFETIME = 6.0;
    static constexpr double FADE_TIME = 0.4;
    static constexpr double POP_SECONDS = 0.15;
    static constexpr float POP_FROM = 0.7f;
    static constexpr int DEPTH = 60;
    static constexpr engine::Vec2 DEFAULT_ANCHOR{0.0f, -64.0f};

    ChatBubble();
    const char* theme_type_name() const override { return "ChatBubble"; }

    // A new bubble on `node` at `anchor` (in the node's space), one button per option in
    // order; an empty list gives an empty bubble, for `show_speech` to fill.
    static ChatBubble* open(engine::Node2D& node, std::vector<ChatOption> options,
                            engine::Vec2 anchor);
    // A speech bubble; a voice id plays that guest's babble. Nothing without a node or a text.
    static ChatBubble* say(engine::Node2D* node, std::string_view text,
                           std::string_view voice_id = "", engine::Vec2 anchor = DEFAULT_ANCHOR);
    static void close_on(engine::Node& node);
    // Some bubble of the tree holds this world point (within its hit padding).
    static bool blocks_point(engine::SceneTree& tree, engine::Vec2 world_point);

    // Sizes snap to the pixel grid, never below one step: max(12, round(size / 12) × 12).
    static int snapped_font_size(int requested);
    // The font role of PIXEL_FONT_PATH among the faces the text library found; "" (and a
    // warning) when it is not there, and texts keep the theme's font.
    static std::string pixel_font(const engine::Gui* gui);

    void close();
    // The panel's rectangle in the world, grown by HIT_PADDING on every side.
    bool contains_point(engine::Vec2 world_point) const override;
    void show_speech(std::string_view text, std::string_view voice_id = "");

    bool is_speech() const { return speech_; }
    double life() const { return life_; }
    const std::vector<engine::Button*>& option_buttons() const { return buttons_; }
    // The text of the speech, or of each option in order, as the player reads it.
    std::string automation_text() const override;

    void process(double dt) override;
    engine::Vec2 get_minimum_size() const override;

  protected:
    void enter_tree() override;
    void layout_children() override;

  private:
    void fill_options(std::vector<ChatOption> options);
    void clear_content();
    void apply_fonts();
    void pop_in();

    engine::PanelContainer* panel_ = nullptr;
    engine::VBoxContainer* content_ = nullptr;
    engine::Control* tail_ = nullptr;
    std::vector<engine::Button*> buttons_;
    engine::Label* speech_text_ = nullptr;
    bool speech_ = false;
    double life_ = OPTIONS_LIFETIME;
    float tail_slide_ = 0.0f;
};

}  // namespace game
