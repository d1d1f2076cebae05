/*
 * Checks how the hour of the day turns into a room's colour, lamp brightness and backdrop opacity.
 * The first tests ask DayNightCurve directly for its factors. The room tests then place a
 * DayNightTint in a live tree, change the hour in the shared GameState and run a frame, after
 * which the lamps and backdrops must have followed. One test carries this through the renderer to
 * a pixel, and the last sets the same fields by name, as room scenes do.
 */
#include "engine/core/canvas_item.h"
#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas.h"
#include "engine/render/point_light.h"
#include "engine/render/tree_renderer.h"
#include "engine/scene/type_registry.h"
#include "game/boot/service_root.h"
#include "game/boot/world_types.h"
#include "game/state/game_state.h"
#include "game/world/day_night_curve.h"
#include "game/world/day_night_tint.h"
#include "game/world/weather_overlay.h"
#include "tests/engine/render/soft_canvas.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>

namespace game::test {
namespace {

using engine::Color;

// Alpha is left out of the comparison. The small tolerance absorbs float rounding from blending
// two colours.
void expect_colour(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4);
    EXPECT_NEAR(actual.g, expected.g, 1e-4);
    EXPECT_NEAR(actual.b, expected.b, 1e-4);
}

TEST(TintDayNightCurve, ColourAndLampsByTheHour) {
    const DayNightCurve curve;
    const Color dawn = curve.dawn_color, day = curve.day_color;
    const Color evening = curve.evening_color, night = curve.night_color;
    struct Case {
        double hour;
        Color tint;
        double lamps;
        double morning;
    };
    // The morning ramp runs from 6.0 to 7.5, so 6.75 is halfway and the lamps are at 0.5. The
    // evening has two ramps: 17 to 19 raises the lamps from 0 to 0.5, and 19 to 21 from 0.5 to 1,
    // which gives 0.75 at 20. The morning factor holds 1 until 9 and reaches 0 at 11. Midnight
    // counts as dawn, not night.
    const Case cases[] = {
        {0.0, dawn, 1.0, 1.0},
        {6.0, dawn, 1.0, 1.0},
        {6.75, dawn.lerp(day, 0.5f), 0.5, 1.0},
        {7.5, day, 0.0, 1.0},
        {9.0, day, 0.0, 1.0},
        {10.0, day, 0.0, 0.5},
        {11.0, day, 0.0, 0.0},
        {16.99, day, 0.0, 0.0},
        {17.0, day, 0.0, 0.0},
        {18.0, day.lerp(evening, 0.5f), 0.25, 0.0},
        {19.0, evening, 0.5, 0.0},
        {20.0, evening.lerp(night, 0.5f), 0.75, 0.0},
        {21.0, night, 1.0, 0.0},
        {23.0, night, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        expect_colour(curve.tint_at(c.hour), c.tint);
        EXPECT_NEAR(curve.lamp_factor_at(c.hour), c.lamps, 1e-9);
        EXPECT_NEAR(curve.morning_factor_at(c.hour), c.morning, 1e-9);
    }
}

TEST(TintDayNightCurve, RampsWithoutLengthJumpInsteadOfDividingByZero) {
    DayNightCurve curve;
    curve.dawn_end = DayNightCurve::DAWN_START;
    // With all three hours equal, both evening ramps have no length. At 18.9 it is still full day
    // and at 19.0 already full night, so the evening colour is never shown. A ramp of no length
    // counts as finished at its own hour.
    curve.evening_start = curve.night_start = curve.night_end = 19.0;
    curve.morning_fade_start = curve.morning_fade_end = 10.0;
    expect_colour(curve.tint_at(5.0), curve.dawn_color);
    expect_colour(curve.tint_at(18.9), curve.day_color);
    expect_colour(curve.tint_at(19.0), curve.night_color);
    EXPECT_EQ(curve.lamp_factor_at(18.9), 0.0);
    EXPECT_EQ(curve.lamp_factor_at(19.0), 1.0);
    // The same rule for the morning fade: 1 right up to the shared hour, then 0 from 10.0 itself.
    EXPECT_EQ(curve.morning_factor_at(9.9), 1.0);
    EXPECT_EQ(curve.morning_factor_at(10.0), 0.0);
}

// A room with its tint, two lamp holders, a lamp by group and two backdrops, beside
// another room whose lamp is in the same group. The services sit in the same tree.
class TintRoomTest : public ::testing::Test {
  protected:
    // The lamps get their energies before any tint is placed, since the tint takes the brightness
    // it finds as each lamp's full value. The hour starts at noon, when the lamp factor is 0.
    void SetUp() override {
        auto* services = tree_.root()->make_child<ServiceRoot>(
            ServiceContext{clock_, rng_, nullptr, engine::UserDir(user_dir_.path())});
        state_ = &services->game_state();
        state_->current_hour = 12.0;

        room_ = tree_.root()->make_child<engine::CanvasItem>("Room");
        lamps_ = room_->make_child<engine::Node>("Lamps");
        lamp_a_ = lamp(lamps_, "A", 2.0f);
        lamp_b_ = lamp(lamps_, "B", 0.5f);
        auto* morning = room_->make_child<engine::Node>("MorningLamps");
        morning_lamp_ = lamp(morning, "Sun", 1.5f);
        grouped_lamp_ = lamp(room_, "Wall", 0.8f);
        // This lamp hangs directly under the room and not in a holder, so the group is the way the
        // tint reaches it.
        grouped_lamp_->add_to_group("lamps");
        auto* other_room = tree_.root()->make_child<engine::CanvasItem>("OtherRoom");
        other_lamp_ = lamp(other_room, "Theirs", 3.0f);
        // Same group but a different room, which lets a test show that the group lookup stays
        // within the tint's own room.
        other_lamp_->add_to_group("lamps");
        day_backdrop_ = room_->make_child<engine::CanvasItem>("DayBackdrop");
        night_backdrop_ = room_->make_child<engine::CanvasItem>("NightBackdrop");
        // Three unequal channels, so a change to anything but the opacity would be noticed.
        night_backdrop_->set_modulate(Color(0.5f, 0.6f, 0.7f));
    }

    static engine::PointLight* lamp(engine::Node* parent, const char* name, float energy) {
        auto* light = parent->make_child<engine::PointLight>(name);
        light->set_energy(energy);
        return light;
    }

    // The paths start at the tint itself, and the holders are its siblings, hence the leading
    // "..". They are set before add_child because the tint applies itself on entering the tree.
    // The room owns the node; the returned pointer is for looking at it.
    DayNightTint* place_tint() {
        auto tint = std::make_unique<DayNightTint>();
        tint->lights_path = "../Lamps";
        tint->morning_lights_path = "../MorningLamps";
        tint->day_backdrop_path = "../DayBackdrop";
        tint->night_backdrop_path = "../NightBackdrop";
        return static_cast<DayNightTint*>(room_->add_child(std::move(tint)));
    }

    engine::test::TempDir user_dir_;
    engine::TestClock clock_;
    engine::Rng rng_{5};
    // Declared after the folder, clock and random generator, so it is destroyed before them,
    // together with the services that were given them.
    engine::SceneTree tree_;
    GameState* state_ = nullptr;
    engine::CanvasItem* room_ = nullptr;
    engine::Node* lamps_ = nullptr;
    engine::PointLight *lamp_a_ = nullptr, *lamp_b_ = nullptr, *morning_lamp_ = nullptr;
    engine::PointLight *grouped_lamp_ = nullptr, *other_lamp_ = nullptr;
    engine::CanvasItem *day_backdrop_ = nullptr, *night_backdrop_ = nullptr;
};

TEST_F(TintRoomTest, FollowsTheHourFromTheTreesGameState) {
    state_->current_hour = 6.0;
    DayNightTint* tint = place_tint();
    // Applied as soon as the room is in the scene: a day begun at 6:00 shows dawn, lamps full.
    expect_colour(tint->color(), tint->curve.dawn_color);
    EXPECT_FLOAT_EQ(lamp_a_->energy(), 2.0f);

    state_->current_hour = 19.0;
    // The tint picks up the new hour during a frame, so the change above has no effect on the
    // lamps until this call.
    tree_.frame(0.016);
    expect_colour(tint->color(), tint->curve.evening_color);
    // The lamp factor at 19 is 0.5, which turns 2.0 into 1.0, 0.5 into 0.25 and the wall lamp's
    // 0.8 into 0.4. The morning lamp is dark because its fade ended at 11.
    EXPECT_FLOAT_EQ(lamp_a_->energy(), 1.0f);
    EXPECT_FLOAT_EQ(lamp_b_->energy(), 0.25f);
    EXPECT_FLOAT_EQ(grouped_lamp_->energy(), 0.4f);
    EXPECT_FLOAT_EQ(morning_lamp_->energy(), 0.0f);
    EXPECT_FLOAT_EQ(other_lamp_->energy(), 3.0f) << "another room's lamp is its own tint's";
}

TEST_F(TintRoomTest, LampsScaleFromTheirStartBrightnessEveryFrame) {
    state_->current_hour = 19.0;
    place_tint();
    // Several frames at factor 0.5: scaling the current energy each time would leave 0.0625 or
    // less instead of 1.0.
    for (int i = 0; i < 5; ++i) tree_.frame(0.016);
    EXPECT_FLOAT_EQ(lamp_a_->energy(), 1.0f) << "the factor must not compound";

    state_->current_hour = 23.0;
    tree_.frame(0.016);
    EXPECT_FLOAT_EQ(lamp_a_->energy(), 2.0f);
    state_->current_hour = 10.0;
    tree_.frame(0.016);
    EXPECT_FLOAT_EQ(lamp_a_->energy(), 0.0f);
    // At 10 the ordinary lamps are off, while the morning factor is halfway down, so 1.5 becomes
    // 0.75.
    EXPECT_FLOAT_EQ(morning_lamp_->energy(), 0.75f);

    // A lamp added later keeps the brightness it came with as its own.
    engine::PointLight* late = lamp(lamps_, "Late", 4.0f);
    state_->current_hour = 20.0;
    tree_.frame(0.016);
    // The factor at 20 is 0.75, so 4.0 gives 3.0. The older lamp returns to 1.5 after having been
    // at 0, which works because its starting 2.0 was kept and not worked out from its current
    // energy.
    EXPECT_FLOAT_EQ(late->energy(), 3.0f);
    EXPECT_FLOAT_EQ(lamp_a_->energy(), 1.5f);
}

TEST_F(TintRoomTest, BackdropsCrossFadeByTheLampFactor) {
    DayNightTint* tint = place_tint();
    struct Case {
        double hour;
        bool day_shown;
        float day_alpha;
        bool night_shown;
        float night_alpha;
    };
    // The night picture's opacity is the lamp factor and the day picture's is one minus it. At 19
    // both are shown at half, and a picture that reaches 0 is hidden altogether.
    const Case cases[] = {
        {12.0, true, 1.0f, false, 0.0f},
        {19.0, true, 0.5f, true, 0.5f},
        {22.0, false, 0.0f, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        // Called directly with the hour, so no frame is needed and the hour in the game state
        // plays no part.
        tint->apply(c.hour);
        EXPECT_EQ(day_backdrop_->is_visible(), c.day_shown);
        EXPECT_EQ(night_backdrop_->is_visible(), c.night_shown);
        EXPECT_FLOAT_EQ(day_backdrop_->modulate().a, c.day_alpha);
        EXPECT_FLOAT_EQ(night_backdrop_->modulate().a, c.night_alpha);
    }
    EXPECT_FLOAT_EQ(night_backdrop_->modulate().g, 0.6f) << "only the opacity is the tint's";
}

TEST_F(TintRoomTest, MissingHoldersAndBackdropsAreSkipped) {
    // Three gaps at once: a holder that does not exist, a backdrop path that leads to a plain
    // node, and an empty group name. The frame must get past them all and still work out the
    // factor, which is 1.0 at 21.
    auto tint = std::make_unique<DayNightTint>();
    tint->lights_path = "../NoSuchHolder";
    tint->day_backdrop_path = "../Lamps";  // not a picture
    tint->lights_group.clear();
    auto* placed = static_cast<DayNightTint*>(room_->add_child(std::move(tint)));
    state_->current_hour = 21.0;
    tree_.frame(0.016);
    EXPECT_FLOAT_EQ(lamp_a_->energy(), 2.0f);
    EXPECT_FLOAT_EQ(grouped_lamp_->energy(), 0.8f);
    EXPECT_DOUBLE_EQ(placed->lamp_factor(), 1.0);
}

// A white wall filling the screen.
class Wall : public engine::CanvasItem {
  public:
    Wall() : engine::CanvasItem("Wall") {}
    void draw(engine::Canvas& canvas) override {
        canvas.draw_rect({0, 0, 64, 64}, Color(1, 1, 1, 1));
    }
};

TEST_F(TintRoomTest, TheRendererTintsTheRoomsPicture) {
    room_->make_child<Wall>();
    DayNightTint* tint = place_tint();
    engine::test::SoftCanvas soft(64, 64);
    engine::TreeRenderer renderer;
    struct Case {
        double hour;
        Color seen;
    };
    const Case cases[] = {
        {12.0, tint->curve.day_color},
        {23.0, tint->curve.night_color},
        {19.0, tint->curve.evening_color},
    };
    // The order inside the loop matters: the frame brings the tint up to the hour, the clear
    // removes the previous picture, and the flush comes before the pixel is read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        state_->current_hour = c.hour;
        tree_.frame(0.016);
        soft.canvas().clear(Color(0, 0, 0, 1));
        renderer.draw(tree_, soft.canvas());
        soft.canvas().flush();
        // Red sits in the top byte, then green, then blue; the lowest byte is not checked. Two
        // steps out of 255 are allowed for rounding on the way.
        const uint32_t p = soft.at(32, 32);
        EXPECT_NEAR(int(p >> 24), c.seen.r * 255, 2);
        EXPECT_NEAR(int((p >> 16) & 0xff), c.seen.g * 255, 2);
        EXPECT_NEAR(int((p >> 8) & 0xff), c.seen.b * 255, 2);
    }
}

// Works on nodes outside any tree, since setting a property by name needs just the node and the
// registry.
TEST(TintSceneType, RoomScenesSetTheTunableFields) {
    engine::TypeRegistry types;
    register_world_types(types);
    std::unique_ptr<engine::Node> node = types.create("DayNightTint");
    auto* tint = dynamic_cast<DayNightTint*>(node.get());
    ASSERT_NE(tint, nullptr);
    using engine::SetResult;
    EXPECT_EQ(types.set(*tint, "DayNightTint", "night_start", 18.5), SetResult::OK);
    EXPECT_EQ(
        types.set(*tint, "DayNightTint", "night_color", engine::Json::parse("[0.1, 0.2, 0.3]")),
        SetResult::OK);
    EXPECT_EQ(types.set(*tint, "DayNightTint", "lights_path", "../Lamps"), SetResult::OK);
    // Text for a number is refused, and the field keeps its old value: night_end must still be
    // 21.0 below.
    EXPECT_EQ(types.set(*tint, "DayNightTint", "night_end", "late"), SetResult::WRONG_TYPE);
    EXPECT_DOUBLE_EQ(tint->curve.night_start, 18.5);
    expect_colour(tint->curve.night_color, Color(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(tint->lights_path, "../Lamps");
    EXPECT_DOUBLE_EQ(tint->curve.night_end, 21.0);

    std::unique_ptr<engine::Node> overlay = types.create("WeatherOverlay");
    ASSERT_NE(dynamic_cast<WeatherOverlay*>(overlay.get()), nullptr);
    EXPECT_EQ(types.set(*overlay, "WeatherOverlay", "stormy_drops", 240), SetResult::OK);
    // A negative count has the right type but lies out of range, so it is reported as a bad value
    // and not as a wrong type.
    EXPECT_EQ(types.set(*overlay, "WeatherOverlay", "rainy_drops", -4), SetResult::BAD_VALUE);
    EXPECT_EQ(static_cast<WeatherOverlay*>(overlay.get())->rain.stormy_drops, 240);
}

}  // namespace
}  // namespace game::test
