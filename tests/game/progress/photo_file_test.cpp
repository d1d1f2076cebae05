// Photo paths from a save never name a file outside the photos folder.

#include "game/progress/photo_file.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// One form passes: the photos folder, one slash, "photo_", digits and a lower-case ".png". The
// refused texts include parent steps, absolute paths, a subfolder, a missing or negative number
// and one of 21 digits. A refusal is an empty path.
TEST(PhotoFileTest, OnlyTheStoredFormNamesAFileInsideThePhotosFolder) {
    const engine::UserDir dir("/home/wren/.local/share/Bramblewick");
    EXPECT_EQ(resolve_photo_file(dir, "photos/photo_1735600000123.png"),
              std::filesystem::path(
                  "/home/wren/.local/share/Bramblewick/photos/photo_1735600000123.png"));
    for (const char* stored :
         {"", "photos/", "photo_1.png", "/etc/passwd", "photos/../save_0.json",
          "photos/../../photo_1.png", "photos/photo_.png", "photos/photo_1.png/../x",
          "photos/photo_-1.png", "photos/photo_1.PNG", "photos\\photo_1.png",
          "user://photos/photo_1.png", "/tmp/photos/photo_1.png", "photos//photo_1.png",
          "photos/sub/photo_1.png", "photos/photo_123456789012345678901.png"}) {
        SCOPED_TRACE(stored);
        EXPECT_TRUE(resolve_photo_file(dir, stored).empty());
    }
    // Without a user folder even a well-formed text gives no path, rather than one relative to the
    // working directory.
    EXPECT_TRUE(resolve_photo_file(engine::UserDir(""), "photos/photo_1.png").empty());
}

// The way back, from file name to stored text; a name with a path in it gives empty text.
TEST(PhotoFileTest, StoredTextIsRelativeToTheUserFolder) {
    EXPECT_EQ(photo_file_text("photo_42.png"), "photos/photo_42.png");
    EXPECT_EQ(photo_file_text("../photo_42.png"), "");
}

}  // namespace
}  // namespace game::test
