/*
 * Drives the storybook's memory page with real mouse input and compares three views of a keepsake:
 * the sticker on screen, the page's held state and the spot in the state's scrapbook. A left click
 * picks a sticker up, and a second left press puts it down and stores its place as fractions of
 * the page. A right click removes the stored spot, which sends the sticker back to a default slot.
 * The last tests cover the photo frame and the picker it opens.
 */
#include "game/ui/memory_page.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/state/game_state.h"
#include "game/ui/journal/journal_photo_picker.h"
#include "game/ui/journal/journal_tap.h"
#include "game/ui/keepsake_sticker.h"
#include "game/ui/storybook.h"
#include "game/ui/storybook_rules.h"
#include "tests/game/ui/story_panel_fixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace game::test {
namespace {

// Mochi's page in the storybook: her acorn charm has a saved spot; a spot for a keepsake
// the player no longer holds waits in the scrapbook. Bram's compass has no spot.
class MemoryPageTest : public StoryPanelTest<Storybook> {
  protected:
    void SetUp() override {
        open_story("storybook.json");
        panel().set_size({1280, 720});
        frame();
    }
    // Frames are run after opening because the tests work with global rectangles, which mean
    // something only once the page has been laid out.
    void open(const char* guest) {
        panel().open(guest);
        for (int i = 0; i < 10; ++i) frame();
    }
    MemoryPage& page() const { return *panel().memory_page(); }
    KeepsakeSticker* sticker(const std::string& id) const { return page().sticker(id); }
    // A point of the page given as fractions of its size.
    engine::Vec2 at(engine::Vec2 spot) const {
        // Scales each axis by the page's size. On a page at (100, 50) of 400 by 600, the spot
        // (0.3, 0.55) is the point (220, 380). spot_of does the reverse.
        const engine::Rect2 r = page().global_rect();
        return r.position + r.size * spot;
    }
    // The sticker's centre as fractions of the page.
    engine::Vec2 spot_of(const std::string& id) const {
        const engine::Rect2 r = page().global_rect();
        const engine::Vec2 d = sticker(id)->global_rect().center() - r.position;
        return {d.x / r.size.x, d.y / r.size.y};
    }
    // The pointer leads into the scrapbook itself, so it must be fetched again after any action
    // that may change the list. Null means that the keepsake has no stored spot.
    const nlohmann::json* saved(const std::string& id) {
        for (const nlohmann::json& spot : state().scrapbook)
            if (spot.value("item_id", "") == id) return &spot;
        return nullptr;
    }
    void press_sticker(const std::string& id, int button) {
        // The centre is read once, before the press, because a left press hides the sticker. The
        // release at the same point makes it a click, and with the left button the sticker is
        // still held afterwards.
        const engine::Vec2 c = sticker(id)->global_rect().center();
        press(c, button);
        release(c, button);
        frame();
    }
    void expect_near(engine::Vec2 got, engine::Vec2 want, const std::string& what) {
        // The tolerance is half a percent of the page's size, which leaves room for positions
        // rounded to pixels.
        EXPECT_NEAR(got.x, want.x, 0.005f) << what;
        EXPECT_NEAR(got.y, want.y, 0.005f) << what;
    }
    std::string hint() const { return shown("StorybookLayout/Stage/MemoryPage/Hint"); }
};

TEST_F(MemoryPageTest, StickersSitAtTheirSpotsOrDefaultSlotsAndALostKeepsakeLosesItsSpot) {
    open("mochi");
    EXPECT_EQ(page().keepsakes(), std::vector<std::string>{"mochi_acorn_charm"});
    expect_near(spot_of("mochi_acorn_charm"), {0.3f, 0.55f}, "saved spot");
    EXPECT_EQ(sticker("mochi_acorn_charm")->tilt(), storybook::sticker_tilt("mochi_acorn_charm"));
    // Merely opening the page removes the spot of a keepsake that is no longer held.
    EXPECT_EQ(saved("soren_star_chart"), nullptr);
    EXPECT_EQ(hint(), "Drag gifts anywhere · right-click to reset one");

    open("bram");
    expect_near(spot_of("bram_brass_compass"), storybook::default_slot(0), "default slot");
    // A spot saved without its y reads it as 0.75.
    state().scrapbook.push_back({{"item_id", "bram_brass_compass"}, {"x", 0.3}});
    // The spot was pushed straight into the state, so the page has to be told to read it again.
    page().refresh();
    expect_near(spot_of("bram_brass_compass"), {0.3f, 0.75f}, "half a spot");
    open("pip");
    EXPECT_TRUE(page().keepsakes().empty());
    EXPECT_EQ(hint(), "Their gifts to you will collect on this page as your friendship grows.");
}

TEST_F(MemoryPageTest, ADropIsClampedIntoThePageAndOutOfThePhotoCorner) {
    open("mochi");
    struct Case {
        engine::Vec2 drop, lands;
    };
    // The first two drops fall in the photo's corner and leave it by the shorter way: (0.9, 0.1)
    // moves 0.16 left instead of 0.28 down, and (0.9, 0.35) moves 0.03 down instead of 0.16 left.
    // The third is held at the page's limits of 0.94 and 0.93, and the last needs no change.
    for (const Case& c : {Case{{0.9f, 0.1f}, {0.74f, 0.1f}}, Case{{0.9f, 0.35f}, {0.9f, 0.38f}},
                          Case{{0.99f, 0.99f}, {0.94f, 0.93f}}, Case{{0.4f, 0.6f}, {0.4f, 0.6f}}}) {
        // Each round picks the sticker up from where the previous round left it, so the cases also
        // test moving an already placed sticker.
        press_sticker("mochi_acorn_charm", engine::MOUSE_LEFT);
        ASSERT_EQ(page().held(), "mochi_acorn_charm");
        ASSERT_NE(page().ghost(), nullptr);
        // This second press ends the hold at the new place; the sticker is not dragged with the
        // button down.
        press(at(c.drop));
        release(at(c.drop));
        frame();
        EXPECT_EQ(page().held(), "");
        const nlohmann::json* spot = saved("mochi_acorn_charm");
        ASSERT_NE(spot, nullptr);
        // The stored spot and the visible one are checked separately, so a drop clamped in only
        // one of them would fail.
        expect_near({spot->value("x", 0.0f), spot->value("y", 0.0f)}, c.lands, "saved");
        expect_near(spot_of("mochi_acorn_charm"), c.lands, "shown");
    }
    // Four drops leave one entry, because a new spot replaces the old one for the same keepsake.
    EXPECT_EQ(state().scrapbook.size(), 1u);
}

TEST_F(MemoryPageTest, ClosingTheBookSavesWhereTheStickerWasLeft) {
    open("mochi");
    press_sticker("mochi_acorn_charm", engine::MOUSE_LEFT);
    press(at({0.2f, 0.8f}));
    release(at({0.2f, 0.8f}));
    click(panel().close_button());
    std::ifstream file(user_dir_.path() / "save_0.json");
    // With exceptions turned off, a missing or broken file gives a discarded value, and the check
    // below then fails cleanly instead of throwing. This local also hides the fixture's saved().
    const nlohmann::json saved = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(saved.contains("scrapbook"));
    ASSERT_EQ(saved["scrapbook"].size(), 1u);
    EXPECT_EQ(saved["scrapbook"][0].value("item_id", ""), "mochi_acorn_charm");
    EXPECT_NEAR(saved["scrapbook"][0].value("x", 0.0f), 0.2f, 0.005f);
    EXPECT_NEAR(saved["scrapbook"][0].value("y", 0.0f), 0.8f, 0.005f);
}

TEST_F(MemoryPageTest, OnlyARightClickResetsASticker) {
    open("mochi");
    // The wheel and the middle button leave the sticker and its spot alone.
    const engine::Vec2 c = sticker("mochi_acorn_charm")->global_rect().center();
    send(engine::InputEvent::wheel_event({0, 1}, c));
    press_sticker("mochi_acorn_charm", engine::MOUSE_MIDDLE);
    frame();
    EXPECT_EQ(page().held(), "");
    ASSERT_NE(saved("mochi_acorn_charm"), nullptr);
    expect_near(spot_of("mochi_acorn_charm"), {0.3f, 0.55f}, "kept");

    press_sticker("mochi_acorn_charm", engine::MOUSE_RIGHT);
    EXPECT_EQ(page().held(), "");
    EXPECT_EQ(saved("mochi_acorn_charm"), nullptr);
    // Mochi's charm is the only keepsake on her page, so it takes slot 0.
    expect_near(spot_of("mochi_acorn_charm"), storybook::default_slot(0), "reset");
}

TEST_F(MemoryPageTest, AHoldEndsOnlyByTheLeftOrRightButtonAndARefreshKeepsTheSpot) {
    open("mochi");
    press_sticker("mochi_acorn_charm", engine::MOUSE_LEFT);
    // The sticker is in the hand: the wheel does not end the hold.
    send(engine::InputEvent::wheel_event({0, -1}, at({0.5f, 0.5f})));
    EXPECT_EQ(page().held(), "mochi_acorn_charm");
    // The sticker is hidden during the hold but still exists, so it can still be looked up by its
    // id.
    EXPECT_EQ(sticker("mochi_acorn_charm")->is_visible(), false);

    // A refresh in the middle of the hold drops it where it was saved.
    page().refresh();
    EXPECT_EQ(page().held(), "");
    ASSERT_NE(saved("mochi_acorn_charm"), nullptr);
    expect_near(spot_of("mochi_acorn_charm"), {0.3f, 0.55f}, "after refresh");

    // A right press while holding lets go without a spot.
    press_sticker("mochi_acorn_charm", engine::MOUSE_LEFT);
    // The press lands in the middle of the page, away from the hidden sticker, so the right button
    // ends a hold wherever the pointer is.
    press(at({0.5f, 0.5f}), engine::MOUSE_RIGHT);
    release(at({0.5f, 0.5f}), engine::MOUSE_RIGHT);
    frame();
    EXPECT_EQ(page().held(), "");
    EXPECT_EQ(saved("mochi_acorn_charm"), nullptr);
    expect_near(spot_of("mochi_acorn_charm"), storybook::default_slot(0), "dropped");
}

TEST_F(MemoryPageTest, TheFrameOpensThePickerWhoseClearButtonEmptiesIt) {
    open("mochi");
    click(page().frame_tap());
    JournalPhotoPicker& picker = *panel().photo_picker();
    ASSERT_TRUE(picker.is_visible());
    EXPECT_TRUE(picker.empty_button()->is_visible());
    click(picker.empty_button());
    EXPECT_FALSE(picker.is_visible());
    // Clearing leaves no entry for the guest at all, not an entry with a blank path.
    EXPECT_EQ(state().journal_photos.count("mochi"), 0u);

    // A frame whose photo left the album shows the hint; the stored path stays.
    state().journal_photos["mochi"] = "photos/gone.png";
    page().refresh();
    EXPECT_TRUE(part("StorybookLayout/Stage/MemoryPage/Frame/PhotoHint")->is_visible());
    EXPECT_FALSE(part("StorybookLayout/Stage/MemoryPage/Frame/Photo")->is_visible());
    EXPECT_EQ(shown("StorybookLayout/Stage/MemoryPage/Frame/Date"), "");
    EXPECT_EQ(state().journal_photos["mochi"], "photos/gone.png");
}

TEST_F(MemoryPageTest, ThePickerDoesNothingWithoutAnOpenGuest) {
    page().show_character("");
    // The signal is emitted by hand, without a click on the frame, so the handler itself has to
    // notice that no guest is shown.
    page().photo_requested.emit();
    EXPECT_FALSE(panel().photo_picker()->is_visible());
}

}  // namespace
}  // namespace game::test
