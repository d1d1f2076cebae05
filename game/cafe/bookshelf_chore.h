#pragma once
// The reading nook's chore, without drawing: the books guests leave on the floor kept in
// step with the nook's mess, where they land and hide, the player's walk goals (a book,
// a hiding spot, the shelf) with the stall rule, picking up, shelving and searching, and
// the keeper's pilot. The nook's bookshelf node feeds it the room and acts on what it asks.

#include "engine/core/math.h"
#include "engine/core/rng.h"
#include "game/cafe/board_text.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct LooseBook {
    int serial = 0;
    engine::Vec2 position;
    // 0: the plain picture; k: "loose_book_k".
    int picture = 0;
    bool visible = true;
    // The hiding spot's id while hidden.
    std::optional<int> spot;
};

// A floor-standing placed piece of the nook. Ids are new after every rebuild of the
// room's pieces, so a spot of an earlier rebuild no longer exists.
struct HidingSpot {
    int id = 0;
    engine::Vec2 position;
    engine::Rect2 picture;  // in the world
    std::string item_name;  // the display name, in English
};

// What the chore reads of the game each frame.
struct NookRead {
    int mess = 0;
    int mess_max = 9;
    int carry_limit = 2;
    bool has_carry_bonus = false;
    bool finds_books = false;
    bool pilot = false;
    // A modal panel, edit mode or photo mode.
    bool paused = false;
};

// What the chore asks of the nook.
class ChoreDoings {
  public:
    virtual ~ChoreDoings() = default;
    virtual void walk_to(engine::Vec2 point) = 0;
    virtual void stop() = 0;
    virtual void play(const std::string& sound, float pitch) = 0;
    virtual void toast(const BoardText& text) = 0;
    // The librarian's XP for the action, plus the bonus.
    virtual void award(const std::string& action, int bonus) = 0;
    // Lowers the mess by the count and tells the quests.
    virtual void shelved(int count) = 0;
    // The avatar's carried stack; 0 empties the hands.
    virtual void carrying(int count) = 0;
};

class BookshelfChore {
  public:
    static constexpr engine::Vec2 APPROACH_OFFSET{0.0f, 46.0f};
    static constexpr float ARRIVE_RADIUS = 30.0f;
    static constexpr engine::Rect2 HIT_RECT{-78.0f, -196.0f, 156.0f, 200.0f};
    static constexpr engine::Rect2 BOOK_HIT_RECT{-24.0f, -28.0f, 48.0f, 36.0f};
    static constexpr float BOOK_SHELF_CLEARANCE = 120.0f;
    static constexpr float BOOK_DOOR_CLEARANCE = 90.0f;
    static constexpr float BOOK_BOOK_CLEARANCE = 44.0f;
    static constexpr double BOOK_HIDE_CHANCE = 0.35;
    static constexpr double STALL_SECONDS = 0.7;
    static constexpr float REACH_RADIUS = 140.0f;
    static constexpr double PILOT_REPATH = 2.5;
    static constexpr double SETTLE_DELAY = 0.4;
    static constexpr int SCATTER_TRIES = 40;
    static constexpr float SCATTER_DRIFT = 24.0f;
    static constexpr float REACHABLE_RANGE = 240.0f;
    static constexpr float MOVING_SPEED = 2.0f;

    struct Layout {
        engine::Vec2 shelf;
        std::optional<engine::Vec2> door;
        std::vector<engine::Vec2> floor;  // none: every book lies at the shelving point
        engine::Rect2 shelf_hit;          // in the world
    };
    // The walkable map's closest point; none while the map is not built.
    using ClosestPoint = std::function<std::optional<engine::Vec2>(engine::Vec2)>;

    enum class Goal { none, book, search, shelf };

    BookshelfChore(uint64_t seed, int picture_count);

    void set_layout(Layout layout) { layout_ = std::move(layout); }
    void set_closest_point(ClosestPoint closest) { closest_ = std::move(closest); }
    void set_spots(std::vector<HidingSpot> spots) { spots_ = std::move(spots); }

    // Books added or removed to match the mess less the books carried.
    void sync(const NookRead& read);
    // Whether a press lands on a visible book, a spot hiding a book or the shelf.
    bool covers(engine::Vec2 point) const;
    // The press taken on one of them: a toast or a walk goal.
    void press(engine::Vec2 point, const NookRead& read, ChoreDoings& doings);
    void press_elsewhere() { cancel_goals(); }
    // Settling, hidden books whose spot is gone, goals and the pilot.
    void tick(double dt, engine::Vec2 avatar, float avatar_speed, const NookRead& read,
              ChoreDoings& doings);
    void shown() { settle_left_ = SETTLE_DELAY; }
    // The carried books drop back to the floor.
    void hidden(ChoreDoings& doings);

    // The spots showing a search hint.
    std::vector<int> hinted_spots(const NookRead& read) const;
    static int stage_for(int mess, int mess_max);

    const std::vector<LooseBook>& books() const { return books_; }
    int carried() const { return carried_; }
    Goal goal() const { return goal_; }
    engine::Vec2 shelving_point() const { return layout_.shelf + APPROACH_OFFSET; }
    engine::Vec2 reachable_near(engine::Vec2 point) const;

  private:
    struct Target {
        Goal goal = Goal::none;
        int book = -1;  // serial
        int spot = -1;  // id
    };
    Target target_at(engine::Vec2 point) const;
    const HidingSpot* spot(int id) const;
    LooseBook* book(int serial);
    void reveal_orphans();
    void reveal(LooseBook& book);
    void spawn_book();
    engine::Vec2 scatter_position();
    void settle();
    void cancel_goals();
    void start_goal(Goal goal, int book, int spot, engine::Vec2 walk, ChoreDoings& doings);
    bool stalled_arrival(double dt, engine::Vec2 avatar, float avatar_speed, engine::Vec2 goal);
    void reach_goals(double dt, engine::Vec2 avatar, float avatar_speed, const NookRead& read,
                     ChoreDoings& doings);
    void tick_pilot(double dt, engine::Vec2 avatar, const NookRead& read, ChoreDoings& doings);
    bool hands_full(const NookRead& read) const { return carried_ >= read.carry_limit; }
    void pick_up(int serial, const NookRead& read, ChoreDoings& doings);
    // The carried books onto the shelf, with their XP and quest count; how many.
    int shelve_carried(ChoreDoings& doings);
    void deposit(const NookRead& read, ChoreDoings& doings);
    void search(int spot_id, ChoreDoings& doings);

    engine::Rng rng_;
    int picture_count_ = 0;
    Layout layout_;
    ClosestPoint closest_;
    std::vector<HidingSpot> spots_;
    std::vector<LooseBook> books_;
    int carried_ = 0;
    int next_serial_ = 0;
    Goal goal_ = Goal::none;
    int goal_book_ = -1;
    int goal_spot_ = -1;
    engine::Vec2 goal_point_;
    double stall_ = 0.0;
    std::optional<double> settle_left_;
    bool pilot_walking_ = false;
    double pilot_repath_ = 0.0;
};

}  // namespace game
