// Draws the quest board and the sense dialog on their fixture stories in landscape,
// portrait and Chinese and writes quest_board_*.png and sense_panel_*.png to the build
// folder for people to look at; the checks hold what a glance could miss: the plate stays
// on the canvas, its rows do not overlap or run past it, and in Chinese no text still
// shows its English source.

#include "game/save/save_system.h"
#include "game/ui/quest_panel.h"
#include "game/ui/sense_panel.h"
#include "tests/game/ui/panel_picture_rig.h"

#include <fstream>
#include <ostream>

namespace game::test {
namespace {

struct Board {
    const char* story;
    const char* plate;
    // The column whose rows must stack without overlapping.
    const char* rows;
};

constexpr Board QUEST_BOARD = {"quest_board.json", "QuestLayout/Center/Plate",
                               "QuestLayout/Center/Plate/Column/Scroll/Cards"};
constexpr Board SENSE_DIALOG = {"sense_panel.json", "SenseLayout/Center/Plate",
                                "SenseLayout/Center/Plate/Column/Choices"};

struct Shot {
    const Board* board;
    const char* file;
    int w, h;
    bool zh;
};

void PrintTo(const Shot& shot, std::ostream* os) {
    *os << shot.file;
}

class FriendshipPanelPicture : public testing::TestWithParam<Shot> {
  protected:
    void SetUp() override {
        const Shot& shot = GetParam();
        std::ofstream(rig_.user_dir.path() / "save_0.json", std::ios::binary)
            << rig_.content()
                   .read_text(std::string("tests/fixtures/saves/") + shot.board->story)
                   .value_or("{}");
        Services& services = *rig_.services;
        services.save_system().current_slot = 0;
        ASSERT_TRUE(services.save_system().load_save());
        if (shot.board == &QUEST_BOARD) {
            auto& board = rig_.add_panel<QuestPanel>();
            board.open();
            panel_ = &board;
        } else {
            auto& dialog = rig_.add_panel<SensePanel>();
            dialog.open_for("maple");
            dialog.press_sense();
            panel_ = &dialog;
        }
    }

    PanelPictureRig rig_{GetParam().w, GetParam().h, GetParam().zh};
    engine::Control* panel_ = nullptr;
};

TEST_P(FriendshipPanelPicture, ThePanelFitsAndSpeaksTheLanguage) {
    const Shot& shot = GetParam();
    rig_.render(shot.file);

    auto* plate = panel_->get_node_as<engine::Control>(shot.board->plate);
    ASSERT_NE(plate, nullptr);
    const engine::Rect2 r = plate->global_rect();
    EXPECT_TRUE(r.position.x >= 0 && r.position.y >= 0 && r.end().x <= shot.w &&
                r.end().y <= shot.h)
        << r.position.x << "," << r.position.y << " " << r.size.x << "×" << r.size.y;
    auto* rows = panel_->get_node_as<engine::Control>(shot.board->rows);
    ASSERT_NE(rows, nullptr);
    ASSERT_GE(rows->children().size(), 3u);
    float row_end = 0;
    for (const auto& child : rows->children()) {
        const engine::Rect2 row = static_cast<engine::Control*>(child.get())->global_rect();
        EXPECT_GE(row.position.y, row_end) << child->name();
        EXPECT_LE(row.end().x, r.end().x) << child->name();
        row_end = row.end().y;
    }

    if (!shot.zh) return;
    int shown = 0;
    EXPECT_EQ(rig_.untranslated(*panel_, shown), std::vector<std::string>{});
    EXPECT_GT(shown, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Shots, FriendshipPanelPicture,
    testing::Values(Shot{&QUEST_BOARD, "quest_board_landscape.png", 1280, 720, false},
                    Shot{&QUEST_BOARD, "quest_board_portrait.png", 720, 1280, false},
                    Shot{&QUEST_BOARD, "quest_board_zh.png", 1280, 720, true},
                    Shot{&QUEST_BOARD, "quest_board_zh_portrait.png", 720, 1280, true},
                    Shot{&SENSE_DIALOG, "sense_panel_landscape.png", 1280, 720, false},
                    Shot{&SENSE_DIALOG, "sense_panel_portrait.png", 720, 1280, false},
                    Shot{&SENSE_DIALOG, "sense_panel_zh.png", 1280, 720, true},
                    Shot{&SENSE_DIALOG, "sense_panel_zh_portrait.png", 720, 1280, true}));

}  // namespace
}  // namespace game::test
