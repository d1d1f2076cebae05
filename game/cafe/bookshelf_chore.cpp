/*
 * Keeps loose books in step with the nook's mess count and runs the errands that tidy them. sync()
 * adds or drops books, press() turns a click into a goal and a walk, and tick() finishes the goal
 * on arrival or lets the pilot work when there is none. Loose and carried books together stand for
 * the mess, and a carried book counts until it is shelved. Results leave through ChoreDoings. One
 * random generator serves everything, so the order of calls shapes what follows.
 */
#include "game/cafe/bookshelf_chore.h"

#include "engine/nav/polygon_ops.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec2;

// A negative picture count becomes 0, which spawn_book() treats as having no pictures.
BookshelfChore::BookshelfChore(uint64_t seed, int picture_count)
    : rng_(seed), picture_count_(std::max(0, picture_count)) {}

// Falls back to the point itself when there is no lookup, no answer, or an answer beyond
// REACHABLE_RANGE, so callers always get a place to use.
Vec2 BookshelfChore::reachable_near(Vec2 point) const {
    if (!closest_) return point;
    const std::optional<Vec2> closest = closest_(point);
    if (!closest || closest->distance_to(point) > REACHABLE_RANGE) return point;
    return *closest;
}

// The pointer leads into spots_ and must not be kept across a change to that list. An unknown id
// gives null.
const HidingSpot* BookshelfChore::spot(int id) const {
    for (const HidingSpot& s : spots_)
        if (s.id == id) return &s;
    return nullptr;
}

// Adding or erasing a book can invalidate this pointer, which is why goals remember serials
// instead.
LooseBook* BookshelfChore::book(int serial) {
    for (LooseBook& b : books_)
        if (b.serial == serial) return &b;
    return nullptr;
}

// With a mess of 5 and 2 carried, 3 books should lie loose. The read must already include the last
// shelving: an old count of 5 after those 2 were shelved would spawn two extra books.
void BookshelfChore::sync(const NookRead& read) {
    const size_t wanted = static_cast<size_t>(std::max(0, read.mess - carried_));
    while (books_.size() > wanted) {
        // The newest books go first, and a walk towards a dropped one loses its goal.
        if (goal_ == Goal::book && books_.back().serial == goal_book_) cancel_goals();
        books_.pop_back();
    }
    while (books_.size() < wanted) spawn_book();
}

void BookshelfChore::spawn_book() {
    LooseBook fresh;
    fresh.serial = next_serial_++;
    // Picture numbers start at 1 and 0 means none. With 3 pictures, serial 4 gets picture 2.
    fresh.picture = picture_count_ > 0 ? 1 + fresh.serial % picture_count_ : 0;
    fresh.position = scatter_position();
    // A hidden book replaces the scattered position with one just below the spot's own, up to 8
    // pixels to either side.
    if (!spots_.empty() && rng_.chance(BOOK_HIDE_CHANCE)) {
        const HidingSpot& under = spots_[static_cast<size_t>(
            rng_.randi_range(0, static_cast<int64_t>(spots_.size()) - 1))];
        fresh.visible = false;
        fresh.spot = under.id;
        fresh.position =
            under.position + Vec2(static_cast<float>(rng_.randf_range(-8.0, 8.0)), 2.0f);
    }
    books_.push_back(fresh);
}

// Tries random points in the floor's bounding box until one passes the checks. If the tries run
// out, it returns the last reachable candidate even though that failed a check, or the shelving
// point if no sample fell on the floor.
Vec2 BookshelfChore::scatter_position() {
    Vec2 answer = shelving_point();
    if (layout_.floor.size() < 3) return answer;
    Vec2 low = layout_.floor.front();
    Vec2 high = low;
    for (Vec2 p : layout_.floor) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    for (int attempt = 0; attempt < SCATTER_TRIES; ++attempt) {
        const Vec2 sample(static_cast<float>(rng_.randf_range(low.x, high.x)),
                          static_cast<float>(rng_.randf_range(low.y, high.y)));
        if (!engine::is_point_in_polygon(sample, layout_.floor)) continue;
        answer = reachable_near(sample);
        // A sample moved far to become reachable is dropped, otherwise books would gather along
        // the edge of the walkable area.
        if (answer.distance_to(sample) > SCATTER_DRIFT) continue;
        if (answer.distance_to(layout_.shelf) < BOOK_SHELF_CLEARANCE) continue;
        if (layout_.door && answer.distance_to(*layout_.door) < BOOK_DOOR_CLEARANCE) continue;
        if (std::any_of(books_.begin(), books_.end(), [&](const LooseBook& b) {
                return b.position.distance_to(answer) < BOOK_BOOK_CLEARANCE;
            }))
            continue;
        return answer;
    }
    return answer;
}

// The book slides out 24 to 44 pixels downwards and up to 40 sideways, then onto reachable ground
// if some is near. Clearing the spot keeps it from being found twice.
void BookshelfChore::reveal(LooseBook& b) {
    b.spot.reset();
    b.visible = true;
    const Vec2 drift(static_cast<float>(rng_.randf_range(-40.0, 40.0)),
                     static_cast<float>(rng_.randf_range(24.0, 44.0)));
    b.position = reachable_near(b.position + drift);
}

// A hidden book whose spot has left the list could no longer be searched for, so it is brought
// into view.
void BookshelfChore::reveal_orphans() {
    for (LooseBook& b : books_)
        if (!b.visible && (!b.spot || spot(*b.spot) == nullptr)) reveal(b);
}

void BookshelfChore::settle() {
    for (LooseBook& b : books_) {
        if (!b.visible) continue;
        const Vec2 onto = reachable_near(b.position);
        // Small corrections are ignored so that books already in place don't shift by a pixel or
        // two.
        if (onto.distance_to(b.position) > 2.0f) b.position = onto;
    }
}

// Visible books win over hiding spots, and spots over the shelf. Where books overlap, the one with
// the greatest y is taken.
BookshelfChore::Target BookshelfChore::target_at(Vec2 point) const {
    const LooseBook* lowest = nullptr;
    for (const LooseBook& b : books_) {
        if (!b.visible) continue;
        const engine::Rect2 box(b.position + BOOK_HIT_RECT.position, BOOK_HIT_RECT.size);
        if (box.has_point(point) && (lowest == nullptr || b.position.y > lowest->position.y))
            lowest = &b;
    }
    if (lowest != nullptr) return {Goal::book, lowest->serial, -1};
    const bool any_hidden =
        std::any_of(books_.begin(), books_.end(), [](const LooseBook& b) { return !b.visible; });
    // While a book is hidden anywhere, each spot can be searched, including empty ones, so the
    // click area doesn't give the hiding place away.
    if (any_hidden) {
        for (const HidingSpot& s : spots_)
            if (s.picture.has_point(point)) return {Goal::search, -1, s.id};
    }
    if (layout_.shelf_hit.has_point(point)) return {Goal::shelf, -1, -1};
    return {};
}

bool BookshelfChore::covers(Vec2 point) const {
    return target_at(point).goal != Goal::none;
}

void BookshelfChore::cancel_goals() {
    goal_ = Goal::none;
    goal_book_ = -1;
    goal_spot_ = -1;
}

// Replaces any earlier goal and restarts the stall timer, so time spent standing before this walk
// doesn't count against it.
void BookshelfChore::start_goal(Goal goal, int book_serial, int spot_id, Vec2 walk,
                                ChoreDoings& doings) {
    goal_ = goal;
    goal_book_ = book_serial;
    goal_spot_ = spot_id;
    goal_point_ = walk;
    stall_ = 0.0;
    doings.walk_to(walk);
}

void BookshelfChore::press(Vec2 point, const NookRead& read, ChoreDoings& doings) {
    if (read.paused) return;
    // Done before the hit test so that a click can land on a book that has just come into view.
    reveal_orphans();
    const Target hit = target_at(point);
    switch (hit.goal) {
        case Goal::book:
            // A refused pick-up leaves an earlier goal running, while a press on nothing cancels
            // it.
            if (hands_full(read)) {
                doings.toast(
                    read.has_carry_bonus
                        ? "📚 Can't carry more books — shelve these first"
                        : "📚 Hands full — the Skill Tree's Book Strap lets you carry more");
                return;
            }
            // The serial was just taken from books_, so the lookup finds it.
            start_goal(Goal::book, hit.book, -1, reachable_near(book(hit.book)->position), doings);
            return;
        case Goal::search:
            start_goal(Goal::search, -1, hit.spot, reachable_near(spot(hit.spot)->position),
                       doings);
            return;
        case Goal::shelf:
            start_goal(Goal::shelf, -1, -1, shelving_point(), doings);
            return;
        case Goal::none:
            cancel_goals();
            return;
    }
}

// Handles an avatar that stops short of its goal. After STALL_SECONDS without moving, being within
// REACH_RADIUS counts as arriving, and anything farther drops the goal. Moving again resets the
// timer.
bool BookshelfChore::stalled_arrival(double dt, Vec2 avatar, float avatar_speed, Vec2 goal) {
    if (avatar_speed > MOVING_SPEED) {
        stall_ = 0.0;
        return false;
    }
    stall_ += dt;
    if (stall_ < STALL_SECONDS) return false;
    if (avatar.distance_to(goal) <= REACH_RADIUS) return true;
    cancel_goals();
    stall_ = 0.0;
    return false;
}

void BookshelfChore::reach_goals(double dt, Vec2 avatar, float avatar_speed, const NookRead& read,
                                 ChoreDoings& doings) {
    switch (goal_) {
        case Goal::search: {
            const HidingSpot* s = spot(goal_spot_);
            if (s == nullptr) {
                cancel_goals();
                return;
            }
            if (avatar.distance_to(goal_point_) <= ARRIVE_RADIUS ||
                stalled_arrival(dt, avatar, avatar_speed, goal_point_)) {
                // The id is copied first because cancel_goals() overwrites it with -1.
                const int id = goal_spot_;
                cancel_goals();
                doings.stop();
                search(id, doings);
            }
            return;
        }
        case Goal::book: {
            const LooseBook* b = book(goal_book_);
            if (b == nullptr) {
                cancel_goals();
                return;
            }
            // settle() may have moved the book since the walk began, so reaching either the book
            // or the original walking point will do.
            if (avatar.distance_to(b->position) <= ARRIVE_RADIUS ||
                avatar.distance_to(goal_point_) <= ARRIVE_RADIUS ||
                stalled_arrival(dt, avatar, avatar_speed, b->position)) {
                const int serial = goal_book_;
                cancel_goals();
                doings.stop();
                pick_up(serial, read, doings);
            }
            return;
        }
        case Goal::shelf:
            // Measured against the current shelving point, not the one stored when the walk began.
            if (avatar.distance_to(shelving_point()) <= ARRIVE_RADIUS) {
                cancel_goals();
                doings.stop();
                deposit(read, doings);
            }
            return;
        case Goal::none:
            return;
    }
}

void BookshelfChore::pick_up(int serial, const NookRead& read, ChoreDoings& doings) {
    // Checked again on arrival, because the load or the limit may have changed during the walk.
    if (hands_full(read)) return;
    const auto it = std::find_if(books_.begin(), books_.end(),
                                 [&](const LooseBook& b) { return b.serial == serial; });
    if (it == books_.end()) return;
    // Removing the loose book and raising carried_ together keeps their sum equal, so sync() sees
    // nothing to add or drop.
    books_.erase(it);
    ++carried_;
    doings.play("page_turn", static_cast<float>(rng_.randf_range(0.95, 1.1)));
    doings.carrying(carried_);
}

// Callers must make sure something is carried. The award takes a count from zero, so one book
// gives 0 and three give 2.
int BookshelfChore::shelve_carried(ChoreDoings& doings) {
    const int n = carried_;
    doings.shelved(n);
    doings.award("book", n - 1);
    carried_ = 0;
    doings.carrying(0);
    return n;
}

void BookshelfChore::deposit(const NookRead& read, ChoreDoings& doings) {
    if (carried_ == 0) {
        doings.toast(read.mess > 0 ? "📚 Pick up the loose books first"
                                   : "Every book is already in its place.");
        return;
    }
    const int n = shelve_carried(doings);
    doings.play("plop", 1.05f);
    // The read is treated as the count before this shelving. A mess of 5 with 3 shelved leaves 2,
    // so the nook isn't finished yet.
    if (read.mess - n <= 0) {
        doings.play("chime_3", 1.0f);
        doings.toast("✨ Every book is back — the nook is welcoming again");
    } else {
        doings.toast("📚 Back on the shelf — there are still books lying around");
    }
}

void BookshelfChore::search(int spot_id, ChoreDoings& doings) {
    const HidingSpot* s = spot(spot_id);
    if (s == nullptr) return;
    // Copied so the toast doesn't rely on the pointer into spots_ after the calls to doings.
    const std::string name = s->item_name;
    int found = 0;
    for (LooseBook& b : books_) {
        // An empty spot never equals an id, so only books under this very spot are revealed.
        if (b.visible || b.spot != spot_id) continue;
        reveal(b);
        ++found;
    }
    if (found == 0) {
        doings.toast("Nothing hiding under there.");
        return;
    }
    doings.play("page_turn", 1.0f);
    doings.award("find", found - 1);
    if (found == 1) {
        doings.toast(BoardText("📖 A book was hiding under the %s!").with(name));
    } else {
        doings.toast(BoardText("📖 %d books were hiding under the %s!")
                         .with(std::to_string(found))
                         .with(name));
    }
}

// Works only while the player has no goal. With free hands it fetches the nearest visible book,
// then searches for hidden ones once none are in view; with full hands or nothing left to find it
// goes to the shelf.
void BookshelfChore::tick_pilot(double dt, Vec2 avatar, const NookRead& read, ChoreDoings& doings) {
    const bool any_visible =
        std::any_of(books_.begin(), books_.end(), [](const LooseBook& b) { return b.visible; });
    const bool any_hidden =
        std::any_of(books_.begin(), books_.end(), [](const LooseBook& b) { return !b.visible; });
    if (!read.pilot || (!any_visible && !any_hidden && carried_ == 0) || goal_ != Goal::none) {
        pilot_walking_ = false;
        return;
    }
    if (read.paused) return;

    Target aim{Goal::shelf, -1, -1};
    Vec2 target = shelving_point();
    if (!hands_full(read) && any_visible) {
        const LooseBook* nearest = nullptr;
        for (const LooseBook& b : books_) {
            if (b.visible && (nearest == nullptr || avatar.distance_to(b.position) <
                                                        avatar.distance_to(nearest->position)))
                nearest = &b;
        }
        aim = {Goal::book, nearest->serial, -1};
        target = reachable_near(nearest->position);
    } else if (!hands_full(read)) {
        // Takes the first hidden book whose spot still exists. If there is none, the aim stays on
        // the shelf.
        for (const LooseBook& b : books_) {
            const HidingSpot* s = b.spot ? spot(*b.spot) : nullptr;
            if (b.visible || s == nullptr) continue;
            aim = {Goal::search, -1, s->id};
            target = reachable_near(s->position);
            break;
        }
    }
    // Nothing to fetch and nothing to shelve, so shelve_carried() is not reached with zero books.
    if (aim.goal == Goal::shelf && carried_ == 0) return;

    if (avatar.distance_to(target) <= ARRIVE_RADIUS) {
        pilot_walking_ = false;
        doings.stop();
        if (aim.goal == Goal::book) {
            pick_up(aim.book, read, doings);
        } else if (aim.goal == Goal::search) {
            search(aim.spot, doings);
        } else {
            const int n = shelve_carried(doings);
            doings.play("page_turn", 1.0f);
            // Unlike deposit(), the pilot shows a toast only when the last book is back.
            if (read.mess - n <= 0) doings.toast("📚 The keeper tidied the bookshelf");
        }
        return;
    }
    pilot_repath_ -= dt;
    // The walk is ordered at the start and then once per PILOT_REPATH seconds, which picks up a
    // changed target without a new path every frame.
    if (!pilot_walking_ || pilot_repath_ <= 0.0) {
        doings.walk_to(target);
        pilot_walking_ = true;
        pilot_repath_ = PILOT_REPATH;
    }
}

void BookshelfChore::tick(double dt, Vec2 avatar, float avatar_speed, const NookRead& read,
                          ChoreDoings& doings) {
    // A one-time countdown: when it runs out, loose books are moved onto reachable ground once.
    if (settle_left_) {
        *settle_left_ -= dt;
        if (*settle_left_ <= 0.0) {
            settle_left_.reset();
            settle();
        }
    }
    reveal_orphans();
    // Goals go before the pilot, so the pilot can take over in the same tick that a goal ends.
    reach_goals(dt, avatar, avatar_speed, read, doings);
    tick_pilot(dt, avatar, read, doings);
}

// Carried books are let go without being reported as shelved, so the mess is unchanged. With a
// mess of 4 and 2 carried, the next sync() puts those two back on the floor as new books.
void BookshelfChore::hidden(ChoreDoings& doings) {
    cancel_goals();
    pilot_walking_ = false;
    if (carried_ == 0) return;
    carried_ = 0;
    doings.carrying(0);
}

std::vector<int> BookshelfChore::hinted_spots(const NookRead& read) const {
    std::vector<int> hinted;
    if (!read.finds_books) return hinted;
    for (const HidingSpot& s : spots_) {
        // A spot is listed once however many books lie under it.
        if (std::any_of(books_.begin(), books_.end(),
                        [&](const LooseBook& b) { return !b.visible && b.spot == s.id; }))
            hinted.push_back(s.id);
    }
    return hinted;
}

int BookshelfChore::stage_for(int mess, int mess_max) {
    if (mess <= 0) return 0;
    // Rounds up to thirds of the maximum: out of 10, a mess of 1 to 3 is stage 1, 4 to 6 is stage
    // 2, and 7 or more is stage 3. A maximum of 0 or less counts as 1, so any mess gives stage 3.
    const int stage = (mess * 3 + std::max(1, mess_max) - 1) / std::max(1, mess_max);
    return std::clamp(stage, 1, 3);
}

}  // namespace game
