/*
 * Takes, files, loads and deletes photos in a temporary user folder, and compares the album's
 * records in the game state with the files on disk. A photo that is taken leaves both a record and
 * a file; one that is refused or fails leaves neither. The scene is supplied by show, and the test
 * clock decides the file names. Other tests plant records without files, or files without records,
 * to see how loading and deleting treat paths that a save could hold.
 */
#include "tests/game/boot/services_fixture.h"

#include "engine/io/file_io.h"
#include "game/progress/photo_system.h"
#include "game/save/save_system.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace game::test {
namespace {

namespace fs = std::filesystem;

class PhotoSystemTest : public ServicesTest {
  protected:
    PhotoSystem& photos() { return services().photo_system(); }

    // The content is plain text, enough to test whether a file exists and also a case of a file
    // that does not load as a picture.
    fs::path write_file(const fs::path& path) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "png";
        return path;
    }

    // Appends at the end, whereas a photo that is taken goes in at index 0, so planted records
    // keep the order they were added in.
    void add_entry(const std::string& file) {
        state().photos.push_back({{"file", file}, {"day", 1}});
    }

    // A frame whose every pixel tells where it is, so a crop shows which part it holds.
    static engine::Image frame(int width, int height) {
        engine::Image image(width, height);
        // The bytes are x % 256, y % 256, a mix of both quotients, and full alpha. Pixel (300,
        // 520) gives 44, 8, 1 * 40 + 2 = 42 and 255. The factor 40 keeps the quotients apart while
        // y / 256 stays under 40.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.set_rgba8(x, y,
                                (uint32_t(x % 256) << 24) | (uint32_t(y % 256) << 16) |
                                    (uint32_t(x / 256 * 40 + y / 256) << 8) | 0xffu);
        return image;
    }

    void show(engine::Image shown, std::vector<std::string> guests = {}, std::string area = "") {
        // The frame callable reads this member, so a later show replaces the picture. Guests and
        // area are copied into their callables, and the guest list is the same whatever rectangle
        // is asked for.
        frame_ = std::move(shown);
        photos().set_scene({
            [this] { return frame_; },
            [guests](engine::Rect2) { return guests; },
            [area] { return area; },
        });
    }

    std::vector<std::string> photo_files() const {
        // Reads the folder, not the album, so a file that no record mentions is counted too.
        return engine::UserDir(user_dir_.path() / "photos").list_files();
    }

    engine::Image stored(const Record& entry) {
        std::optional<engine::Image> picture = photos().load_image(entry);
        // An ASSERT cannot be used in a function that returns a value. On failure the caller gets
        // an empty image, and its size checks fail in turn.
        EXPECT_TRUE(picture.has_value()) << entry.dump();
        return picture ? *picture : engine::Image();
    }

    engine::Image frame_;
};

TEST_F(PhotoSystemTest, ThePhotosFolderIsMadeAtStart) {
    EXPECT_TRUE(fs::is_directory(user_dir_.path() / "photos"));
}

TEST_F(PhotoSystemTest, ACropIsCutToTheFrameAndNoWiderThanTheLimit) {
    struct Case {
        engine::Rect2 rect;
        int width, height;
        engine::PixelRect source;  // the frame's part it shows, when unscaled
    };
    const engine::Image shown = frame(1400, 1000);
    show(shown);
    // The first crop is scaled from 1000 to the limit of 800, so 750 becomes 600. The third is
    // rounded to whole pixels. The fourth loses the 100 columns and 50 rows outside the frame, and
    // the fifth keeps the last 100 of each. For the flat ones the height is 3 * 800 / 1400 = 1.7,
    // stored as 2, and 0.57, stored as 1, never 0.
    for (const Case& c : {
             Case{{100, 50, 1000, 750}, 800, 600, {}},
             Case{{20, 30, 640, 480}, 640, 480, {20, 30, 640, 480}},
             Case{{19.5f, 30.4f, 640.4f, 479.6f}, 640, 480, {20, 30, 640, 480}},
             Case{{-100, -50, 400, 300}, 300, 250, {0, 0, 300, 250}},
             Case{{1300, 900, 400, 300}, 100, 100, {1300, 900, 100, 100}},
             Case{{0, 0, 1400, 3}, 800, 2, {}},
             Case{{0, 0, 1400, 1}, 800, 1, {}},
         }) {
        SCOPED_TRACE(testing::Message() << c.rect.position.x << "," << c.rect.position.y << " "
                                        << c.rect.size.x << "x" << c.rect.size.y);
        const Record entry = photos().take_photo(c.rect, {});
        ASSERT_FALSE(entry.empty());
        const engine::Image picture = stored(entry);
        EXPECT_EQ(picture.width(), c.width);
        EXPECT_EQ(picture.height(), c.height);
        if (!c.source.empty()) {
            EXPECT_TRUE(picture == shown.region(c.source));
        }
    }
    // The test never sets the clock between takes, yet seven photos make seven files: none took
    // another's name.
    EXPECT_EQ(photo_files().size(), 7u);
}

TEST_F(PhotoSystemTest, NothingIsStoredWithoutAFrameOrAPartOfIt) {
    const auto nothing_kept = [this] {
        EXPECT_TRUE(state().photos.empty());
        EXPECT_TRUE(photo_files().empty());
    };
    int taken = 0;
    photos().photo_taken.connect([&taken](const Record&) { ++taken; });
    EXPECT_TRUE(photos().take_photo({0, 0, 100, 100}, {}).empty()) << "no scene yet";
    show(engine::Image());
    EXPECT_TRUE(photos().take_photo({0, 0, 100, 100}, {}).empty()) << "no frame";
    show(frame(1280, 720));
    // The first starts one column past the last, 1279; the second ends at -50, before the frame
    // begins; the third has no width, and the fourth's 0.4 rounds to none.
    for (engine::Rect2 off : {engine::Rect2{1280, 0, 100, 100}, engine::Rect2{-200, -200, 150, 150},
                              engine::Rect2{10, 10, 0, 50}, engine::Rect2{10, 10, 0.4f, 50}}) {
        EXPECT_TRUE(photos().take_photo(off, {}).empty());
    }
    nothing_kept();
    EXPECT_EQ(taken, 0);
}

TEST_F(PhotoSystemTest, AFullAlbumTakesNoPhotoAndWritesNoFile) {
    show(frame(1280, 720));
    // Only the number of records matters, so none has a file; any file found afterwards would come
    // from the refused photo.
    for (std::size_t i = 0; i < MAX_PHOTOS; ++i)
        add_entry("photos/photo_" + std::to_string(i) + ".png");
    EXPECT_TRUE(photos().take_photo({0, 0, 100, 100}, {}).empty());
    EXPECT_EQ(state().photos.size(), MAX_PHOTOS);
    EXPECT_TRUE(photo_files().empty());
}

TEST_F(PhotoSystemTest, APhotoIsFiledNewestFirstWithTheMomentAndTheGuests) {
    show(frame(1280, 720), {"bramble", "hazel"}, "terrace");
    state().day = 12;
    state().season = "autumn";
    state().current_hour = 15.5;
    std::vector<Record> heard;
    photos().photo_taken.connect([&heard](const Record& entry) { heard.push_back(entry); });
    // The clock's microseconds become the number in the file name, which makes the names below
    // predictable.
    clock_.set_monotonic_us(4000);
    const Record first = photos().take_photo({0, 0, 64, 48}, {});
    clock_.set_monotonic_us(5000);
    const Record second = photos().take_photo({0, 0, 64, 48}, {"bramble", "hazel"});

    EXPECT_EQ(first["file"], "photos/photo_4000.png");
    EXPECT_EQ(second["file"], "photos/photo_5000.png");
    EXPECT_EQ(second["day"], 12);
    EXPECT_EQ(second["season"], "autumn");
    EXPECT_EQ(second["hour"], 15.5);
    EXPECT_EQ(second["area"], "terrace");
    EXPECT_EQ(second["characters"], Record::parse(R"(["bramble","hazel"])"));
    EXPECT_EQ(second["caption"], "");
    EXPECT_EQ(state().photos[0]["file"], "photos/photo_5000.png");
    EXPECT_EQ(state().photos[1]["file"], "photos/photo_4000.png");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], second);
}

// A monotonic clock may start low again in a new run and reach a number already used. Here 700 and
// 701 are taken, so the photo moves on to 702.
TEST_F(PhotoSystemTest, ANewPhotoNeverMeetsAFileOfAnEarlierRun) {
    show(frame(320, 240));
    const fs::path earlier = write_file(user_dir_.path() / "photos" / "photo_700.png");
    write_file(user_dir_.path() / "photos" / "photo_701.png");
    clock_.set_monotonic_us(700);
    const Record entry = photos().take_photo({0, 0, 32, 24}, {});
    EXPECT_EQ(entry["file"], "photos/photo_702.png");
    EXPECT_EQ(engine::read_file(earlier), "png") << "an older photo must not be written over";
}

TEST_F(PhotoSystemTest, AFailedWriteFilesNothing) {
    show(frame(320, 240));
    fs::remove_all(user_dir_.path() / "photos");
    // With a plain file of that name in the way, nothing can be written beneath it, whatever
    // rights the test runs with.
    write_file(user_dir_.path() / "photos");  // a file where the folder belongs
    EXPECT_TRUE(photos().take_photo({0, 0, 32, 24}, {}).empty());
    EXPECT_TRUE(state().photos.empty());
}

TEST_F(PhotoSystemTest, DeletingTheNewestRemovesItsFileAndTheRecord) {
    show(frame(320, 240));
    clock_.set_monotonic_us(1);
    const Record older = photos().take_photo({0, 0, 32, 24}, {});
    clock_.set_monotonic_us(2);
    photos().take_photo({0, 0, 32, 24}, {});
    // Names the photo that is deleted next. Deleting leaves this text as it is, although its file
    // goes.
    state().journal_photos["bramble"] = "photos/photo_2.png";

    photos().delete_photo(0);
    EXPECT_EQ(photo_files(), std::vector<std::string>{"photo_1.png"});
    ASSERT_EQ(state().photos.size(), 1u);
    EXPECT_EQ(state().photos[0]["file"], older["file"]);
    EXPECT_EQ(state().journal_photos["bramble"], "photos/photo_2.png") << "the journal finds none";
}

TEST_F(PhotoSystemTest, AFileAnotherAlbumStillListsIsKept) {
    const fs::path shared = write_file(user_dir_.path() / "photos" / "photo_9.png");
    const fs::path own = write_file(user_dir_.path() / "photos" / "photo_10.png");
    // The running story is slot 0, so the save in slot 3 counts as another album.
    services().save_system().current_slot = 0;
    // The same story imported into slot 3 lists the same file.
    write_file(user_dir_.path() / "save_3.json");
    std::ofstream(user_dir_.path() / "save_3.json")
        << R"({"day": 4, "photos": [{"file": "photos/photo_9.png"}]})";
    add_entry("photos/photo_9.png");
    add_entry("photos/photo_10.png");
    add_entry("photos/photo_10.png");

    // Each call deletes index 0 and the rest move up. The first record's file stays because slot 3
    // lists it, the second's because the third record does, and the last call finds no other user
    // and removes it.
    photos().delete_photo(0);
    EXPECT_TRUE(fs::exists(shared));
    photos().delete_photo(0);
    EXPECT_TRUE(fs::exists(own)) << "a second record of this album still lists it";
    photos().delete_photo(0);
    EXPECT_FALSE(fs::exists(own));
    EXPECT_TRUE(state().photos.empty());
}

TEST_F(PhotoSystemTest, OnlyAStoredPictureLoads) {
    write_file(user_dir_.path() / "photos" / "photo_5.png");  // not a picture
    write_file(user_dir_.path() / "secret.png");
    // A real picture in the same folder, so the refusals below cannot come from a loader that
    // refuses everything.
    ASSERT_TRUE(frame(4, 4).save_png((user_dir_.path() / "photos" / "photo_6.png").string()));
    for (const char* file :
         {"", "photos/photo_5.png", "photos/photo_7.png", "photos/../secret.png"}) {
        EXPECT_FALSE(photos().load_image(Record{{"file", file}}).has_value()) << file;
    }
    // A record without a file, or with a number in its place, gives no picture and does not throw.
    EXPECT_FALSE(photos().load_image(Record::object()).has_value());
    EXPECT_FALSE(photos().load_image(Record{{"file", 6}}).has_value());
    EXPECT_EQ(stored(Record{{"file", "photos/photo_6.png"}}).width(), 4);
}

TEST_F(PhotoSystemTest, DeletingRemovesTheRecordAndOnlyAFileInsideThePhotosFolder) {
    const fs::path inside = write_file(user_dir_.path() / "photos" / "photo_1.png");
    const fs::path outside = write_file(user_dir_.path() / "photo_2.png");
    add_entry("photos/../photo_2.png");
    add_entry("photos/photo_1.png");
    add_entry((user_dir_.path() / "photo_2.png").string());
    std::vector<int> deleted;
    photos().photo_deleted.connect([&deleted](int index) { deleted.push_back(index); });

    // Index 1 goes first, which leaves the two records that lead outside, one by a parent step and
    // one by an absolute path. Both mean the same file, and it must survive both deletions while
    // the records go.
    photos().delete_photo(1);
    EXPECT_FALSE(fs::exists(inside));
    photos().delete_photo(0);
    EXPECT_TRUE(fs::exists(outside)) << "a path from a save must not reach outside the album";
    photos().delete_photo(0);
    EXPECT_TRUE(fs::exists(outside));
    // The album is empty by now, so 0 is out of range like -1; neither call adds to the announced
    // indices.
    photos().delete_photo(0);
    photos().delete_photo(-1);

    EXPECT_EQ(deleted, (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(state().photos.empty());
}

TEST_F(PhotoSystemTest, TheAlbumIsFullAtItsLimitAndListsACopy) {
    // Stops one short of the limit. The made-up names have no files, so fullness goes by the
    // number of records alone.
    for (std::size_t i = 0; i + 1 < MAX_PHOTOS; ++i) add_entry("p" + std::to_string(i));
    EXPECT_FALSE(photos().is_album_full());
    add_entry("last");
    EXPECT_TRUE(photos().is_album_full());

    Record copy = photos().get_photos();
    copy.clear();
    EXPECT_EQ(state().photos.size(), MAX_PHOTOS);
}

}  // namespace
}  // namespace game::test
