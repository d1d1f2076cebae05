// Bringing an older install's per-user folder forward.

#include "game/save/user_dir_migration.h"

#include "engine/io/file_io.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Makes missing parent folders and replaces an existing file. The stream is a temporary, so it is
// closed and flushed when the statement ends and the next read sees the whole text.
void put(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A file that can't be read gives a marker text instead of an error, so a failed comparison shows
// plainly that the file was absent.
std::string text_of(const fs::path& p) {
    return engine::read_file(p).value_or("<missing>");
}

// Keeps the current and the legacy folder side by side under one temporary root, so neither lies
// inside the other unless a test arranges it. The user folder is only a path at first; nothing
// creates it until a file is written there.
class UserDirMigrationTest : public ::testing::Test {
  protected:
    // Each call builds a new object, so a second migrate() stands for a second start of the game:
    // whatever it knows of the first must come from the disk.
    UserDirMigration migration() const {
        return UserDirMigration(user_, root_.path(), "Bramblewick");
    }
    fs::path legacy() const { return migration().legacy_dir(); }

    engine::test::TempDir root_;
    // Built from root_, so it has to be declared after it.
    fs::path user_ = root_.path() / "current" / "Bramblewick";
};

TEST_F(UserDirMigrationTest, LegacyFolderSitsUnderTheEnginesOwnFolders) {
    EXPECT_EQ(legacy(), root_.path() / "bwengine" / "app_data" / "Bramblewick");
    // Without a base folder or a game name there is no legacy folder, and the answer is an empty
    // path rather than a partial one.
    EXPECT_TRUE(UserDirMigration(user_, "", "Bramblewick").legacy_dir().empty());
    EXPECT_TRUE(UserDirMigration(user_, root_.path(), "").legacy_dir().empty());
}

TEST_F(UserDirMigrationTest, CopiesTheLegacyFolderWithoutOverwritingOrItsLogs) {
    put(legacy() / "save_2.json", "{\"day\": 5}");
    put(legacy() / "settings.cfg", "old settings");
    put(legacy() / "photos" / "photo_1.png", "png");
    put(legacy() / "logs" / "game.log", "log");
    put(legacy() / "photos" / "objectdb_snapshots" / "x", "x");
    put(user_ / "settings.txt", "mine");
    put(user_ / "photos" / "photo_1.png", "newer png");

    // Five legacy files, two copies: the photo already exists in the user folder, and the log and
    // the snapshot sit in folders that are left out, the latter even when nested. The settings.txt
    // already there is no story and doesn't stop the copy.
    EXPECT_EQ(migration().migrate(), 2);
    EXPECT_EQ(text_of(user_ / "save_2.json"), "{\"day\": 5}");
    EXPECT_EQ(text_of(user_ / "settings.cfg"), "old settings");
    EXPECT_EQ(text_of(user_ / "photos" / "photo_1.png"), "newer png");
    EXPECT_FALSE(fs::exists(user_ / "logs"));
    EXPECT_FALSE(fs::exists(user_ / "photos" / "objectdb_snapshots"));
    // The legacy folder is copied, not moved, so its files must still be there.
    EXPECT_EQ(text_of(legacy() / "save_2.json"), "{\"day\": 5}");
    // The current folder now holds a story, so a second start copies nothing.
    put(legacy() / "save_9.json", "{}");
    EXPECT_EQ(migration().migrate(), 0);
    EXPECT_FALSE(fs::exists(user_ / "save_9.json"));
}

// Each case: the names inside the legacy folder, and whether they make it a story.
TEST_F(UserDirMigrationTest, OnlyAFolderWithAStoryIsCopied) {
    // The whole file name has to match, so a further ending such as ".bak" rules it out, and only
    // the top level of the folder counts.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"settings.cfg", true},  {"save.json", true},        {"save_12.json", true},
        {"savegame.json", true}, {"save_1.json.bak", false}, {"settings.cfg.old", false},
        {"notes.json", false},   {"sub/save_1.json", false},
    };
    for (const auto& [name, story] : cases) {
        SCOPED_TRACE(name);
        // A new folder for each case, so that a story from an earlier case can't decide this one.
        engine::test::TempDir dir;
        put(dir.path() / name, "{}");
        EXPECT_EQ(UserDirMigration::holds_story(dir.path()), story);
    }
    put(legacy() / "notes.json", "{}");
    EXPECT_EQ(migration().migrate(), 0);
    // With no story to copy, not even the empty user folder is made.
    EXPECT_FALSE(fs::exists(user_));
}

TEST_F(UserDirMigrationTest, AFolderInsideTheOtherIsNeverCopiedIntoItself) {
    put(legacy() / "save_0.json", "{}");
    // The target lies inside the source here, so a recursive copy could meet its own output. In
    // the second case both paths are the same folder.
    UserDirMigration inside(legacy() / "newer", root_.path(), "Bramblewick");
    EXPECT_EQ(inside.migrate(), 0);
    UserDirMigration same(legacy(), root_.path(), "Bramblewick");
    EXPECT_EQ(same.migrate(), 0);
}

// A start killed midway leaves whole files and at most a torn temporary one; the next
// start finishes the copy, though the files already copied make a story of their own.
TEST_F(UserDirMigrationTest, ACopyCutShortIsFinishedAtTheNextStart) {
    put(legacy() / "save_0.json", "{\"day\": 2}");
    put(legacy() / "settings.cfg", "settings");
    for (int n = 1; n <= 4; ++n)
        put(legacy() / "photos" / ("photo_" + std::to_string(n) + ".png"), std::string(5000, 'p'));
    UserDirMigration killed = migration();
    int copies = 0;
    // The hook is asked before each copy and false ends the run. It agrees to three of the six
    // files and refuses the fourth. Which three they are depends on the order of the directory
    // walk, so the test checks only their number.
    killed.before_copy = [&copies](const fs::path&) { return ++copies <= 3; };
    EXPECT_EQ(killed.migrate(), 3);
    // The two markers tell a copy that was cut short from a finished one. Without them the save
    // files copied so far would look like the player's own story and block the rest.
    EXPECT_TRUE(fs::exists(user_ / UserDirMigration::COPYING_MARKER));
    EXPECT_FALSE(fs::exists(user_ / UserDirMigration::COPIED_MARKER));
    fs::create_directories(user_ / "photos");
    // Stands for the torn temporary file of the killed run. The next run has to clear it: left in
    // place, it would make a fifth entry in the photos folder and fail the check of contents
    // below.
    put(user_ / "photos" / ".photo_4.png.tmp.999999999.0", "pp");

    // Only the files still missing are copied and counted.
    EXPECT_EQ(migration().migrate(), 6 - 3);
    for (const char* name : {"save_0.json", "settings.cfg"})
        EXPECT_EQ(text_of(user_ / name), text_of(legacy() / name)) << name;
    std::vector<std::string> photos;
    for (const auto& entry : fs::directory_iterator(user_ / "photos")) {
        photos.push_back(entry.path().filename().string());
        EXPECT_EQ(text_of(entry.path()), std::string(5000, 'p')) << photos.back();
    }
    EXPECT_EQ(photos.size(), 4u);
    EXPECT_FALSE(fs::exists(user_ / UserDirMigration::COPYING_MARKER));
    EXPECT_TRUE(fs::exists(user_ / UserDirMigration::COPIED_MARKER));
}

// Once the copy is done it never runs again: the player's deletions stay, and the
// temporary files of a save killed in the legacy folder never came across.
TEST_F(UserDirMigrationTest, AStoryDeletedAfterTheCopyNeverComesBack) {
    put(legacy() / "save_3.json", "{\"day\": 7}");
    put(legacy() / ".save_3.json.tmp.999999999.0", "{\"da");
    put(legacy() / ".save_3.json.bak.tmp.999999999.1", "{}");
    // One copy, the save itself; the two temporary files are neither copied nor counted.
    EXPECT_EQ(migration().migrate(), 1);
    EXPECT_FALSE(fs::exists(user_ / ".save_3.json.tmp.999999999.0"));
    EXPECT_FALSE(fs::exists(user_ / ".save_3.json.bak.tmp.999999999.1"));
    fs::remove(user_ / "save_3.json");
    // Makes sure the user folder holds no story now, so that the 0 below can only come from the
    // record of the finished copy.
    ASSERT_FALSE(UserDirMigration::holds_story(user_));
    EXPECT_EQ(migration().migrate(), 0);
    EXPECT_FALSE(fs::exists(user_ / "save_3.json"));
}

TEST_F(UserDirMigrationTest, LinksInTheLegacyFolderAreNotFollowed) {
    put(legacy() / "save_0.json", "{}");
    put(root_.path() / "elsewhere" / "secret.txt", "secret");
    fs::create_directory_symlink(root_.path() / "elsewhere", legacy() / "linked");
    fs::create_symlink(root_.path() / "elsewhere" / "secret.txt", legacy() / "secret.txt");
    // Both kinds of link are skipped, to a folder and to a file, which leaves the one real save to
    // count.
    EXPECT_EQ(migration().migrate(), 1);
    EXPECT_FALSE(fs::exists(user_ / "linked"));
    EXPECT_FALSE(fs::exists(user_ / "secret.txt"));
}

}  // namespace
}  // namespace game::test
