// Draws the skill board over the shipped catalogue in landscape, portrait and Chinese
// and writes skill_tree_{landscape,portrait,zh}.png to the build folder for people to
// look at; the checks hold what a glance could miss: the board stays on the canvas,
// tiles do not overlap, and in Chinese no text still shows its English source.

#include "game/ui/skill_tree.h"

#include "engine/ui/box_container.h"
#include "game/progress/skill_system.h"
#include "game/state/game_state.h"
#include "tests/game/ui/panel_picture_rig.h"

#include <ostream>

namespace game::test {
namespace {

struct Shot {
    const char* file;
    int w, h;
    bool zh;
};

void PrintTo(const Shot& shot, std::ostream* os) {
    *os << shot.file;
}

class SkillTreePicture : public testing::TestWithParam<Shot> {
  protected:
    void SetUp() override {
        // Something of every kind: owned, learnable, too dear and locked.
        GameState& state = rig_.services->game_state();
        state.add_skill_xp("barista", 45);
        state.grant_upgrade("steady_hands");
        panel_ = &rig_.add_panel<SkillTree>();
        panel_->open();
    }

    PanelPictureRig rig_{GetParam().w, GetParam().h, GetParam().zh};
    SkillTree* panel_ = nullptr;
};

TEST_P(SkillTreePicture, TheBoardFitsAndSpeaksTheLanguage) {
    const Shot& shot = GetParam();
    ASSERT_TRUE(panel_->wired());
    rig_.render(shot.file);

    auto* plate = panel_->get_node_as<engine::Control>("SkillTreeLayout/Center/Plate");
    ASSERT_NE(plate, nullptr);
    engine::Rect2 r = plate->global_rect();
    EXPECT_TRUE(r.position.x >= 0 && r.position.y >= 0 && r.end().x <= shot.w &&
                r.end().y <= shot.h)
        << r.position.x << "," << r.position.y << " " << r.size.x << "×" << r.size.y;
    // Every tab inside the plate, one after the other.
    float tab_end = r.position.x;
    for (const auto& child : panel_->tabs()->children()) {
        engine::Rect2 tab = static_cast<engine::Control*>(child.get())->global_rect();
        EXPECT_GE(tab.position.x, tab_end);
        tab_end = tab.end().x;
    }
    EXPECT_LE(tab_end, r.end().x);

    ASSERT_GT(panel_->tiles()->children().size(), 1u);
    float tile_end = 0;
    for (const auto& child : panel_->tiles()->children()) {
        engine::Rect2 tile = static_cast<engine::Control*>(child.get())->global_rect();
        EXPECT_GE(tile.position.y, tile_end);
        EXPECT_LE(tile.end().x, r.end().x);
        tile_end = tile.end().y;
    }

    if (!shot.zh) return;
    int shown = 0;
    EXPECT_EQ(rig_.untranslated(*panel_, shown), std::vector<std::string>{});
    PanelPictureRig::each_control(panel_, [&](engine::Control& c) {
        const std::string text = c.automation_text();
        EXPECT_EQ(text.find("XP"), std::string::npos)
            << c.get_path() << " shows \"" << text << "\"";
    });
    EXPECT_GT(shown, 10);
}

INSTANTIATE_TEST_SUITE_P(Shots, SkillTreePicture,
                         testing::Values(Shot{"skill_tree_landscape.png", 1280, 720, false},
                                         Shot{"skill_tree_portrait.png", 720, 1280, false},
                                         Shot{"skill_tree_zh.png", 1280, 720, true}));

}  // namespace
}  // namespace game::test
