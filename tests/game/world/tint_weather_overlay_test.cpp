/*
 * Drives the rain field on its own and then the weather overlay in a scene tree, from the numbers
 * of single drops up to rendered pixels. The field tests pass in a seeded Rng and call
 * set_weather() before step(), since the weather decides how many drops there are and whether
 * lightning runs. The overlay tests write today's weather into the season system, advance the tree
 * by a frame and read the result back from the overlay's rain. The last fixture adds a software
 * canvas, so that the tint and the streaks can be checked as colours.
 */
#include "engine/core/canvas_layer.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/render/image.h"
#include "engine/render/tree_renderer.h"
#include "game/day/season_system.h"
#include "game/world/rain_field.h"
#include "game/world/weather_overlay.h"
#include "tests/engine/render/soft_canvas.h"
#include "tests/game/boot/services_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace game::test {
namespace {

using engine::Vec2;

constexpr Vec2 SCREEN{320.0f, 180.0f};

// One field goes through the weathers in turn, so a later case also shows that the drops of the
// one before are replaced: hail comes after stormy and must leave none of the 180. Stormy bounds
// are the rainy ones scaled, lengths by 1.4 (10 to 14, 18 to 25.2) and speeds by 1.3 (680 to 884,
// 1020 to 1326). Hail stands for a name the field has no rain for; it gets no drops and the sunny
// tint.
TEST(TintRainField, EachWeatherMakesItsDrops) {
    struct Case {
        const char* weather;
        size_t drops;
        float min_length, max_length;
        float min_speed, max_speed;
        bool lightning;
    };
    const Case cases[] = {
        {"sunny", 0, 0, 0, 0, 0, false},
        {"rainy", 90, 10.0f, 18.0f, 680.0f, 1020.0f, false},
        {"stormy", 180, 14.0f, 25.2f, 884.0f, 1326.0f, true},
        {"hail", 0, 0, 0, 0, 0, false},
    };
    engine::Rng rng(3);
    RainField field;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weather);
        field.set_weather(c.weather, SCREEN, rng);
        // A wrong count ends the test here, before the loop over the drops could pass on an empty
        // list.
        ASSERT_EQ(field.drops().size(), c.drops);
        for (const RainDrop& drop : field.drops()) {
            EXPECT_GE(drop.position.x, 0.0f);
            EXPECT_LT(drop.position.x, SCREEN.x);
            EXPECT_GE(drop.position.y, 0.0f);
            EXPECT_LT(drop.position.y, SCREEN.y);
            EXPECT_GE(drop.length, c.min_length);
            EXPECT_LE(drop.length, c.max_length);
            EXPECT_GE(drop.speed, c.min_speed);
            EXPECT_LE(drop.speed, c.max_speed);
        }
        EXPECT_EQ(field.flash(), 0.0);
        // The wait before the first strike is drawn from 1.5 up to 4 seconds, shorter than the 3
        // to 8 seconds between later ones.
        if (c.lightning) {
            EXPECT_GE(field.seconds_to_lightning(), 1.5);
            EXPECT_LT(field.seconds_to_lightning(), 4.0);
        }
    }
    EXPECT_EQ(RainField::tint_for("hail"), RainField::SUNNY_TINT);
    EXPECT_EQ(RainField::tint_for("stormy"), RainField::STORMY_TINT);
}

// Predicts where each drop should be from a copy taken before the step. Forty steps of 0.05 s are
// enough for restarts: the slowest rainy drop falls 680 * 0.05 = 34 px a step, so even from 18 px
// above the top it passes the 180 px bottom within six steps.
TEST(TintRainField, DropsFallDriftAndWrap) {
    engine::Rng rng(4);
    RainField field;
    field.set_weather("rainy", SCREEN, rng);
    constexpr double DT = 0.05;
    int restarted = 0, wrapped = 0;
    for (int frame = 0; frame < 40; ++frame) {
        const std::vector<RainDrop> before = field.drops();
        field.step(DT, SCREEN, rng);
        for (size_t i = 0; i < before.size(); ++i) {
            const RainDrop& was = before[i];
            // Drops are matched by index, so step() has to keep their order and number.
            const RainDrop& now = field.drops()[i];
            const float fallen_y = was.position.y + was.speed * static_cast<float>(DT);
            const float drifted_x = was.position.x + static_cast<float>(field.rain_drift * DT);
            // The bottom edge is tested before the right one: a drop that passes both in one step
            // restarts at the top and does not wrap.
            if (fallen_y > SCREEN.y) {
                // Back above the top at its own length, somewhere new across the screen.
                EXPECT_FLOAT_EQ(now.position.y, -was.length);
                EXPECT_GE(now.position.x, 0.0f);
                EXPECT_LT(now.position.x, SCREEN.x);
                ++restarted;
            } else if (drifted_x > SCREEN.x) {
                // Wrapping keeps the overshoot: a drop that drifts to x 323 on the 320 px screen
                // comes back at 3, at the height it has fallen to.
                EXPECT_NEAR(now.position.x, drifted_x - SCREEN.x, 1e-3);
                EXPECT_NEAR(now.position.y, fallen_y, 1e-3);
                ++wrapped;
            } else {
                EXPECT_NEAR(now.position.x, drifted_x, 1e-3);
                EXPECT_NEAR(now.position.y, fallen_y, 1e-3);
            }
            EXPECT_EQ(now.length, was.length);
            EXPECT_EQ(now.speed, was.speed);
        }
    }
    // Both counts must be above zero, or the branches for the two edges would have passed without
    // being run.
    EXPECT_GT(restarted, 0);
    EXPECT_GT(wrapped, 0);
}

// Steps to 0.01 s before the strike and then 0.01 s past it. The striking step leaves the flash at
// exactly 1, with no fading yet, and draws the next wait. After that the flash loses 3 per second:
// 0.1 s takes it to 0.7, and another 0.5 s would take it to -0.8, so it stops at 0.
TEST(TintRainField, LightningStrikesAndFades) {
    engine::Rng rng(5);
    RainField field;
    field.set_weather("stormy", SCREEN, rng);
    const double first = field.seconds_to_lightning();
    field.step(first - 0.01, SCREEN, rng);
    EXPECT_EQ(field.flash(), 0.0);
    field.step(0.02, SCREEN, rng);
    EXPECT_EQ(field.flash(), 1.0);
    EXPECT_GE(field.seconds_to_lightning(), 3.0);
    EXPECT_LT(field.seconds_to_lightning(), 8.0);
    field.step(0.1, SCREEN, rng);
    EXPECT_NEAR(field.flash(), 0.7, 1e-9);
    field.step(0.5, SCREEN, rng);
    EXPECT_EQ(field.flash(), 0.0);

    // Rain has no lightning, and a new weather clears a running flash.
    field.set_weather("stormy", SCREEN, rng);
    // A step of exactly the remaining wait already strikes; the countdown need not go below zero.
    field.step(field.seconds_to_lightning(), SCREEN, rng);
    ASSERT_EQ(field.flash(), 1.0);
    field.set_weather("rainy", SCREEN, rng);
    EXPECT_EQ(field.flash(), 0.0);
    for (int i = 0; i < 200; ++i) field.step(0.05, SCREEN, rng);
    EXPECT_EQ(field.flash(), 0.0);
}

// The overlay on its own layer, following the calendar of a fresh registry.
class TintWeatherOverlayTest : public ServicesTest {
  protected:
    // The season system and the screen size are set before the overlay joins the tree, because it
    // makes its first drops on entering, without waiting for a frame. The layer owns the overlay;
    // the returned pointer is good only while the tree holds it.
    WeatherOverlay* place(Vec2 screen) {
        layer_ = tree_.root()->make_child<engine::CanvasLayer>("WeatherLayer");
        auto overlay = std::make_unique<WeatherOverlay>();
        overlay->set_season_system(&services().season_system());
        overlay->set_screen_size(screen);
        return static_cast<WeatherOverlay*>(layer_->add_child(std::move(overlay)));
    }
    SeasonSystem& season() { return services().season_system(); }

    // As a member of the derived fixture the tree is destroyed before the members of the base
    // fixture.
    engine::SceneTree tree_;
    engine::CanvasLayer* layer_ = nullptr;
};

TEST_F(TintWeatherOverlayTest, FollowsTodaysWeatherOnlyWhileShown) {
    season().current_weather = "rainy";
    WeatherOverlay* overlay = place(SCREEN);
    EXPECT_EQ(overlay->rain.weather(), "rainy");
    EXPECT_EQ(overlay->rain.drops().size(), 90u);

    season().current_weather = "stormy";
    // A change of weather is picked up by the next frame, not at the moment it is written.
    tree_.frame(0.016);
    EXPECT_EQ(overlay->rain.drops().size(), 180u);

    // The layer is hidden, not the overlay itself, so the overlay has to heed its parent's
    // visibility.
    layer_->set_visible(false);
    const std::vector<RainDrop> frozen = overlay->rain.drops();
    season().current_weather = "sunny";
    for (int i = 0; i < 10; ++i) tree_.frame(0.016);
    EXPECT_EQ(overlay->rain.weather(), "stormy");
    EXPECT_EQ(overlay->rain.drops()[0].position, frozen[0].position);

    // Shown again on a sunny day: every drop is gone at once.
    layer_->set_visible(true);
    tree_.frame(0.016);
    EXPECT_EQ(overlay->rain.weather(), "sunny");
    EXPECT_TRUE(overlay->rain.drops().empty());
}

// Drawn over a mid-grey room: the weather's tint blends over it and rain streaks show.
class TintWeatherFrameTest : public TintWeatherOverlayTest {
  protected:
    // Clears to grey first so nothing of an earlier picture stays, and flushes before the pixels
    // are read.
    engine::Image render(engine::test::SoftCanvas& soft) {
        soft.canvas().clear(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
        renderer_.draw(tree_, soft.canvas());
        soft.canvas().flush();
        return soft.pixels();
    }
    // Pixels clearly brighter and bluer than the tinted grey: the rain.
    static int rain_pixels(const engine::Image& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const uint32_t p = image.get_rgba8(x, y);
                const int r = p >> 24, b = (p >> 8) & 0xff;
                // The limit of 150 lies above the blue of the bare tinted grey, about 124 when
                // stormy and 130 when sunny, so the background alone is not counted.
                if (b > 150 && b > r) ++count;
            }
        return count;
    }
    engine::TreeRenderer renderer_;
};

TEST_F(TintWeatherFrameTest, OneStormyFrameThenASunnyOne) {
    constexpr int W = 1280, H = 720;
    engine::test::SoftCanvas soft(W, H);
    season().current_weather = "stormy";
    WeatherOverlay* overlay = place({float(W), float(H)});
    tree_.frame(0.016);
    const engine::Image stormy = render(soft);
    if (const char* out = std::getenv("BW_BUILD_DIR"))
        stormy.save_png((std::filesystem::path(out) / "weather_overlay_stormy.png").string());

    // On average more than ten bright pixels for each of the 180 drops, which are at least 14 px
    // long.
    EXPECT_GT(rain_pixels(stormy), 180 * 10);
    // Away from the drops the grey is darkened to blue: 0.5 blended 34 % towards the tint.
    bool checked = false;
    for (int x = 0; x < W && !checked; ++x) {
        const uint32_t p = stormy.get_rgba8(x, 2);
        const int r = p >> 24, g = (p >> 16) & 0xff, b = (p >> 8) & 0xff;
        // Skips pixels a streak covers; the first one without rain in this row is compared and
        // ends the search.
        if (b > 150) continue;
        // Works out to about 107 red, 111 green and 124 blue; the margin of 3 allows for rounding.
        EXPECT_NEAR(r, 0.5 * 0.66 * 255 + 0.26 * 0.34 * 255, 3);
        EXPECT_NEAR(g, 0.5 * 0.66 * 255 + 0.31 * 0.34 * 255, 3);
        EXPECT_NEAR(b, 0.5 * 0.66 * 255 + 0.46 * 0.34 * 255, 3);
        checked = true;
    }
    EXPECT_TRUE(checked);

    season().current_weather = "sunny";
    tree_.frame(0.016);
    ASSERT_TRUE(overlay->rain.drops().empty());
    const engine::Image sunny = render(soft);
    EXPECT_EQ(rain_pixels(sunny), 0);
    const uint32_t p = sunny.get_rgba8(W / 2, H / 2);
    // The sunny tint is blended at only 5 %, giving about 134 red and 130 blue.
    EXPECT_NEAR(int(p >> 24), (0.5 * 0.95 + 1.0 * 0.05) * 255, 3);
    EXPECT_NEAR(int((p >> 8) & 0xff), (0.5 * 0.95 + 0.72 * 0.05) * 255, 3);
}

}  // namespace
}  // namespace game::test
