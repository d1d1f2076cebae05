/*
 * Tests Content, which reads and lists files under one root folder by relative path. The fixture
 * builds a small tree in a temporary folder and puts one more file beside the root, so a path that
 * climbs out would find something real. The last test covers how the root itself is chosen.
 */
#include "engine/io/content.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(temp_.path() / "root" / "data" / "i18n");
        fs::create_directories(temp_.path() / "root" / "assets" / "sprites");
        std::ofstream(temp_.path() / "root" / "data" / "items.json") << "{\"a\": 1}";
        std::ofstream(temp_.path() / "root" / "data" / "quests.json") << "[]";
        std::ofstream(temp_.path() / "root" / "assets" / "sprites" / "cup.png", std::ios::binary)
            << std::string("\x89PNG\0\x01", 6);
        std::ofstream(temp_.path() / "secret.txt") << "outside the content";
    }

    // Must be declared before content_, whose initialiser uses its path. Both exist before SetUp
    // runs, so Content is built on a root that is not there yet.
    test::TempDir temp_;
    Content content_{temp_.path() / "root"};
};

TEST_F(ContentTest, ReadsFilesByRelativePath) {
    EXPECT_TRUE(content_.exists("data/items.json"));
    EXPECT_FALSE(content_.exists("data/missing.json"));
    EXPECT_FALSE(content_.exists("data"));
    EXPECT_TRUE(content_.dir_exists("data/i18n"));
    EXPECT_EQ(content_.read_text("data/items.json"), "{\"a\": 1}");
    EXPECT_EQ(content_.read_text("./data/quests.json"), "[]");
    EXPECT_FALSE(content_.read_text("data/missing.json").has_value());
    auto bytes = content_.read_bytes("assets/sprites/cup.png");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 6u);
    // The comparison holds only if the bytes are unsigned; as a signed char, 0x89 would be -119.
    EXPECT_EQ((*bytes)[0], 0x89);
    EXPECT_EQ(content_.full_path("data/items.json"), temp_.path() / "root" / "data" / "items.json");
}

TEST_F(ContentTest, ListsFilesAndFolders) {
    EXPECT_EQ(content_.list("data"), (std::vector<std::string>{"items.json", "quests.json"}));
    EXPECT_EQ(content_.list_dirs("data"), std::vector<std::string>{"i18n"});
    // The order is by name and not by creation, since SetUp makes data before assets.
    EXPECT_EQ(content_.list_dirs("."), (std::vector<std::string>{"assets", "data"}));
    EXPECT_TRUE(content_.list("nowhere").empty());
}

TEST_F(ContentTest, RefusesPathsThatLeaveTheRoot) {
    for (const char* rel : {"", "/etc/passwd", "../secret.txt", "data/../../secret.txt", "data/..",
                            "..", "data\\..\\..\\secret.txt", "C:/secret.txt"}) {
        // Refusal shows as an empty path. It covers data/.. too, although that leads only back to
        // the root.
        EXPECT_TRUE(content_.full_path(rel).empty()) << rel;
        EXPECT_FALSE(content_.exists(rel)) << rel;
        EXPECT_FALSE(content_.read_text(rel).has_value()) << rel;
        EXPECT_TRUE(content_.list(rel).empty()) << rel;
    }
    // The length of 20 keeps the zero byte and the four characters after it: 15 for
    // data/items.json, 1 and 4. A C string would end at the valid name.
    EXPECT_TRUE(content_.full_path(std::string("data/items.json\0../x", 20)).empty());
    EXPECT_FALSE(content_.full_path("data/..items.json").empty());
}

TEST(ContentRoot, OverrideThenEnvironment) {
    EXPECT_EQ(Content::find_root("/srv/content"), fs::path("/srv/content"));
    const char* saved = std::getenv("BW_CONTENT_DIR");
    // Copied because setenv may invalidate the pointer from getenv. The pointer is then only
    // compared with null, to tell an unset variable from an empty one when restoring.
    std::string previous = saved != nullptr ? saved : "";
    setenv("BW_CONTENT_DIR", "/from/env", 1);
    EXPECT_EQ(Content::find_root(""), fs::path("/from/env"));
    EXPECT_EQ(Content::find_root("/given"), fs::path("/given"));
    if (saved != nullptr) {
        setenv("BW_CONTENT_DIR", previous.c_str(), 1);
    } else {
        unsetenv("BW_CONTENT_DIR");
    }
}

}  // namespace
}  // namespace engine
