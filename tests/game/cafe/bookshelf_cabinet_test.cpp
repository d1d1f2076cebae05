// The bookshelf drawn without pictures: one mess count always draws the same shelf, a tidy
// shelf stands every book upright, a messy one has gaps, flat and leaning books, and no
// book ever leaves the case. It writes nook_cabinet_*.png to the build folder for people
// to look at.

#include "game/cafe/bookshelf_cabinet.h"
#include "engine/core/math.h"
#include "tests/engine/visual/offscreen_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace game::test {
namespace {

using Pose = ShelfBook::Pose;

constexpr int MESS_MAX = 9;

int count(const DrawnCabinet& cabinet, Pose pose) {
    return static_cast<int>(std::count_if(cabinet.books.begin(), cabinet.books.end(),
                                          [pose](const ShelfBook& b) { return b.pose == pose; }));
}

bool same(const DrawnCabinet& a, const DrawnCabinet& b) {
    if (a.gaps != b.gaps || a.books.size() != b.books.size()) return false;
    for (size_t i = 0; i < a.books.size(); ++i)
        if (a.books[i].pose != b.books[i].pose || a.books[i].box != b.books[i].box ||
            a.books[i].spine != b.books[i].spine)
            return false;
    return true;
}

TEST(DrawnCabinet, OneMessCountAlwaysDrawsTheSameShelfAndAnotherCountAnother) {
    for (int mess = 0; mess <= MESS_MAX; ++mess)
        EXPECT_TRUE(
            same(DrawnCabinet::for_mess(mess, MESS_MAX), DrawnCabinet::for_mess(mess, MESS_MAX)))
            << mess;
    EXPECT_FALSE(same(DrawnCabinet::for_mess(0, MESS_MAX), DrawnCabinet::for_mess(1, MESS_MAX)));
}

TEST(DrawnCabinet, ATidyShelfStandsEightBooksUprightOnEachBoard) {
    for (int mess_max : {MESS_MAX, 0}) {
        const DrawnCabinet tidy = DrawnCabinet::for_mess(0, mess_max);
        EXPECT_EQ(tidy.gaps, 0);
        // From -62 while below 46, step 15: eight books on each board.
        ASSERT_EQ(tidy.books.size(), 24u);
        for (const ShelfBook& book : tidy.books) {
            EXPECT_EQ(book.pose, Pose::Upright);
            EXPECT_EQ(book.box.size.x, 12.0f);
            EXPECT_GE(book.box.size.y, 30.0f);
            EXPECT_LE(book.box.size.y, 44.0f);
            const float bottom = book.box.end().y;
            EXPECT_TRUE(
                std::any_of(std::begin(DrawnCabinet::BOARDS), std::end(DrawnCabinet::BOARDS),
                            [bottom](float board) { return std::abs(board - bottom) < 0.01f; }))
                << bottom;
        }
    }
}

TEST(DrawnCabinet, AMessyShelfHasGapsFlatAndLeaningBooks) {
    const DrawnCabinet messy = DrawnCabinet::for_mess(MESS_MAX, MESS_MAX);
    EXPECT_GT(messy.gaps, 0);
    EXPECT_GT(count(messy, Pose::Flat), 0);
    EXPECT_GT(count(messy, Pose::Leaning), 0);
    // At full mess every roll falls below m: nothing stands upright.
    EXPECT_EQ(count(messy, Pose::Upright), 0);
    for (const ShelfBook& book : messy.books) {
        if (book.pose == Pose::Flat) {
            EXPECT_EQ(book.box.size, engine::Vec2(26.0f, 11.0f));
        } else {
            EXPECT_FLOAT_EQ(book.lean, 0.28f);
        }
    }
    // Halfway, some books stand and some do not.
    const DrawnCabinet half = DrawnCabinet::for_mess(4, MESS_MAX);
    EXPECT_GT(half.gaps + count(half, Pose::Flat) + count(half, Pose::Leaning), 0);
    EXPECT_GT(count(half, Pose::Upright), 0);
}

TEST(DrawnCabinet, EveryBookStaysInsideTheCaseWhateverTheMess) {
    // The outline is drawn on the case's edge, so a book may touch it.
    const float half_w = DrawnCabinet::CASE_SIZE.x * 0.5f + DrawnCabinet::OUTLINE_WIDTH * 0.5f;
    for (int mess = 0; mess <= MESS_MAX; ++mess) {
        for (const ShelfBook& book : DrawnCabinet::for_mess(mess, MESS_MAX).books) {
            for (engine::Vec2 c : book.corners()) {
                EXPECT_GE(c.x, -half_w) << mess;
                EXPECT_LE(c.x, half_w) << mess;
                EXPECT_GE(c.y, -DrawnCabinet::CASE_SIZE.y) << mess;
                EXPECT_LE(c.y, 0.0f) << mess;
            }
        }
    }
}

TEST(DrawnCabinet, DrawsTheCaseWithItsBooksBottomCentred) {
    using engine::test::env_path;
    constexpr int W = 200, H = 220;
    for (int mess : {0, 5, MESS_MAX}) {
        engine::test::OffscreenCanvas screen(W, H);
        engine::Canvas& canvas = screen.canvas();
        const engine::Color backdrop(1, 1, 1, 1);
        canvas.clear(backdrop);
        canvas.set_transform(engine::Transform2D::make({W / 2.0f, H - 10.0f}, 0.0f, {1, 1}));
        DrawnCabinet::for_mess(mess, MESS_MAX).draw(canvas);
        canvas.flush();
        engine::Image image = canvas.read_pixels();
        const std::filesystem::path out =
            env_path("BW_BUILD_DIR") / ("nook_cabinet_" + std::to_string(mess) + ".png");
        ASSERT_TRUE(image.save_png(out.string())) << out;
        // Inside the case is wood or books, outside it the backdrop.
        EXPECT_NE(image.get_pixel(W / 2, H - 10 - 100), image.get_pixel(2, 2)) << mess;
        EXPECT_EQ(image.get_pixel(W / 2 + 80, H - 10 - 100), image.get_pixel(2, 2)) << mess;
        EXPECT_EQ(image.get_pixel(W / 2, H - 5), image.get_pixel(2, 2)) << mess;
    }
}

}  // namespace
}  // namespace game::test
