// The nook's book chore: books in step with the mess and what the hands hold, where they
// land and hide, the toasts at the shelf, hidden books outliving their spot, search hints
// and the keeper's pilot.

#include "game/cafe/bookshelf_chore.h"

#include "engine/nav/polygon_ops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

using engine::Vec2;
using Goal = BookshelfChore::Goal;

// Records what the chore asks; shelving lowers the mess it was handed.
class FakeDoings : public ChoreDoings {
  public:
    // Holds a reference to the same NookRead the test hands to the chore, so the record has to
    // outlive this object.
    explicit FakeDoings(NookRead& read) : read_(read) {}
    void walk_to(Vec2 point) override { walks.push_back(point); }
    void stop() override { ++stops; }
    void play(const std::string& sound, float) override { sounds.push_back(sound); }
    void toast(const BoardText& text) override { toasts.push_back(text); }
    void award(const std::string& action, int bonus) override {
        // One string for action and bonus, such as "book+1", so both are checked in one
        // comparison.
        awards.push_back(action + "+" + std::to_string(bonus));
    }
    void shelved(int count) override {
        // Plays the part of the game's state: the mess falls by what was shelved and stops at 0.
        // The chore sees the lower count at its next sync().
        read_.mess = std::max(0, read_.mess - count);
        quest_books += count;
    }
    void carrying(int count) override { stack = count; }

    // Returns the raw pattern of the last toast's first piece, with placeholders such as %s
    // unfilled, so expected texts are written the same way. Without a toast it is empty.
    std::string last_toast() const {
        return toasts.empty() ? "" : toasts.back().pieces.front().pattern;
    }

    std::vector<Vec2> walks;
    int stops = 0;
    std::vector<std::string> sounds;
    std::vector<BoardText> toasts;
    std::vector<std::string> awards;
    int quest_books = 0;
    int stack = 0;

  private:
    NookRead& read_;
};

// The nook's floor as the scene lays it out, the shelf at its right and the door at its left.
const std::vector<Vec2> FLOOR = {{640, 232}, {1184, 504}, {752, 720}, {528, 720}, {96, 504}};
constexpr Vec2 SHELF{952, 406};
constexpr Vec2 DOOR{300, 402};

// HIT_RECT is relative to the shelf, so it is moved to the shelf's position before it goes into
// the layout.
BookshelfChore::Layout nook_layout() {
    const engine::Rect2 hit(SHELF + BookshelfChore::HIT_RECT.position,
                            BookshelfChore::HIT_RECT.size);
    return {SHELF, DOOR, FLOOR, hit};
}

// The press box is 40 px wide and runs from 40 px above the spot to 4 px below it, so a press 10
// px above the spot hits it.
HidingSpot chair(int id, Vec2 at) {
    return {id, at, engine::Rect2(at + Vec2(-20, -40), Vec2(40, 44)), "Reading Chair"};
}

class BookshelfChoreTest : public ::testing::Test {
  protected:
    BookshelfChoreTest() {
        // The layout comes first because the books are placed by it at the first sync().
        chore.set_layout(nook_layout());
        // Each point is its own nearest walkable point, so a walk order shows exactly where the
        // chore wanted to go.
        chore.set_closest_point([](Vec2 p) { return std::optional<Vec2>(p); });
    }
    // Frames until the pilot or a goal has nothing left to do, walking the avatar
    // straight to each walk order.
    void run_frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Jumps to the latest walk order before the tick, so one frame after a press is enough
            // to arrive. This replaces a position the test set by hand, once a walk has been
            // ordered.
            if (!doings.walks.empty()) avatar = doings.walks.back();
            // Shelving in the frame before may have changed the mess, so the books are matched to
            // it before the tick acts on them.
            chore.sync(read);
            chore.tick(0.1, avatar, 0.0f, read, doings);
        }
    }
    void press_book(const LooseBook& book) {
        chore.press(book.position + Vec2(0, -4), read, doings);
    }

    // Must stay above doings, which binds a reference to it while being built.
    NookRead read;
    FakeDoings doings{read};
    // The first number seeds the scatter and the second is the number of book pictures.
    BookshelfChore chore{7, 4};
    Vec2 avatar{640, 600};
};

TEST_F(BookshelfChoreTest, FloorBooksAreTheMessLessTheCarriedAndLeavingDropsTheCarried) {
    read.mess = 3;
    chore.sync(read);
    ASSERT_EQ(chore.books().size(), 3u);
    for (int i = 0; i < 2; ++i) {
        // A copy, because picking the book up takes it out of the list, and its position is still
        // needed for the avatar.
        const LooseBook book = chore.books().front();
        press_book(book);
        avatar = book.position;
        chore.tick(0.1, avatar, 0.0f, read, doings);
        chore.sync(read);
    }
    // Picking up leaves the mess alone: it is still 3, of which two are in the hands and one is on
    // the floor.
    EXPECT_EQ(chore.carried(), 2);
    EXPECT_EQ(doings.stack, 2);
    EXPECT_EQ(chore.books().size(), 1u);

    // Leaving puts nothing back on the shelf. The carried count falls to 0, so the next sync() has
    // to lay 3 - 0 = 3 books on the floor.
    chore.hidden(doings);
    chore.sync(read);
    EXPECT_EQ(chore.carried(), 0);
    EXPECT_EQ(doings.stack, 0);
    EXPECT_EQ(read.mess, 3);
    EXPECT_EQ(chore.books().size(), 3u);

    // A falling mess takes the newest first.
    const int oldest = chore.books().front().serial;
    read.mess = 1;
    chore.sync(read);
    ASSERT_EQ(chore.books().size(), 1u);
    EXPECT_EQ(chore.books().front().serial, oldest);
}

TEST_F(BookshelfChoreTest, ShelfStageFollowsTheMess) {
    // Only a mess of 0 gives stage 0. The rest is split into thirds of the maximum of 9: 1 to 3, 4
    // to 6 and 7 to 9, so a single loose book already shows on the shelf. A mess above the maximum
    // stays at stage 3.
    const int stages[] = {0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
    for (int mess = 0; mess <= 9; ++mess)
        EXPECT_EQ(BookshelfChore::stage_for(mess, 9), stages[mess]) << "mess " << mess;
    EXPECT_EQ(BookshelfChore::stage_for(12, 9), 3);
}

TEST_F(BookshelfChoreTest, ScatterKeepsItsClearancesAndRepeatsWithTheSeed) {
    read.mess = 9;
    chore.sync(read);
    // A second chore with the same seed, layout and mess must place its books at the same points,
    // compared below without any tolerance.
    BookshelfChore again(7, 4);
    again.set_layout(nook_layout());
    again.set_closest_point([](Vec2 p) { return std::optional<Vec2>(p); });
    again.sync(read);
    ASSERT_EQ(chore.books().size(), 9u);
    for (size_t i = 0; i < chore.books().size(); ++i) {
        const LooseBook& book = chore.books()[i];
        EXPECT_EQ(book.position, again.books()[i].position);
        // Pictures are numbered from 1 to 4 and follow the serial: serial 4 gives 1 + 0 = 1 and
        // serial 7 gives 1 + 3 = 4.
        EXPECT_EQ(book.picture, 1 + book.serial % 4);
        EXPECT_TRUE(engine::is_point_in_polygon(book.position, FLOOR));
        EXPECT_GE(book.position.distance_to(SHELF), BookshelfChore::BOOK_SHELF_CLEARANCE);
        EXPECT_GE(book.position.distance_to(DOOR), BookshelfChore::BOOK_DOOR_CLEARANCE);
        for (size_t j = 0; j < i; ++j)
            EXPECT_GE(book.position.distance_to(chore.books()[j].position),
                      BookshelfChore::BOOK_BOOK_CLEARANCE);
    }

    // With no floor outline, every book lies at the shelving point.
    BookshelfChore bare(7, 0);
    // No door, no floor and no press box, and the chore above has no pictures. The books must
    // still get a place, the point where the avatar shelves, and picture 0 stands for having none.
    bare.set_layout({SHELF, std::nullopt, {}, {}});
    bare.sync(read);
    EXPECT_EQ(bare.books().front().position, SHELF + BookshelfChore::APPROACH_OFFSET);
    EXPECT_EQ(bare.books().front().picture, 0);
}

TEST_F(BookshelfChoreTest, HandsFullRefusesAThirdBookWithTheUpgradeItNames) {
    struct Case {
        bool bonus;
        const char* toast;
    } cases[] = {
        {false, "📚 Hands full — the Skill Tree's Book Strap lets you carry more"},
        {true, "📚 Can't carry more books — shelve these first"},
    };
    for (const Case& c : cases) {
        NookRead r;
        // Five books leave some on the floor after two are picked up, so there is a third one to
        // refuse.
        r.mess = 5;
        r.has_carry_bonus = c.bonus;
        FakeDoings d(r);
        BookshelfChore ch(3, 4);
        ch.set_layout(nook_layout());
        ch.sync(r);
        for (int i = 0; i < 2; ++i) {
            const LooseBook book = ch.books().front();
            ch.press(book.position, r, d);
            ch.tick(0.1, book.position, 0.0f, r, d);
        }
        ASSERT_EQ(ch.carried(), 2);
        // Taken before the refused press. An unchanged count and no goal show that the avatar is
        // turned down at once and not after walking to the book.
        const size_t walks = d.walks.size();
        ch.press(ch.books().front().position, r, d);
        EXPECT_EQ(d.toasts.back().pieces.front().pattern, c.toast);
        EXPECT_EQ(d.walks.size(), walks);
        EXPECT_EQ(ch.goal(), Goal::none);
    }
}

TEST_F(BookshelfChoreTest, ShelvingTellsWhatIsLeft) {
    // A tidy shelf still accepts the press; the answer comes on arrival.
    read.mess = 0;
    chore.press(SHELF + Vec2(0, -80), read, doings);
    avatar = chore.shelving_point();
    run_frames(1);
    EXPECT_EQ(doings.last_toast(), "Every book is already in its place.");

    read.mess = 5;
    chore.sync(read);
    chore.press(SHELF + Vec2(0, -80), read, doings);
    run_frames(1);
    EXPECT_EQ(doings.last_toast(), "📚 Pick up the loose books first");

    // Two books fill the hands, so the next trip to the shelf brings the mess from 5 down to 3.
    for (int i = 0; i < 2; ++i) {
        const LooseBook book = chore.books().front();
        press_book(book);
        run_frames(1);
    }
    chore.press(SHELF + Vec2(0, -80), read, doings);
    run_frames(1);
    EXPECT_EQ(read.mess, 3);
    EXPECT_EQ(doings.quest_books, 2);
    // The whole stack earns one award, and its bonus counts the books beyond the first: two books
    // give 1.
    EXPECT_EQ(doings.awards.back(), "book+1");
    EXPECT_EQ(doings.last_toast(), "📚 Back on the shelf — there are still books lying around");
    EXPECT_EQ(chore.books().size(), 3u);

    // Drops the mess by hand from 3 to 1, so the next book shelved is the last one and brings the
    // closing sound and toast.
    read.mess = 1;
    chore.sync(read);
    press_book(chore.books().front());
    run_frames(1);
    chore.press(SHELF + Vec2(0, -80), read, doings);
    run_frames(1);
    EXPECT_EQ(read.mess, 0);
    EXPECT_EQ(doings.sounds.back(), "chime_3");
    EXPECT_EQ(doings.last_toast(), "✨ Every book is back — the nook is welcoming again");
}

TEST_F(BookshelfChoreTest, StallRuleArrivesNearAndGivesUpFar) {
    read.mess = 1;
    chore.sync(read);
    const LooseBook book = chore.books().front();
    press_book(book);
    // Walking, however long, is never a stall.
    for (int i = 0; i < 20; ++i) chore.tick(0.1, book.position + Vec2(200, 0), 50.0f, read, doings);
    // Twenty ticks of 0.1 are two seconds at an unchanged position, but with a speed of 50. The
    // speed passed in decides what counts as a stall, not the distance covered.
    EXPECT_EQ(chore.goal(), Goal::book);
    // Stuck far away: given up.
    for (int i = 0; i < 8; ++i) chore.tick(0.1, book.position + Vec2(200, 0), 0.0f, read, doings);
    // Eight ticks without speed, 0.8 seconds, are enough to end the goal. At 200 px from the book
    // it is dropped and nothing is picked up.
    EXPECT_EQ(chore.goal(), Goal::none);
    EXPECT_EQ(chore.carried(), 0);
    // Stuck near: counts as arrived.
    press_book(book);
    // The same wait at 100 px picks the book up, so the distance at which a stall still counts as
    // an arrival lies somewhere between 100 and 200 px.
    for (int i = 0; i < 8; ++i) chore.tick(0.1, book.position + Vec2(100, 0), 0.0f, read, doings);
    EXPECT_EQ(chore.carried(), 1);
    EXPECT_EQ(doings.sounds.back(), "page_turn");
}

// Books until one hides under the spot; the chore's own draw decides which.
const LooseBook* hide_one(BookshelfChore& chore, NookRead& read,
                          std::optional<int> spot = std::nullopt) {
    // Raises the mess one book at a time and stops at the first that hides, leaving read.mess at
    // that count for the caller. The pointer returned points into the chore's own list, so it must
    // not be used after a later sync().
    for (read.mess = 1; read.mess <= 9; ++read.mess) {
        chore.sync(read);
        for (const LooseBook& book : chore.books())
            if (!book.visible && (!spot || book.spot == spot)) return &book;
    }
    // No book hid even with nine on the floor; callers assert on this before they go on.
    return nullptr;
}

TEST_F(BookshelfChoreTest, ABookUnderAStoredChairComesOutNearWhereItLay) {
    const Vec2 at{500, 560};
    chore.set_spots({chair(1, at)});
    const LooseBook* hidden = hide_one(chore, read);
    ASSERT_NE(hidden, nullptr);
    // Copied now, because the frames run below change the list that hidden points into. The serial
    // is what identifies the book afterwards.
    const int serial = hidden->serial;
    EXPECT_EQ(hidden->spot, 1);
    EXPECT_LE(hidden->position.distance_to(at), 9.0f);

    // The room rebuilt without the chair: only a sofa stands, under a new id.
    chore.set_spots({chair(2, {800, 600})});
    run_frames(1);
    const LooseBook* out = nullptr;
    for (const LooseBook& book : chore.books())
        if (book.serial == serial) out = &book;
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(out->visible);
    EXPECT_FALSE(out->spot.has_value());
    // The book comes out near the chair's old place, at most 70 px away, and at least 20 px
    // further down the screen. The sofa's position plays no part in it.
    EXPECT_LE(out->position.distance_to(at), 70.0f);
    EXPECT_GE(out->position.y, at.y + 20.0f);

    // Nothing hides under the sofa, so it takes no press either.
    EXPECT_FALSE(chore.covers({800, 590}));
}

// Two spots are offered and the draw picks one, so the test works out which from the book itself.
TEST_F(BookshelfChoreTest, HintsNeedTheKeenEyeButSearchingDoesNot) {
    const std::vector<HidingSpot> spots = {chair(1, {500, 560}), chair(4, {760, 640})};
    chore.set_spots(spots);
    const LooseBook* hidden = hide_one(chore, read);
    ASSERT_NE(hidden, nullptr);
    // Copied out before the search, which changes the book that hidden points to.
    const int under = *hidden->spot;
    const Vec2 at = spots[under == 1 ? 0 : 1].position;
    EXPECT_TRUE(chore.hinted_spots(read).empty());
    read.finds_books = true;
    const std::vector<int> hinted = chore.hinted_spots(read);
    EXPECT_NE(std::find(hinted.begin(), hinted.end(), under), hinted.end());
    // Switched off again before the press, so the search below has to succeed without hints.
    read.finds_books = false;

    // Adds one for each book still hidden under that spot. The count is taken before the search,
    // since it decides which wording and bonus to expect.
    int hidden_there = 0;
    for (const LooseBook& book : chore.books()) hidden_there += !book.visible && book.spot == under;
    chore.press(at + Vec2(0, -10), read, doings);
    EXPECT_EQ(chore.goal(), Goal::search);
    run_frames(1);
    // The search empties the spot: each book that was under it has lost its link to it.
    for (const LooseBook& book : chore.books()) EXPECT_NE(book.spot, std::optional<int>(under));
    ASSERT_FALSE(doings.toasts.empty());
    if (hidden_there == 1) {
        EXPECT_EQ(doings.last_toast(), "📖 A book was hiding under the %s!");
        EXPECT_EQ(doings.awards.back(), "find+0");
    } else {
        EXPECT_EQ(doings.last_toast(), "📖 %d books were hiding under the %s!");
        // The bonus counts the books beyond the first, as in shelving: three found books give
        // "find+2".
        EXPECT_EQ(doings.awards.back(), "find+" + std::to_string(hidden_there - 1));
    }
    // The spot's name fills the last slot in both wordings, so back() finds it whether or not a
    // count stands before it.
    EXPECT_EQ(doings.toasts.back().pieces.front().slots.back().front(), "Reading Chair");
}

TEST_F(BookshelfChoreTest, PilotFetchesNearestThenShelvesThenSearches) {
    const Vec2 at{500, 560};
    chore.set_spots({chair(1, at)});
    // The hidden book may be lost again when the mess is set to 3, because a falling mess takes
    // the newest. The loop below therefore counts afresh.
    ASSERT_NE(hide_one(chore, read, 1), nullptr);
    read.pilot = true;
    read.mess = 3;
    chore.sync(read);
    // Keep one hidden and two visible, whatever the draw gave.
    while (true) {
        int visible = 0, hidden = 0;
        for (const LooseBook& b : chore.books()) (b.visible ? visible : hidden)++;
        // The pilot needs at least two visible books to choose between and one hidden to search
        // for. Books are added until both hold, and the ASSERT ends the test if nine are not
        // enough.
        if (hidden >= 1 && visible >= 2) break;
        ++read.mess;
        ASSERT_LE(read.mess, 9);
        chore.sync(read);
    }

    // The nearest visible book first.
    const LooseBook* nearest = nullptr;
    for (const LooseBook& b : chore.books())
        if (b.visible &&
            (!nearest || avatar.distance_to(b.position) < avatar.distance_to(nearest->position)))
            nearest = &b;
    // Copied before the tick, which may change the list that nearest points into.
    const Vec2 first = nearest->position;
    chore.tick(0.1, avatar, 0.0f, read, doings);
    ASSERT_EQ(doings.walks.size(), 1u);
    EXPECT_EQ(doings.walks.back(), first);

    // A click of the player's own: the pilot stands down until that goal is done.
    chore.press(SHELF + Vec2(0, -80), read, doings);
    // Counted after the press, so the walk the press itself ordered is not held against the pilot.
    // The avatar then stands still for thirty ticks with the player's goal still set, and the
    // pilot must give no order in that time.
    const size_t walks = doings.walks.size();
    for (int i = 0; i < 30; ++i) chore.tick(0.1, avatar, 0.0f, read, doings);
    EXPECT_EQ(doings.walks.size(), walks);
    EXPECT_EQ(chore.goal(), Goal::shelf);
    // Drops the player's goal, which gives the pilot its turn again.
    chore.press_elsewhere();

    // Books while the hands have room, the shelf once full, spots only with no book in view.
    std::vector<Goal> order;
    Vec2 shelf_walks{};
    // The limit of 400 frames turns a pilot that stops working into a failed check on the mess
    // below and not an endless loop.
    for (int i = 0; i < 400 && read.mess > 0; ++i) {
        const size_t before = doings.walks.size();
        run_frames(1);
        // Only frames with a new walk order are examined; in the others the pilot made no choice.
        if (doings.walks.size() == before) continue;
        const Vec2 to = doings.walks.back();
        const bool to_shelf = to == chore.shelving_point();
        const bool to_spot = to == at;
        if (to_shelf) {
            // There are two good reasons to go to the shelf: full hands, or no visible book left
            // to add to the stack.
            EXPECT_TRUE(chore.carried() == read.carry_limit ||
                        std::none_of(chore.books().begin(), chore.books().end(),
                                     [](const LooseBook& b) { return b.visible; }));
            shelf_walks = to;
        }
        if (to_spot) {
            // A search needs a free hand, and it comes only after the visible books are gone.
            EXPECT_LT(chore.carried(), read.carry_limit);
            EXPECT_TRUE(std::none_of(chore.books().begin(), chore.books().end(),
                                     [](const LooseBook& b) { return b.visible; }));
        }
        // The goal is read from the target: the shelving point, the chair, or else a book. This
        // works because the fixture's nearest-point function returns targets unchanged.
        order.push_back(to_shelf ? Goal::shelf : to_spot ? Goal::search : Goal::book);
    }
    EXPECT_EQ(read.mess, 0);
    EXPECT_EQ(doings.last_toast(), "📚 The keeper tidied the bookshelf");
    EXPECT_NE(std::find(order.begin(), order.end(), Goal::search), order.end());
    // Whatever the searches turned up, the last trip must bring it back, so nothing is left in the
    // hands when the mess reaches 0.
    EXPECT_EQ(order.back(), Goal::shelf);
    EXPECT_EQ(chore.carried(), 0);

    // Nothing left: the pilot stands still.
    const size_t done = doings.walks.size();
    // With no mess left, thirty more frames must not add a single walk order.
    run_frames(30);
    EXPECT_EQ(doings.walks.size(), done);
}

}  // namespace
}  // namespace game::test
