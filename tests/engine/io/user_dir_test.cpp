/*
 * Builds paths from a root folder plus one plain name, then creates, lists and removes real files
 * under temporary folders. A refused name gives an empty path from file or sub_dir and false from
 * remove_file. The same name rule therefore protects both the joining of paths and the deletion of
 * files.
 */
#include "engine/io/user_dir.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Backslashes and a drive prefix are refused on every platform, not just where they act as path
// syntax.
const char* const ESCAPING_NAMES[] = {
    "", ".", "..", "../settings.cfg", "a/b", "/etc/passwd", "..\\x", "a\\b", "C:evil", "photos/",
};

TEST(UserDir, JoinsPlainNamesAndRefusesEscapes) {
    UserDir dir("/home/player/.local/share/Bramblewick");
    EXPECT_EQ(dir.file("save_0.json"),
              fs::path("/home/player/.local/share/Bramblewick/save_0.json"));
    // Leading dots alone are no escape; the name as a whole has to be ".." to mean the parent.
    EXPECT_EQ(dir.file("..hidden"), fs::path("/home/player/.local/share/Bramblewick/..hidden"));
    for (const char* name : ESCAPING_NAMES) {
        EXPECT_TRUE(dir.file(name).empty()) << name;
        EXPECT_TRUE(dir.sub_dir(name).path().empty()) << name;
    }
    // The explicit length keeps the embedded NUL, which would otherwise end the string at "a".
    EXPECT_TRUE(dir.file(std::string("a\0b", 3)).empty());
    // With an empty root, joining would give a path relative to the working directory, so the
    // result is empty instead.
    EXPECT_TRUE(UserDir("").file("save_0.json").empty());
}

TEST(UserDir, EnsuresListsAndRemovesInsideOnly) {
    test::TempDir temp;
    UserDir dir(temp.path() / "user" / "Bramblewick");
    // Listing a folder that does not exist yet gives an empty list, not an error.
    EXPECT_TRUE(dir.list_files().empty());
    ASSERT_TRUE(dir.ensure_exists());
    ASSERT_TRUE(dir.ensure_exists());

    // The temporary stream closes at the end of the statement, so the file exists before the
    // listing below.
    std::ofstream(dir.file("save_1.json")) << "{}";
    std::ofstream(dir.file("settings.cfg")) << "";
    std::ofstream(temp.path() / "outside.txt") << "keep me";
    UserDir photos = dir.sub_dir("photos");
    ASSERT_TRUE(photos.ensure_exists());
    EXPECT_EQ(dir.list_files(), (std::vector<std::string>{"save_1.json", "settings.cfg"}));
    EXPECT_TRUE(dir.has_file("save_1.json"));
    EXPECT_FALSE(dir.has_file("photos"));

    // Two levels up from the root is exactly where outside.txt lies, so a plain join would reach a
    // real file.
    EXPECT_FALSE(dir.remove_file("../../outside.txt"));
    EXPECT_FALSE(dir.remove_file("photos"));
    EXPECT_FALSE(dir.remove_file("missing.json"));
    EXPECT_TRUE(fs::exists(temp.path() / "outside.txt"));
    EXPECT_TRUE(fs::is_directory(photos.path()));

    EXPECT_TRUE(dir.remove_file("save_1.json"));
    EXPECT_EQ(dir.list_files(), std::vector<std::string>{"settings.cfg"});
}

TEST(UserDir, RemovingALinkLeavesItsTarget) {
    test::TempDir temp;
    UserDir dir(temp.path() / "user");
    ASSERT_TRUE(dir.ensure_exists());
    std::ofstream(temp.path() / "precious.txt") << "keep me";
    fs::create_symlink(temp.path() / "precious.txt", dir.file("save_2.json"));
    EXPECT_TRUE(dir.remove_file("save_2.json"));
    EXPECT_TRUE(fs::exists(temp.path() / "precious.txt"));
}

TEST(UserDir, OverrideWinsOverThePlatformPlace) {
    EXPECT_EQ(UserDir::resolve("/tmp/elsewhere").path(), fs::path("/tmp/elsewhere"));
    fs::path platform = UserDir::platform_path();
    // The platform may offer no place at all, in which case there is nothing to compare.
    if (!platform.empty()) {
        EXPECT_NE(platform.string().find("Bramblewick"), std::string::npos) << platform;
        EXPECT_EQ(UserDir::resolve("").path(), platform);
    }
}

}  // namespace
}  // namespace engine
