#pragma once
// The main room's built-in fixtures: the eight that stand on its floor (two of them
// storable) and the two wall fixtures that only take colours. Registered from the
// scene when the room is ready, they follow the saved layout, storage and colours; edit
// mode moves, stores, takes out and recolours them through here. A fixture the scene
// lacks is skipped everywhere.

#include "engine/core/math.h"
#include "game/decor/edit_tray_entry.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class Node2D;
class Sprite;
}  // namespace engine

namespace game {

class DecorVisual;
class GameState;

struct FixtureSpec {
    const char* key;
    const char* name;
    const char* item_id;
    bool storable;
    // Its scene piece, under the room.
    const char* path;
};

// One line of the items board's fixture lists.
struct FixtureGroup {
    std::string name;
    int count = 0;
    std::string id;

    bool operator==(const FixtureGroup&) const = default;
};

class MainRoomFixtures {
  public:
    static constexpr std::array<FixtureSpec, 8> MOVABLE = {{
        {"counter", "Counter", "counter", false, "Objects/Furniture/Counter"},
        {"coffee_machine", "Coffee machine", "coffee_machine", false,
         "Objects/Furniture/CoffeeMachine"},
        {"stove", "Stove", "stove", false, "Objects/Furniture/Stove"},
        {"menu_board", "Menu board", "menu_board", false, "Objects/Furniture/MenuBoard"},
        {"sink", "Sink", "sink", false, "Objects/Furniture/Sink"},
        {"fridge", "Fridge", "fridge", false, "Objects/Furniture/Fridge"},
        {"cash_register", "Cash register", "cash_register", true, "Objects/Furniture/CashRegister"},
        {"plant", "Cactus plant", "plant", true, "Objects/Furniture/Plant"},
    }};
    struct WallSpec {
        const char* key;
        const char* name;
        const char* item_id;
        std::array<const char*, 2> paths;
    };
    static constexpr std::array<WallSpec, 2> WALL = {{
        {"door", "Door", "door", {"GardenDoor/Knob", nullptr}},
        {"window", "Windows", "window", {"RoomSkins/WindowLeft", "RoomSkins/WindowRight"}},
    }};
    static constexpr float CARRIED_OPACITY = 0.6f;

    MainRoomFixtures(GameState& state, DecorVisual& visuals);
    ~MainRoomFixtures();

    // Finds the pieces under the room and puts them as the story has them.
    void register_all(engine::Node& room);

    // Standing fixture nearest the point, strictly within `radius`.
    std::optional<std::string> nearest_standing(engine::Vec2 point, float radius) const;
    bool standing(std::string_view key) const;
    bool stored(std::string_view key) const;
    engine::Node2D* node(std::string_view key) const;

    // Shown dimmed while carried, its tint back after.
    void lift(std::string_view key, bool on);
    void move(std::string_view key, engine::Vec2 at, bool flipped);
    // Where it stands now, saved in the layout.
    void set_down(std::string_view key, engine::Vec2 at, bool flipped);
    void take_out(std::string_view key);
    // False for a fixture that may not be stored.
    bool store(std::string_view key);
    bool recolour(std::string_view key, int variant);

    std::vector<EditTrayEntry> tray_entries() const;
    std::vector<FixtureGroup> placed_groups() const { return groups(false); }
    std::vector<FixtureGroup> unplaced_groups() const { return groups(true); }

  private:
    struct Entry;
    struct WallEntry;

    Entry* find(std::string_view key) const;
    std::vector<FixtureGroup> groups(bool stored) const;
    void apply_picture(engine::Node& piece, std::string_view item_id, int variant);
    void apply_wall_picture(engine::Sprite& picture, std::string_view item_id, int variant);
    int variant_of(std::string_view key) const;

    GameState& state_;
    DecorVisual& visuals_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<WallEntry>> walls_;
};

}  // namespace game
