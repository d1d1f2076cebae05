// Draws every station's stage in each of its moments, with the station art (left) and
// with the drawn appliance and kitchen that stand in when a picture is missing (right),
// at the sizes of the board's stage slot on a wide and a tall screen, in English and
// Chinese. Writes cook_stage_<station>_<shot>.png to the build folder for people to look
// at; the checks hold what a glance could miss: each moment draws something of its own,
// the appliance stands inside the stage, the burnt dish is the charred picture, and a
// hidden appliance leaves only the kitchen behind.

#include "game/ui/cook_stage.h"

#include "engine/core/canvas_layer.h"
#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/render/tree_renderer.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/ui/gui.h"
#include "engine/ui/theme.h"
#include "engine/ui/translation.h"
#include "engine/ui/ui_types.h"
#include "game/boot/service_root.h"
#include "game/boot/world_types.h"
#include "game/cafe/stations.h"
#include "game/state/locale.h"
#include "game/ui/order_panel.h"
#include "tests/engine/visual/offscreen_canvas.h"
#include "tests/game/ui/stage_slot_shots.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::test {
namespace {

using engine::Vec2;
using engine::test::env_path;

using Shot = StageShot;
constexpr float GAP = STAGE_GAP;
constexpr double FRAME = 1.0 / 60.0;
constexpr const char* INGREDIENTS[] = {"assets/sprites/ingredients/banana.png",
                                       "assets/sprites/ingredients/almonds.png",
                                       "assets/sprites/ingredients/almond_milk.png"};
constexpr const char* DISH = "assets/sprites/food/fluffy_pancakes.png";
constexpr const char* ICE = "assets/sprites/food/ice.png";
constexpr engine::Color BREW = engine::Color::rgba8(0xb0, 0x45, 0x5c);

// One moment of the stage: what the board has done and how long ago.
struct Moment {
    const char* name;
    std::function<void(CookStage&, engine::TextureCache&)> act;
    double seconds;
};

std::vector<engine::TextureRegion> ingredients(engine::TextureCache& textures) {
    std::vector<engine::TextureRegion> out;
    for (const char* path : INGREDIENTS) out.push_back(textures.get(path));
    return out;
}

const std::vector<Moment>& moments() {
    static const std::vector<Moment> list = {
        {"idle", [](CookStage&, engine::TextureCache&) {}, 0.0},
        {"adding", [](CookStage& s, engine::TextureCache& t) { s.add_ingredients(ingredients(t)); },
         0.55},
        {"timing",
         [](CookStage& s, engine::TextureCache& t) {
             s.add_ingredients(ingredients(t));
             for (int i = 0; i < 120; ++i) s.process(FRAME);
             s.begin_timing();
         },
         0.2},
        {"cooking",
         [](CookStage& s, engine::TextureCache& t) {
             s.add_ingredients(ingredients(t));
             for (int i = 0; i < 120; ++i) s.process(FRAME);
             s.cook(s.station_word(), "PERFECT!");
         },
         0.5},
        {"result", [](CookStage& s, engine::TextureCache&) { s.cook(s.station_word(), "OOPS..."); },
         1.95},
        {"ice",
         [](CookStage& s, engine::TextureCache& t) {
             s.cook(s.station_word(), "TA-DAA!");
             for (int i = 0; i < 150; ++i) s.process(FRAME);
             s.drop_ice(t.get(ICE));
         },
         0.3},
        {"done", [](CookStage& s, engine::TextureCache& t) { s.serve_dish(t.get(DISH)); }, 0.9},
        {"burnt",
         [](CookStage& s, engine::TextureCache&) {
             // As the board asks for it, from the Gui's pictures.
             StationStageView& board_view = s;
             s.serve_dish(board_view.burnt_dish(DISH));
         },
         1.2},
    };
    return list;
}

class CookStagePicture : public testing::TestWithParam<Shot> {
  protected:
    void SetUp() override {
        const Shot& shot = GetParam();
        tree_ = std::make_unique<engine::SceneTree>();
        gui_ = tree_->root()->make_child<engine::Gui>();
        gui_->set_theme(engine::Theme::load(content_));
        gui_->set_measurer(&screen_.text().measurer());
        gui_->set_text_engine(&screen_.text());
        gui_->set_textures(&screen_.textures());
        gui_->set_canvas_size(sheet_size());
        gui_->set_translation(&translation_);
        services_ = tree_->root()->make_child<ServiceRoot>(
            ServiceContext{clock_, rng_, &content_, engine::UserDir(user_dir_.path())});
        services_->locale().attach(translation_);
        services_->locale().set_language(shot.zh ? "zh" : "en", false);
        layer_ = tree_->root()->make_child<engine::CanvasLayer>("Stages");
        engine::register_scene_types(types_);
        engine::register_ui_types(types_);
        register_world_types(types_);
    }
    void TearDown() override {
        gui_->set_translation(nullptr);
        tree_.reset();
    }

    Vec2 sheet_size() const {
        const Vec2 p = GetParam().panel;
        return {2 * p.x + 3 * GAP, static_cast<float>(moments().size()) * (p.y + GAP) + GAP};
    }

    // A stage at its cell, shown at one moment.
    CookStage* stage_at(int column, int row, const std::string& station, bool art) {
        const Vec2 p = GetParam().panel;
        auto* stage =
            layer_->make_child<CookStage>(station + std::to_string(column) + std::to_string(row));
        stage->set_position({GAP + static_cast<float>(column) * (p.x + GAP),
                             GAP + static_cast<float>(row) * (p.y + GAP)});
        stage->set_size(p);
        // The layout scenes hold either way; only the pictures go missing.
        auto read = [this](std::string_view path) -> std::optional<engine::StoredScene> {
            if (!content_.exists(path)) return std::nullopt;
            return loader_.stored(path);
        };
        stage->set_art_source(
            station_art_source(art ? &screen_.textures() : nullptr, read, &types_));
        const Moment& m = moments()[static_cast<size_t>(row)];
        stage->configure(station, BREW, true);
        m.act(*stage, screen_.textures());
        for (double t = 0.0; t + 1e-9 < m.seconds; t += FRAME) stage->process(FRAME);
        return stage;
    }

    engine::Image render() {
        tree_->frame(0.0);
        screen_.canvas().clear(engine::Color(0.2f, 0.16f, 0.18f, 1));
        renderer_.draw(*tree_, screen_.canvas());
        screen_.canvas().flush();
        return screen_.canvas().read_pixels();
    }

    void clear_stages() {
        while (!layer_->children().empty()) layer_->remove_child(layer_->children().back().get());
    }

    engine::test::OffscreenCanvas screen_{static_cast<int>(sheet_size().x),
                                          static_cast<int>(sheet_size().y)};
    const engine::Content& content_ = screen_.content();
    engine::test::TempDir user_dir_;
    engine::TestClock clock_;
    engine::Rng rng_{20261231};
    engine::Translation translation_;
    engine::TypeRegistry types_;
    engine::SceneLoader loader_{types_, content_};
    std::unique_ptr<engine::SceneTree> tree_;
    engine::Gui* gui_ = nullptr;
    Services* services_ = nullptr;
    engine::CanvasLayer* layer_ = nullptr;
    engine::TreeRenderer renderer_;
};

// The pixels of a cell, to compare moments.
engine::Image cell(const engine::Image& sheet, Vec2 panel, int column, int row) {
    return sheet.region({static_cast<int>(GAP + static_cast<float>(column) * (panel.x + GAP)),
                         static_cast<int>(GAP + static_cast<float>(row) * (panel.y + GAP)),
                         static_cast<int>(panel.x), static_cast<int>(panel.y)});
}

TEST_P(CookStagePicture, EveryStationInEveryMoment) {
    const Shot& shot = GetParam();
    for (const StationFacts& station : STATIONS) {
        clear_stages();
        std::vector<CookStage*> stages;
        for (int row = 0; row < static_cast<int>(moments().size()); ++row)
            for (int column = 0; column < 2; ++column)
                stages.push_back(stage_at(column, row, std::string(station.id), column == 0));
        const engine::Image sheet = render();
        const std::filesystem::path out =
            env_path("BW_BUILD_DIR") /
            ("cook_stage_" + std::string(station.id) + "_" + shot.name + ".png");
        ASSERT_TRUE(sheet.save_png(out.string())) << out;

        for (CookStage* stage : stages) {
            const engine::Rect2 box = stage->box_rect();
            EXPECT_GE(box.position.y, stage->stage_rect().position.y) << stage->name();
            EXPECT_GE(box.position.x, 0.0f) << stage->name();
            EXPECT_LE(box.end().x, shot.panel.x) << stage->name();
            EXPECT_LE(box.end().y, shot.panel.y) << stage->name();
        }
        // The burnt dish the board asks the stage for is the charred 20-pixel picture.
        const engine::Vec2 burnt = stages.back()->timeline().dish().size();
        EXPECT_EQ(std::max(burnt.x, burnt.y), 20.0f) << station.id;
        // Each moment looks different from the one before it, in both columns.
        for (int row = 1; row < static_cast<int>(moments().size()); ++row)
            for (int column = 0; column < 2; ++column)
                EXPECT_FALSE(cell(sheet, shot.panel, column, row) ==
                             cell(sheet, shot.panel, column, row - 1))
                    << station.id << " " << moments()[static_cast<size_t>(row)].name << " "
                    << column;
    }
}

TEST_P(CookStagePicture, AHiddenApplianceLeavesTheKitchen) {
    const Vec2 panel = GetParam().panel;
    for (bool art : {true, false}) {
        clear_stages();
        stage_at(0, 0, "toaster", art);
        stage_at(1, 0, "toaster", art)->set_appliance_hidden(true);
        const engine::Image toaster = render();
        EXPECT_FALSE(cell(toaster, panel, 0, 0) == cell(toaster, panel, 1, 0)) << art;
        // With its appliance hidden, the oven's stage is the toaster's.
        clear_stages();
        stage_at(1, 0, "oven", art)->set_appliance_hidden(true);
        EXPECT_TRUE(cell(render(), panel, 1, 0) == cell(toaster, panel, 1, 0)) << art;
    }
}

INSTANTIATE_TEST_SUITE_P(Shots, CookStagePicture, testing::ValuesIn(STAGE_SHOTS));

}  // namespace
}  // namespace game::test
