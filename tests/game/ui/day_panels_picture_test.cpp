// Draws the morning menu board, the arrivals card and the day-summary card over the
// shipped content, in both canvases and both languages, and writes day_panels_*.png to
// the build folder for people to look at. The checks hold what a glance could miss: each
// card stays on the canvas, the board's tiles keep their four columns without touching
// and stand one height, and in Chinese every text is translated.

#include "engine/ui/grid_container.h"
#include "game/state/game_state.h"
#include "game/ui/arrivals_popup.h"
#include "game/ui/day_summary.h"
#include "game/ui/menu_board_rows.h"
#include "game/ui/morning_prep.h"
#include "tests/game/ui/panel_picture_rig.h"

#include <ostream>
#include <string>
#include <vector>

namespace game::test {
namespace {

// Picks which panel open_card builds for a shot.
enum class Card { BOARD, ARRIVALS, SUMMARY };

// One case of the table at the end: the picture to write, the canvas size in pixels, whether the
// text is Chinese, and the card to open.
struct PanelShot {
    const char* file;
    int w, h;
    bool zh;
    Card card;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PanelShot. Failures then name the picture instead of dumping the struct's bytes.
void PrintTo(const PanelShot& shot, std::ostream* os) {
    *os << shot.file;
}

// The fields are filled by position, with the note as the last text. The seeds leave it empty and
// get the wording of their type, while the gift brings a long sentence that has to fit on the
// card.
std::vector<ArrivalEntry> morning_arrivals() {
    return {{"wildberry_seeds", 3, "seed", "", "", 4},
            {"picnic_blanket",
             1,
             "gift",
             "",
             "A housewarming gift for the café — spread it out and it's another seat.",
             {}},
            {"honey", 2, "garden", "", "Waiting at the beehive — collect it there", {}}};
}

// Gives the summary one of each kind of line: a bond up, a bond down, storybook entries in the
// plural and a ripe plant. Wildberry is not ready, so four moments are expected. Eight orders is
// the lowest number that earns the longest title.
DaySummaryData busy_day() {
    DaySummaryData day;
    day.day = 4;
    day.next_day = 5;
    day.season = "spring";
    day.gold_earned = -40;
    day.orders_served = 8;
    day.relationships = {{"Mochi", 12}, {"Briar", -3}};
    day.storybook_added = 2;
    day.garden = {{"Chamomile", 0, true}, {"Wildberry", 2, false}};
    return day;
}

class DayPanelsPicture : public testing::TestWithParam<PanelShot> {
  protected:
    void SetUp() override {
        GameState& state = rig_.services->game_state();
        state.day = 2;
        state.season = "spring";
        // Emptied first, so the stock is exactly the five ingredients set below and the board
        // looks the same on each run.
        state.inventory = CountMap();
        for (const char* id : {"coffee_beans", "milk", "matcha_powder", "coco_powder", "honey"})
            state.inventory.set(id, 20);
        // The menu state has to be in place before open_card, because the board is opened on top
        // of it. The tea is on the active menu but not among the items already seen.
        state.active_menu = {"espresso", "cafe_latte", "chamomile_honey_tea"};
        state.seen_menu_items = {"hot_cocoa", "espresso", "cafe_latte", "matcha_latte",
                                 "iced_latte"};
    }

    // The card's plate, the box that must stay on the canvas.
    engine::Control* open_card() {
        // Only the board sets board_, and that pointer is what later switches on the tile checks.
        switch (GetParam().card) {
            case Card::BOARD: {
                auto& board = rig_.add_panel<MorningPrep>();
                board.open(morning_arrivals());
                board_ = &board;
                return board.get_node_as<engine::Control>("MorningPrepLayout/Center/Plate");
            }
            case Card::ARRIVALS: {
                auto& card = rig_.add_panel<ArrivalsPopup>();
                card.open(morning_arrivals(), "☀ Sunny — clear skies over the café tomorrow.");
                return card.get_node_as<engine::Control>("ArrivalsLayout/Center/Plate");
            }
            case Card::SUMMARY: {
                auto& card = rig_.add_panel<DaySummary>();
                card.open(busy_day());
                return card.get_node_as<engine::Control>("DaySummaryLayout/Center/Plate");
            }
        }
        // Not reached for the three named cards; a null here fails the caller's ASSERT_NE.
        return nullptr;
    }

    // Built when the fixture is constructed, so the canvas and language are settled before SetUp
    // reaches into its services. GoogleTest makes GetParam available by then.
    PanelPictureRig rig_{GetParam().w, GetParam().h, GetParam().zh};
    MorningPrep* board_ = nullptr;
};

TEST_P(DayPanelsPicture, TheCardFitsAndSpeaksTheLanguage) {
    const PanelShot& shot = GetParam();
    engine::Control* plate = open_card();
    ASSERT_NE(plate, nullptr);
    rig_.render(shot.file);
    // Measured after the render, so the numbers describe the same layout that went into the
    // picture.
    engine::Rect2 r = plate->global_rect();
    EXPECT_TRUE(rig_.on_canvas(r))
        << r.position.x << "," << r.position.y << " " << r.size.x << "×" << r.size.y;

    if (board_) {
        const auto& tiles = board_->grid()->children();
        // A wrong count stops the test before tiles are compared by index.
        ASSERT_EQ(tiles.size(), 8u);
        for (size_t i = 0; i < tiles.size(); ++i) {
            engine::Rect2 tile = static_cast<engine::Control*>(tiles[i].get())->global_rect();
            // Merging gives the smallest box around both, which equals the plate only if the tile
            // lies wholly inside it.
            EXPECT_EQ(r.merged(tile), r) << tiles[i]->name() << " leaves the plate";
            // The sold-out name wraps; its row stands no taller than the others.
            EXPECT_EQ(tile.size.y, static_cast<engine::Control*>(tiles[0].get())->size().y)
                << tiles[i]->name();
            // The first tile of a row has no left neighbour. With four columns, tiles 0 and 4 are
            // skipped, and tile 5 is compared with tile 4.
            if (i % MENU_GRID_COLUMNS == 0) continue;
            engine::Rect2 left = static_cast<engine::Control*>(tiles[i - 1].get())->global_rect();
            // Strictly greater, so tiles that merely touch fail as well as those that overlap.
            EXPECT_GT(tile.position.x, left.end().x) << tiles[i]->name();
            EXPECT_EQ(tile.position.y, left.position.y) << tiles[i]->name();
        }
    }
    if (shot.zh) {
        // Filled in by untranslated() with the number of texts it looked at. Without the check
        // that more than 8 were seen, a card showing no text at all would pass with two empty
        // lists.
        int shown = 0;
        EXPECT_EQ(rig_.untranslated(*plate, shown), std::vector<std::string>{});
        EXPECT_EQ(rig_.latin_texts(*plate), std::vector<std::string>{});
        EXPECT_GT(shown, 8);
    }
}

// Three cards, two languages and two canvas shapes make twelve shots. Each needs its own file
// name, or a later picture would overwrite an earlier one.
INSTANTIATE_TEST_SUITE_P(
    Shots, DayPanelsPicture,
    testing::Values(
        PanelShot{"day_panels_board_landscape.png", 1280, 720, false, Card::BOARD},
        PanelShot{"day_panels_board_portrait.png", 720, 1280, false, Card::BOARD},
        PanelShot{"day_panels_board_zh.png", 1280, 720, true, Card::BOARD},
        PanelShot{"day_panels_board_zh_portrait.png", 720, 1280, true, Card::BOARD},
        PanelShot{"day_panels_arrivals_landscape.png", 1280, 720, false, Card::ARRIVALS},
        PanelShot{"day_panels_arrivals_portrait.png", 720, 1280, false, Card::ARRIVALS},
        PanelShot{"day_panels_arrivals_zh.png", 1280, 720, true, Card::ARRIVALS},
        PanelShot{"day_panels_arrivals_zh_portrait.png", 720, 1280, true, Card::ARRIVALS},
        PanelShot{"day_panels_summary_landscape.png", 1280, 720, false, Card::SUMMARY},
        PanelShot{"day_panels_summary_portrait.png", 720, 1280, false, Card::SUMMARY},
        PanelShot{"day_panels_summary_zh.png", 1280, 720, true, Card::SUMMARY},
        PanelShot{"day_panels_summary_zh_portrait.png", 720, 1280, true, Card::SUMMARY}));

}  // namespace
}  // namespace game::test
