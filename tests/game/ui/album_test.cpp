// The album over the story's photos: its lines in both languages, the cards and their
// taps, thumbnails read once, the detail view and deleting; and the thumbnail's crop.

#include "tests/game/ui/panel_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/flow_container.h"
#include "engine/ui/label.h"
#include "game/progress/photo_system.h"
#include "game/state/game_state.h"
#include "game/ui/album.h"
#include "game/ui/album_card.h"
#include "game/ui/photo_lines.h"
#include "game/ui/photo_thumbs.h"

#include <filesystem>

namespace game::test {
namespace {

// Gives each test an album whose photo system can shoot without a real room behind it, plus
// lookups for the nodes the tests read and tap.
class AlbumTest : public PanelTest {
  protected:
    AlbumTest() {
        // A flat 1280×720 picture serves as the scene. It is large enough for the 400×300 cut that
        // shoot() takes from (100, 100).
        services_->photo_system().set_scene(
            {[] {
                 return engine::Image(1280, 720, {0.8f, 0.6f, 0.4f});
             },
             {},
             {}});
    }

    Record shoot(std::vector<std::string> guests = {}) {
        // The clock moves on before each photo, so two shots in one test never carry the same
        // time.
        clock_.advance_ms(1);
        return services_->photo_system().take_photo({100, 100, 400, 300}, guests);
    }

    engine::Label* label(Album& album, const std::string& path) {
        return album.get_node_as<engine::Label>("AlbumLayout/" + path);
    }
    // Cards are named by position, and position 0 is the newest photo: after a shot without guests
    // and then one with Pip, card 0 is Pip's.
    AlbumCard* card(Album& album, int index) {
        return album.grid()->get_node_as<AlbumCard>("Photo" + std::to_string(index));
    }
};

TEST_F(AlbumTest, LinesNameTheMomentTheRoomAndTheGuests) {
    const PhotoLines lines(*services_);
    EXPECT_EQ(lines.taken({}), "📸 Photo saved to your album");
    EXPECT_EQ(lines.taken({"pip", "bram"}), "📸 Caught Pip, Bram!");
    // An id that matches no character is shown as it stands instead of being dropped from the
    // line.
    EXPECT_EQ(lines.taken({"nobody_here"}), "📸 Caught nobody_here!");
    struct Case {
        const char* entry;
        const char* caption;
        const char* in_frame;
    };
    // An empty area leaves out the room part together with its dot, and an entry without a day
    // reads as day 1. With no characters, listed or missing, the second line is empty.
    for (const Case& c : {
             Case{
                 R"({"day": 3, "season": "autumn", "area": "reading_nook", "characters": ["pip"]})",
                 "Day 3 · Autumn · in Reading nook", "in frame: Pip"},
             Case{R"({"day": 12, "season": "winter", "area": "", "characters": []})",
                  "Day 12 · Winter", ""},
             Case{R"({"season": "spring"})", "Day 1 · Spring", ""},
         }) {
        const Record entry = Record::parse(c.entry);
        EXPECT_EQ(lines.caption(entry), c.caption) << c.entry;
        EXPECT_EQ(lines.in_frame(entry), c.in_frame) << c.entry;
    }
    // The same PhotoLines object answers in Chinese from here on, so its words must be looked up
    // at each call and not kept from construction.
    services_->locale().set_language("zh", false);
    EXPECT_EQ(lines.taken({"pip", "bram"}), "📸 拍到了皮普, 布拉姆！");
    EXPECT_EQ(
        lines.caption(Record::parse(R"({"day": 3, "season": "autumn", "area": "main_room"})")),
        "第3天 · 秋 · 在大厅");
    EXPECT_EQ(
        lines.caption(Record::parse(R"({"day": 4, "season": "summer", "area": "reading_nook"})")),
        "第4天 · 夏 · 在阅读角");
    EXPECT_EQ(lines.count(2), "2张照片");
}

TEST_F(AlbumTest, CardsOpenOnATapAndThumbnailsAreReadOnce) {
    shoot();
    shoot({"pip"});
    Album& album = add_panel<Album>();
    album.open();
    frame();
    EXPECT_EQ(label(album, "Center/Plate/Column/HeadPlate/Head/Count")->text(), "2 photos");
    EXPECT_FALSE(label(album, "Center/Plate/Column/Empty")->is_visible());
    ASSERT_NE(card(album, 1), nullptr);
    EXPECT_EQ(album.thumbs().files_read(), 2);
    EXPECT_TRUE(state().interaction_active);

    // A drag that starts on a card scrolls; only a tap opens it.
    drag(card(album, 0), card(album, 0)->global_rect().center() + engine::Vec2{0, 120});
    // -1 means that no photo is open in the detail view; show_detail(-1) further down closes it
    // the same way.
    EXPECT_EQ(album.detail_index(), -1);
    click(card(album, 0));
    EXPECT_EQ(album.detail_index(), 0);
    EXPECT_EQ(label(album, "Detail/Center/Card/Column/InFrame")->text(), "in frame: Pip");
    album.show_detail(-1);

    album.close();
    EXPECT_FALSE(state().interaction_active);
    album.open();
    // Taken after the album has reopened, so the third card can only come from the open grid
    // noticing the new photo.
    shoot();  // the grid follows new photos while it shows
    frame();
    EXPECT_EQ(album.grid()->children().size(), 3u);
    // Two files were read before closing, and the new photo adds one, which makes 3. Losing the
    // thumbnails on close would give 2 + 3 = 5.
    EXPECT_EQ(album.thumbs().files_read(), 3) << "each file is read once while the album lives";
    services_->locale().set_language("zh", false);
    // No frame runs between the language switch and this check, so the label must change at once.
    // The next check holds that new words cause no file to be read again.
    EXPECT_EQ(label(album, "Center/Plate/Column/HeadPlate/Head/Count")->text(), "3张照片");
    EXPECT_EQ(album.thumbs().files_read(), 3);
}

TEST_F(AlbumTest, AMissingFileShowsUnavailableAndDeletingTheLastEmptiesTheAlbum) {
    const Record entry = shoot({"bram"});
    // Only the file goes; the record stays in the state. It has to go before the album opens,
    // because a thumbnail already read would still show.
    std::filesystem::remove(user_dir_.path() / record_text(entry, "file"));
    Album& album = add_panel<Album>();
    album.open();
    frame();
    ASSERT_NE(card(album, 0), nullptr);
    EXPECT_EQ(card(album, 0)->get_node_as<engine::Label>("Column/Unavailable")->text(),
              "🖼 photo unavailable");
    album.show_detail(0);
    frame();
    EXPECT_FALSE(
        album.get_node_as<engine::Control>("AlbumLayout/Detail/Center/Card/Column/Picture")
            ->is_visible());
    // Delete must work on the record even though its file is already gone, then leave the detail
    // view and bring back the empty notice.
    click(
        album.get_node_as<engine::Button>("AlbumLayout/Detail/Center/Card/Column/Buttons/Delete"));
    EXPECT_EQ(album.detail_index(), -1);
    EXPECT_TRUE(state().photos.empty());
    EXPECT_EQ(label(album, "Center/Plate/Column/HeadPlate/Head/Count")->text(), "0 photos");
    EXPECT_TRUE(label(album, "Center/Plate/Column/Empty")->is_visible());
    EXPECT_TRUE(album.grid()->children().empty());
}

TEST(PhotoThumbsTest, APictureIsCutToFillTheBoxFromItsMiddle) {
    engine::Image wide(400, 100, {0, 0, 1});
    wide.fill_rect({150, 0, 100, 100}, {1, 0, 0});  // the middle, red
    const engine::Image thumb = PhotoThumbs::cover(wide, 210, 158);
    ASSERT_EQ(thumb.width(), 210);
    ASSERT_EQ(thumb.height(), 158);
    // 100 rows fill 158, so the middle 133 of the 400 columns show, the red 100 of them
    // across 158 of the thumbnail's 210.
    int red = 0;
    for (int x = 0; x < thumb.width(); ++x) red += thumb.get_pixel(x, 79).r > 0.5f ? 1 : 0;
    // The scale is 158 / 100 = 1.58, so 210 / 1.58 ≈ 133 columns show, from about 133 to 266. Red
    // starts near x = (150 - 133.5) × 1.58 ≈ 26 and ends near 184; the tolerance of 3 allows for
    // blended edges.
    EXPECT_NEAR(red, 158, 3);
    // x = 2 lies well left of the red, which begins near 26, so it must still be blue.
    EXPECT_GT(thumb.get_pixel(2, 79).b, 0.9f);
    EXPECT_TRUE(PhotoThumbs::cover(engine::Image(), 210, 158).empty());
}

}  // namespace
}  // namespace game::test
