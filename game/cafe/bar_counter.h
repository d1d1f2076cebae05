#pragma once
// The terrace's bar counter: a prop beside the room's guest host ("CustomerHost") and
// avatar ("Player"). A press on it walks the avatar to the bar; there it washes the
// glasses carried, or opens the bar board with the orders taken, or says what is
// missing. Its label counts the orders waiting to be mixed, and the bar pilot stands
// at its approach point. Rules: BarVisit; the drawn stand-in: bar_counter_drawing.cpp.

#include "engine/core/automatable.h"
#include "engine/core/node_2d.h"
#include "game/cafe/bar_visit.h"
#include "game/cafe/lounge_links.h"
#include "game/cafe/room_prop.h"

#include <optional>
#include <string>

namespace engine {
class Sprite;
class TextureCache;
}  // namespace engine

namespace game {

class BarBoard;
class BarHost;
class BoxedLabel;
class Player;
class Services;

class BarCounter : public engine::Node2D,
                   public RoomProp,
                   public LoungeBar,
                   public engine::Automatable {
  public:
    static constexpr const char* NODE_NAME = "BarCounter";
    static constexpr const char* HOST_NODE = "CustomerHost";
    static constexpr const char* PLAYER_NODE = "Player";
    static constexpr const char* SPRITE_NODE = "Sprite";
    static constexpr const char* LABEL_NODE = "Label";
    // Its picture in the bar's art folder.
    static constexpr const char* PICTURE = "bar_counter";
    static constexpr int LABEL_FONT_SIZE = 14;
    static constexpr int LABEL_OUTLINE = 4;

    explicit BarCounter(engine::TextureCache* textures = nullptr);
    ~BarCounter() override;

    // Where the avatar stands at the bar, the bar pilot's included. The host's layer
    // stands at the room's origin, as the counter's parent does.
    engine::Vec2 approach_point() const override;
    // In the counter's own space.
    engine::Rect2 click_area() const;
    // A left press on the world at the point: true when it is the counter's. The room
    // hands it the presses its ordinary clicks read, before its own and the avatar's.
    bool press_at(engine::Vec2 world_point);
    bool covers_press(engine::Vec2 world_point) const override;
    void take_press(engine::Vec2 world_point) override { press_at(world_point); }
    void press_elsewhere() override { visit_.cancel(); }
    const BarVisit& visit() const { return visit_; }

    void process(double dt) override;
    void draw(engine::Canvas& canvas) override;

    // The click area on the screen; the label as the player reads it.
    engine::Rect2 automation_rect() const override;
    std::string automation_text() const override;
    // "pending", "approach" (x,y), "label".
    std::optional<std::string> automation_property(std::string_view name) const override;

  protected:
    void ready() override;
    void exit_tree() override;

  private:
    BarHost* host() const;
    Player* avatar() const;
    BarBoard* board() const;
    bool presses_read() const;
    const engine::Sprite* own_sprite() const;
    void refresh_label();
    void open_bar();
    void toast(const BoardText& text);
    void draw_stand_in(engine::Canvas& canvas) const;

    engine::TextureCache* textures_;
    Services* services_ = nullptr;
    BoxedLabel* label_ = nullptr;
    BarVisit visit_;
    // The board told of its drinks to the host, once.
    BarBoard* linked_board_ = nullptr;
};

}  // namespace game
