// The edit tray's tiles without drawing: what each shows and sends, the choices kept
// across refreshes and forgotten on opening, and when the strip is up.

#include "tests/game/boot/services_fixture.h"

#include "game/ui/edit_tray_tiles.h"

namespace game::test {
namespace {

// Tests hand their entries straight to the tiles, with no room and no drawn tray. The catalogue
// holds one item for each colour case: an armchair with three colours, a stool with one look and a
// wall skin with two.
class EditTrayTilesTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        use_catalogue(Record::parse(R"({
            "furniture": [
                {"id": "armchair", "icon": "a.png", "colour_options": true,
                 "sprites": ["a0s.png", "a1s.png", "a2s.png"],
                 "icons": ["a0.png", "a1.png", "a2.png"]},
                {"id": "stool", "icon": "stool.png"}
            ],
            "decorations": [
                {"id": "ivy_paper", "icon": "ivy.png", "effect": "wall_skin", "colour_options": true,
                 "sprites": ["i0s.png", "i1s.png"], "icons": ["i0.png", "i1.png"]}
            ]
        })"));
        tiles_ = std::make_unique<EditTrayTiles>(state());
    }
    std::unique_ptr<EditTrayTiles> tiles_;
    // gtest builds a new fixture object for each test, so a test may change an entry, as the
    // colour test does with placed_armchair_.variant, without touching the others.
    EditTrayEntry armchair_{"armchair", "Armchair", 2, "a.png", false, "", 0, false};
    EditTrayEntry stool_{"stool", "Stool", 1, "stool.png", false, "", 0, false};
    EditTrayEntry skin_{"ivy_paper", "Ivy", 1, "ivy.png", false, "", 0, false};
    EditTrayEntry placed_armchair_{"armchair", "Armchair", 3, "a.png", true, "armchair", 2, true};
};

TEST_F(EditTrayTilesTest, EachKindOfTileShowsItsOwnButtons) {
    struct Case {
        const char* what;
        EditTrayEntry entry;
        EditTileView view;
    };
    // "fixture:plant" is not a catalogue id, so the colours have to come from the item field,
    // "armchair": the tile shows a0.png and not its own p.png.
    const EditTrayEntry stored_fixture{"fixture:plant", "Plant",    1, "p.png",
                                       false,           "armchair", 0, false};
    const EditTrayEntry plain_placed{"stool", "Stool", 2, "stool.png", true, "stool", 0, false};
    // Owned entries tap with their bare id and placed ones gain the "placed:" prefix. An item with
    // colours takes its picture from "icons" by variant, so armchair shows a0.png rather than
    // a.png, and the placed copy with variant 2 shows a2.png.
    const Case cases[] = {
        {"owned, in colours", armchair_, {"armchair", "a0.png", false, false, true, true, false}},
        {"owned, one look", stool_, {"stool", "stool.png", false, false, true, false, false}},
        {"a skin: no mirror", skin_, {"ivy_paper", "i0.png", false, false, false, true, false}},
        {"placed, recolourable, shows the newest copy",
         placed_armchair_,
         {"placed:armchair", "a2.png", false, true, false, false, true}},
        {"placed, one look",
         plain_placed,
         {"placed:stool", "stool.png", false, true, false, false, false}},
        {"a stored fixture colours by its item",
         stored_fixture,
         {"fixture:plant", "a0.png", false, false, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Nothing was opened first, so the view falls back to colour 0 and no mirroring.
        const EditTileView v = tiles_->view(c.entry);
        EXPECT_EQ(v.tap_id, c.view.tap_id);
        EXPECT_EQ(v.picture, c.view.picture);
        EXPECT_EQ(v.placed, c.view.placed);
        EXPECT_EQ(v.mirror_button, c.view.mirror_button);
        EXPECT_EQ(v.colour_button, c.view.colour_button);
        EXPECT_EQ(v.recolour_button, c.view.recolour_button);
    }
}

TEST_F(EditTrayTilesTest, ColoursCycleAndTheChoicesTravelWithTheTap) {
    tiles_->open({armchair_, placed_armchair_}, {});
    // Three colours wrap as 1, 2, 0. The fourth call leaves the choice at 1, which the checks
    // below can tell apart from the default.
    EXPECT_EQ(tiles_->cycle_colour(armchair_), 1);
    EXPECT_EQ(tiles_->cycle_colour(armchair_), 2);
    EXPECT_EQ(tiles_->cycle_colour(armchair_), 0);
    EXPECT_EQ(tiles_->cycle_colour(armchair_), 1);
    EXPECT_TRUE(tiles_->toggle_flip(armchair_));
    EXPECT_EQ(tiles_->view(armchair_).picture, "a1.png");
    EXPECT_TRUE(tiles_->view(armchair_).mirrored);
    const EditTileTap tap = tiles_->tap(armchair_);
    EXPECT_EQ(tap.id, "armchair");
    EXPECT_TRUE(tap.flipped);
    EXPECT_EQ(tap.variant, 1);
    // The placed tile of the same item sends neither, and recolours from its newest copy.
    const EditTileTap placed = tiles_->tap(placed_armchair_);
    EXPECT_EQ(placed.id, "placed:armchair");
    EXPECT_FALSE(placed.flipped);
    EXPECT_EQ(placed.variant, 0);
    EXPECT_FALSE(tiles_->view(placed_armchair_).mirrored);
    // Recolouring steps on from the entry's variant, not from the owned tile's choice of 1:
    // variant 2 is the last of three and wraps to 0, while variant 1 gives 2.
    EXPECT_EQ(tiles_->next_recolour(placed_armchair_), 0);
    placed_armchair_.variant = 1;
    EXPECT_EQ(tiles_->next_recolour(placed_armchair_), 2);
    // A refresh keeps the choices; opening again forgets them.
    tiles_->refresh({armchair_});
    EXPECT_EQ(tiles_->tap(armchair_).variant, 1);
    tiles_->open({armchair_}, {});
    EXPECT_EQ(tiles_->tap(armchair_).variant, 0);
    EXPECT_FALSE(tiles_->tap(armchair_).flipped);
}

TEST_F(EditTrayTilesTest, ASkinTileStartsAtTheColourTheRoomShows) {
    // The second argument seeds the starting colour by item id. With two colours, one step from 1
    // wraps to 0.
    tiles_->open({skin_}, {{"ivy_paper", 1}});
    EXPECT_EQ(tiles_->tap(skin_).variant, 1);
    EXPECT_EQ(tiles_->view(skin_).picture, "i1.png");
    EXPECT_EQ(tiles_->cycle_colour(skin_), 0);
}

TEST_F(EditTrayTilesTest, TheStripHidesWhileCarryingAndStaysFoldedAfterwards) {
    tiles_->open({stool_}, {});
    EXPECT_TRUE(tiles_->strip_shown());
    EXPECT_FALSE(tiles_->show_button_shown());
    tiles_->set_carrying(true);
    EXPECT_FALSE(tiles_->strip_shown());
    // The show button is down during a carry as well, so neither it nor the strip is up until the
    // piece is let go.
    EXPECT_FALSE(tiles_->show_button_shown());
    tiles_->set_carrying(false);
    EXPECT_FALSE(tiles_->strip_shown());
    EXPECT_TRUE(tiles_->show_button_shown());
    // Unlike open(), a refresh leaves the fold as it was.
    tiles_->refresh({});
    EXPECT_TRUE(tiles_->collapsed());
    tiles_->set_collapsed(false);
    EXPECT_TRUE(tiles_->strip_shown());
    // Ending no carry folds nothing; opening unfolds.
    tiles_->set_carrying(false);
    // Folding happens on the change from carrying to not carrying, so a repeated false leaves the
    // strip up.
    EXPECT_TRUE(tiles_->strip_shown());
    tiles_->set_collapsed(true);
    tiles_->open({}, {});
    EXPECT_TRUE(tiles_->strip_shown());
}

}  // namespace
}  // namespace game::test
