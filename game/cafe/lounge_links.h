#pragma once
// What a side room's guest host asks of the scene around it, each as a small interface:
// the guests' bodies and what shows over them, the empty glasses, the avatar and its
// tray, the room, and the bar. The host's node answers them over the real room; tests
// hand stand-ins. Points are in the space of the host's "Characters" layer.

#include "engine/core/math.h"
#include "game/cafe/board_text.h"
#include "game/state/hint_spec.h"
#include "game/state/item_catalogue_record.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

// Bodies are found by guest id; a body that walks out no longer answers to it.
class LoungeBodies {
  public:
    virtual ~LoungeBodies() = default;
    // Made from the guest's record, named with its id, standing at the point; false when
    // no body could be made.
    virtual bool make_body(const std::string& id, const Record& data, engine::Vec2 at) = 0;
    virtual bool has_body(const std::string& id) const = 0;
    virtual engine::Vec2 position(const std::string& id) const = 0;
    virtual void place(const std::string& id, engine::Vec2 at) = 0;
    // The body answers with `LoungeHost::body_arrived` when the walk ends.
    virtual void walk_to(const std::string& id, engine::Vec2 point) = 0;
    virtual void set_facing(const std::string& id, const std::string& facing) = 0;
    virtual void set_sitting(const std::string& id, bool on) = 0;
    virtual void set_glow(const std::string& id, bool on) = 0;
    // Renames the body so it no longer answers to the id and walks it to the exit.
    virtual void walk_out(const std::string& id, engine::Vec2 exit) = 0;
    // The body that walked out under the id, if it still exists.
    virtual void free_gone(const std::string& id) = 0;
    // The body with the id, at once.
    virtual void free_body(const std::string& id) = 0;
    // The bubble over the body; an empty hint takes it away.
    virtual void show_hint(const std::string& id, const HintSpec& hint) = 0;
    virtual void pop_emote(const std::string& id, const std::string& glyph) = 0;
    // A speech bubble voiced as the guest.
    virtual void say(const std::string& id, const BoardText& line) = 0;
    // The chat menu over the guest's body.
    virtual void chat(const std::string& id) = 0;
};

// The empty glasses standing in the room, each known by a number of its own.
class LoungeGlasses {
  public:
    virtual ~LoungeGlasses() = default;
    // A glass standing at the point, with its hint over it.
    virtual int spawn_glass(engine::Vec2 at) = 0;
    // False once the glass is gone, by whatever hand.
    virtual bool glass_exists(int glass) const = 0;
    virtual engine::Vec2 glass_position(int glass) const = 0;
    virtual void free_glass(int glass) = 0;
};

// What the avatar's hands hold, shown as its carry pose and tray icon.
struct HandsLoad {
    enum class Kind { NOTHING, DRINKS, GLASSES };
    Kind kind = Kind::NOTHING;
    int count = 0;
    bool operator==(const HandsLoad&) const = default;
};

class LoungeAvatar {
  public:
    virtual ~LoungeAvatar() = default;
    // False while the room has no avatar: clicks and the pilot then do nothing.
    virtual bool present() const { return true; }
    virtual engine::Vec2 position() const = 0;
    virtual bool walking() const = 0;
    virtual void move_to(engine::Vec2 point) = 0;
    virtual void stop() = 0;
    virtual void carry(const HandsLoad& load) = 0;
};

class LoungeBar;

// The room as the host reads it.
class LoungePlace {
  public:
    virtual ~LoungePlace() = default;
    virtual bool visible() const = 0;
    // The avatar's floor diamond; the host's own position without an avatar.
    virtual engine::Vec2 floor_center() const = 0;
    virtual engine::Vec2 floor_half_extents() const = 0;
    virtual engine::Vec2 closest_walkable(engine::Vec2 point) const = 0;
    virtual void play_seat_sound(const std::string& item_id) = 0;
    virtual void play_sound(const std::string& name, double pitch) = 0;
    virtual void flash_toast(const BoardText& text) = 0;
    // Runs the step once after the seconds, also while the room is hidden.
    virtual void after(double seconds, std::function<void()> step) = 0;
    // The bar standing beside the host; null without one.
    virtual const LoungeBar* bar() const = 0;
};

// The room's bar, beside the host: where the bar pilot stands to mix and wash.
class LoungeBar {
  public:
    virtual ~LoungeBar() = default;
    // In the space of the host's "Characters" layer.
    virtual engine::Vec2 approach_point() const = 0;
};

struct LoungeLinks {
    LoungeBodies* bodies = nullptr;
    LoungeGlasses* glasses = nullptr;
    // Null for a room without an avatar: clicks and the pilot then do nothing.
    LoungeAvatar* avatar = nullptr;
    LoungePlace* place = nullptr;
};

}  // namespace game
