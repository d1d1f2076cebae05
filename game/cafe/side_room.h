#pragma once
// What the three rooms behind the main room's doors share: the guest host named
// "CustomerHost" in the depth-sorted layer, the weather layer above the room, the door
// back to the main room with its walk to the door approach, and the room's clicks in
// their order: its props, the door, an empty glass, a guest, else the avatar's own walk.

#include "game/cafe/cafe_room.h"

#include <optional>

namespace engine {
class CanvasLayer;
}

namespace game {

class CustomerHost;
class GuestChat;
class GuestVoices;
class Player;
class WeatherOverlay;

class SideRoom : public CafeRoom {
  public:
    static constexpr const char* WEATHER_LAYER_NODE = "WeatherLayer";
    static constexpr int WEATHER_LAYER = 5;
    static constexpr float ARRIVE_RADIUS = 28.0f;
    static constexpr const char* FEEDBACK_NODE = "NamePlate/Feedback";
    static constexpr double FEEDBACK_SECONDS = 2.5;

    explicit SideRoom(std::string name) : CafeRoom(std::move(name)) {}

    // Null until the room is ready with its services.
    CustomerHost* host() const { return host_; }
    WeatherOverlay* weather() const { return weather_; }
    // The screen's speech bubbles, emotes and chat menu for the room's guests.
    void attach_screen(GuestVoices* voices, GuestChat* chat);
    // Where a walk to the door ends and the room is left; none while no exit is pending.
    std::optional<engine::Vec2> pending_exit() const { return pending_exit_; }

    // The room's feedback line for FEEDBACK_SECONDS, which run only outside edit mode.
    void show_feedback(const std::string& text) override;
    std::string feedback() const;

    void unhandled_input(const engine::InputEvent& event) override;
    void process(double dt) override;
    void edit_entered() override { pending_exit_.reset(); }
    // Also "feedback" (the line's text), "guests" (ids with a body, comma-separated), "glasses",
    // "carried_glasses", "tray", "pending", "order:ID" (its cocktail and state) and "hint:ID".
    std::optional<std::string> automation_property(std::string_view name) const override;
    // Also "seat ID": the day loop seats the guest here at once, past its draw.
    bool automation_call(std::string_view action, std::string_view argument) override;

  protected:
    void dress_room() override;
    void seats_rebuilt(const std::vector<SeatDef>& seats) override;
    void visibility_turned(bool visible) override;
    void navigation_baked() override;
    // Before the room is rebuilt on being shown.
    virtual void before_shown() {}
    virtual bool shows_weather() const = 0;
    virtual bool serves_cocktails() const { return false; }
    // A pending exit is reached within ARRIVE_RADIUS of its target.
    virtual bool exit_reached(const Player& avatar, engine::Vec2 target) const;

  private:
    void make_weather();
    void count_down_feedback(double dt);
    Player* player() const;

    CustomerHost* host_ = nullptr;
    WeatherOverlay* weather_ = nullptr;
    engine::CanvasLayer* weather_layer_ = nullptr;
    std::optional<engine::Vec2> pending_exit_;
    double feedback_left_ = 0.0;
    // Kept for the host, which is made once the room is ready.
    GuestVoices* voices_ = nullptr;
    GuestChat* chat_ = nullptr;
};

}  // namespace game
