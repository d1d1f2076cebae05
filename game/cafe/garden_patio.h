#pragma once
// The garden patio as the world shows it: the side-room frame with the patio's own seat
// pieces, its door and the weather always over it, and the garden played on its plots
// and at its hives. The rules live in GardenPlots; this draws them and walks to them.

#include "game/cafe/garden_plots.h"
#include "game/cafe/room_prop.h"
#include "game/cafe/side_room.h"

#include <memory>

namespace engine {
class ConfirmationDialog;
class Node2D;
}  // namespace engine

namespace game {

class GardenPatio : public SideRoom, public RoomProp {
  public:
    static constexpr const char* AREA_ID = "garden_patio";
    static constexpr const char* PLOTS_NODE = "Plots";
    static constexpr const char* PLOT_PREFIX = "Plot";
    static constexpr const char* HIVE_ID = "beehive";
    static constexpr float DOOR_CLICK_RADIUS = 45.0f;
    // The patio also counts an avatar that stopped this near as arrived.
    static constexpr float SETTLE_RADIUS = 90.0f;
    static constexpr engine::Vec2 PLOT_APPROACH_OFFSET{0.0f, 55.0f};
    static constexpr float HIVE_CLICK_HALF_WIDTH = 54.0f;
    static constexpr float HIVE_CLICK_HEIGHT = 98.0f;
    static constexpr float HIVE_CLICK_BELOW = 8.0f;
    static constexpr engine::Vec2 PLOT_HINT_ANCHOR{0.0f, -60.0f};
    static constexpr engine::Vec2 HIVE_HINT_ANCHOR{0.0f, -110.0f};
    static constexpr engine::Color DEAD_TINT{0.62f, 0.5f, 0.4f, 1.0f};
    // Where the plant's picture foot sits below the plot's point, in picture pixels.
    static constexpr float PICTURE_DROP = 5.0f;

    GardenPatio();
    ~GardenPatio() override;

    // The patio takes no wall or floor skins.
    bool has_skins() const override { return false; }

    // Null until the room is dressed with its services.
    GardenPlots* garden() const { return plots_.get(); }

    bool covers_press(engine::Vec2 world_point) const override;
    void take_press(engine::Vec2 world_point) override;
    void press_elsewhere() override { pending_.reset(); }

    void process(double dt) override;
    void edit_entered() override;
    // Also "plots" (the count), "plot:N" (the seed on plot N, "" when empty), "look:N"
    // (the shown picture or sprout, and the hint), "garden_pending".
    std::optional<std::string> automation_property(std::string_view name) const override;
    // Also "press_hive": a press on the first placed beehive.
    bool automation_call(std::string_view action, std::string_view argument) override;

  protected:
    std::vector<SeatDef> build_seats(DecorVisual& visuals) const override;
    void dress_room() override;
    void seats_rebuilt(const std::vector<SeatDef>& seats) override;
    void before_shown() override;
    const char* piece_under_press(const engine::InputEvent& event) const override;
    bool shows_weather() const override { return true; }
    bool exit_reached(const Player& avatar, engine::Vec2 target) const override;

  private:
    struct Pending {
        // A plot's index, or none for a hive.
        std::optional<size_t> plot;
        engine::Vec2 target;
    };

    std::vector<engine::Node2D*> placed_hives() const;
    bool near_door(engine::Vec2 point) const;
    std::optional<engine::Vec2> hive_at(engine::Vec2 point) const;
    void build_plots();
    void refresh_plot(size_t index);
    void refresh_hives();
    void open_picker(const std::vector<SeedPouchEntry>& seeds, const std::string& habitat);
    void confirm_dig_up(const std::string& question);
    Player* walker() const;

    std::unique_ptr<GardenPlots> plots_;
    std::vector<engine::Node2D*> plot_nodes_;
    engine::Node2D* plot_layer_ = nullptr;
    engine::ConfirmationDialog* dig_dialog_ = nullptr;
    bool picker_connected_ = false;
    std::optional<Pending> pending_;
};

}  // namespace game
