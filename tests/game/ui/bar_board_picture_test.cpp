// Shoots the bar board in its four phases (the mix, the shake or stir on the meter, the
// glass being prepared, the served drink) with the bar's pictures and with the drawn
// stand-ins that show when they are missing, on a wide and a tall screen, in English and
// Chinese; each screen makes a drink in another kind of glass. Writes
// bar_board_<phase>_<shot>.png to the build folder for people to look at; the checks hold
// what a glance could miss: the board fits, each phase changes the stage, the stand-ins
// differ from the pictures, an unchanged frame paints nothing again, and no English text
// is left on the Chinese screens.

#include "game/ui/bartender_panel.h"

#include "engine/ui/button.h"
#include "game/state/game_state.h"
#include "tests/game/ui/panel_picture_rig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

struct Shot {
    const char* name;
    int w, h;
    bool zh;
    bool art;
    const char* cocktail;
};

std::string phase_file(const char* phase, const Shot& shot) {
    return std::string("bar_board_") + phase + "_" + shot.name + ".png";
}

// The share of pixels of the stage that differ between two pictures.
double stage_change(const engine::Image& a, const engine::Image& b, engine::Rect2 stage) {
    int changed = 0, all = 0;
    for (int y = static_cast<int>(stage.position.y); y < static_cast<int>(stage.end().y); ++y)
        for (int x = static_cast<int>(stage.position.x); x < static_cast<int>(stage.end().x); ++x) {
            ++all;
            if (a.get_rgba8(x, y) != b.get_rgba8(x, y)) ++changed;
        }
    return all ? static_cast<double>(changed) / all : 0.0;
}

class BarBoardPicture : public testing::TestWithParam<Shot> {
  protected:
    BarBoardPicture() : rig_(GetParam().w, GetParam().h, GetParam().zh) {
        GameState& state = rig_.services->game_state();
        for (const char* id : {"gin", "vodka", "white_rum", "tonic_water", "soda_water",
                               "lime_juice", "simple_syrup", "cranberry_juice"})
            state.inventory.set(id, 3);
        panel_ = &rig_.add_panel<BartenderPanel>();
        if (!GetParam().art)
            panel_->set_pictures([](std::string_view) { return engine::TextureRegion{}; });
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) rig_.tree->frame(1.0 / 60.0);
    }

    PanelPictureRig rig_;
    BartenderPanel* panel_ = nullptr;
};

TEST_P(BarBoardPicture, EachPhaseShowsOnTheStageAndTheBoardFits) {
    const Shot& shot = GetParam();
    panel_->open({{"mochi", shot.cocktail, "Mochi"}});
    ASSERT_TRUE(panel_->is_shown());
    const CocktailDef& def = *panel_->session().cocktail();
    for (const std::string& id : def.ingredients) panel_->press_item(id);
    const engine::Image mix = rig_.render(phase_file("mix", shot));
    const engine::Rect2 stage = panel_->stage()->global_rect();
    EXPECT_TRUE(rig_.on_canvas(stage)) << stage.size.x << "×" << stage.size.y;
    EXPECT_GT(stage.size.y, 250.0f);
    for (const char* id : {"gin", "add_ice", "olive"})
        EXPECT_TRUE(rig_.on_canvas(panel_->shelf_button(id)->global_rect())) << id;

    panel_->main_released();
    ASSERT_EQ(panel_->session().phase(), BarPhase::TECHNIQUE);
    if (def.shaken()) {
        while (panel_->session().power() < 72) panel_->main_released();
    } else {
        panel_->main_down();
        frames(140);
    }
    const engine::Image technique = rig_.render(phase_file("technique", shot));
    EXPECT_GT(stage_change(mix, technique, stage), 0.005) << "the meter shows";
    // A frame that changes nothing on the stage paints none of its kept parts again.
    if (def.shaken()) {
        frames(30);
        const int paints = panel_->stage()->paints();
        rig_.draw();
        rig_.draw();
        EXPECT_EQ(panel_->stage()->paints(), paints);
    }
    if (def.shaken()) {
        panel_->session().pour_button().enabled ? (void)0 : ADD_FAILURE() << "pour shut";
        panel_->pour_button()->pressed.emit();
    } else {
        panel_->main_up();
        panel_->main_released();
    }
    ASSERT_EQ(panel_->session().phase(), BarPhase::GLASS);
    for (const std::string& step : def.prep) panel_->press_item(step);
    const engine::Image glass = rig_.render(phase_file("glass", shot));
    EXPECT_GT(stage_change(technique, glass, stage), 0.005) << "the glass is out";

    panel_->main_released();
    ASSERT_EQ(panel_->session().phase(), BarPhase::RESULT);
    const engine::Image result = rig_.render(phase_file("result", shot));
    EXPECT_GT(stage_change(glass, result, stage), 0.001) << "the drink is in the glass";

    if (!shot.zh) return;
    EXPECT_EQ(rig_.latin_texts(*panel_), std::vector<std::string>{});
}

// The stand-ins are drawn, not left out: the board with pictures and without differ.
TEST(BarBoardStandIns, DifferFromThePictures) {
    std::vector<engine::Image> shots;
    for (bool art : {true, false}) {
        PanelPictureRig rig(1280, 720, false);
        rig.services->game_state().inventory.set("gin", 2);
        auto& panel = rig.add_panel<BartenderPanel>();
        if (!art) panel.set_pictures([](std::string_view) { return engine::TextureRegion{}; });
        panel.open({{"", "starlit_martini", ""}});
        panel.press_item("gin");
        shots.push_back(rig.render(art ? "bar_board_art.png" : "bar_board_drawn.png"));
        EXPECT_FALSE(panel.shelf_button("gin")->get_node_as<engine::Control>("Icon") == nullptr);
    }
    EXPECT_GT(stage_change(shots[0], shots[1], {{0, 0}, {1280, 720}}), 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Shots, BarBoardPicture,
    testing::Values(Shot{"wide", 1280, 720, false, true, "tide_pool"},
                    Shot{"wide_drawn", 1280, 720, false, false, "tide_pool"},
                    Shot{"tall", 720, 1280, false, true, "cranberry_cosmo"},
                    Shot{"tall_drawn", 720, 1280, false, false, "cranberry_cosmo"},
                    Shot{"zh_wide", 1280, 720, true, true, "dusk_daiquiri"},
                    Shot{"zh_wide_drawn", 1280, 720, true, false, "dusk_daiquiri"},
                    Shot{"zh_tall", 720, 1280, true, true, "moonlit_gin_tonic"},
                    Shot{"zh_tall_drawn", 720, 1280, true, false, "moonlit_gin_tonic"}),
    [](const testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::test
