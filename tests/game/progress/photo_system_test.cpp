#include "tests/game/boot/services_fixture.h"

#include "game/progress/photo_system.h"

#include <filesystem>
#include <fstream>

namespace game::test {
namespace {

namespace fs = std::filesystem;

class PhotoSystemTest : public ServicesTest {
  protected:
    PhotoSystem& photos() { return services().photo_system(); }

    fs::path write_file(const fs::path& path) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "png";
        return path;
    }

    void add_entry(const std::string& file) {
        state().photos.push_back({{"file", file}, {"day", 1}});
    }
};

TEST_F(PhotoSystemTest, DeletingRemovesTheRecordAndOnlyAFileInsideThePhotosFolder) {
    const fs::path inside = write_file(user_dir_.path() / "photos" / "photo_1.png");
    const fs::path outside = write_file(user_dir_.path() / "photo_2.png");
    add_entry("photos/../photo_2.png");
    add_entry("photos/photo_1.png");
    add_entry((user_dir_.path() / "photo_2.png").string());
    std::vector<int> deleted;
    photos().photo_deleted.connect([&deleted](int index) { deleted.push_back(index); });

    photos().delete_photo(1);
    EXPECT_FALSE(fs::exists(inside));
    photos().delete_photo(0);
    EXPECT_TRUE(fs::exists(outside)) << "a path from a save must not reach outside the album";
    photos().delete_photo(0);
    EXPECT_TRUE(fs::exists(outside));
    photos().delete_photo(0);
    photos().delete_photo(-1);

    EXPECT_EQ(deleted, (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(state().photos.empty());
}

TEST_F(PhotoSystemTest, TheAlbumIsFullAtItsLimitAndListsACopy) {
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
