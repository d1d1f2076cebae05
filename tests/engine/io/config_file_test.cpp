/*
 * Exercises ConfigFile as a typed store of sections and keys that can be parsed from text, changed
 * through setters and written out again. Parsing reports how many lines it had to skip and keeps
 * the rest, while getters fall back to the caller's default when a value is absent or of another
 * type. The setters refuse what could not be read back, which is what lets the round-trip test
 * demand zero skipped lines. The save and load tests pass values between separate objects through
 * a file in a temporary folder.
 */
#include "engine/io/config_file.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/io/file_io.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

// The zero expected from parse() is the count of skipped lines, so comments, blank lines, uneven
// spacing and a comment after a value must all be accepted without counting as errors.
TEST(ConfigFile, ReadsTheSettingsLayout) {
    ConfigFile config;
    EXPECT_EQ(config.parse("; written by the game\n"
                           "[general]\n"
                           "language = \"zh\"\n"
                           "\n"
                           "[audio]\n"
                           "master = 0.5\n"
                           "music=1\n"
                           "  effects\t=  0.25   ; quieter\n"
                           "# display follows\n"
                           "[display]\n"
                           "resolution = 1\n"
                           "portrait = true\n"),
              0u);
    EXPECT_EQ(config.get_string("general", "language", "en"), "zh");
    EXPECT_DOUBLE_EQ(config.get_float("audio", "master", 0.8), 0.5);
    // The text holds the integer 1, and get_float widens it. The opposite direction is refused: a
    // real is not read as an integer, as the next test shows with 5.0.
    EXPECT_DOUBLE_EQ(config.get_float("audio", "music", 0.8), 1.0);
    EXPECT_DOUBLE_EQ(config.get_float("audio", "effects", 0.8), 0.25);
    EXPECT_EQ(config.get_int("display", "resolution", 0), 1);
    EXPECT_TRUE(config.get_bool("display", "portrait", false));
    EXPECT_EQ(config.sections(), (std::vector<std::string>{"general", "audio", "display"}));
    EXPECT_EQ(config.keys("audio"), (std::vector<std::string>{"master", "music", "effects"}));
}

// The defaults are chosen to differ from what a conversion would give. Text "5" read as an integer
// must give -1 and not 5, and zero read as a bool must give the default true and not false.
TEST(ConfigFile, MissingOrWrongTypedValuesReadAsTheDefault) {
    ConfigFile config;
    config.parse("[s]\ntext = \"5\"\nint = 5\nreal = 5.0\nflag = true\nzero = 0\n");
    EXPECT_EQ(config.get_int("s", "text", -1), -1);
    EXPECT_EQ(config.get_int("s", "real", -1), -1);
    EXPECT_EQ(config.get_int("s", "flag", -1), -1);
    EXPECT_EQ(config.get_string("s", "int", "d"), "d");
    EXPECT_DOUBLE_EQ(config.get_float("s", "text", 0.8), 0.8);
    EXPECT_DOUBLE_EQ(config.get_float("s", "flag", 0.8), 0.8);
    EXPECT_FALSE(config.get_bool("s", "int", false));
    EXPECT_TRUE(config.get_bool("s", "zero", true));
    EXPECT_EQ(config.get_string("s", "absent", "d"), "d");
    EXPECT_EQ(config.get_string("absent", "text", "d"), "d");
    EXPECT_TRUE(config.has_section_key("s", "int"));
    EXPECT_FALSE(config.has_section_key("s", "absent"));
    EXPECT_FALSE(config.has_section_key("absent", "int"));
}

TEST(ConfigFile, MalformedLinesAreSkippedAndTheRestRead) {
    ConfigFile config;
    std::size_t skipped = config.parse(
        "orphan = 1\n"  // before any section
        "[audio]\n"
        "master = 0.5\n"
        "no equals sign\n"
        "bad key = 1\n"
        "bare = word\n"
        "open = \"unterminated\n"
        "escape = \"\\q\"\n"
        "junk = \"x\" y\n"
        "two = 1 2\n"
        "huge = 99999999999999999999\n"
        "nan = nan\n"
        "inf = 1e999\n"
        "empty =\n"
        "dot = .\n"
        "[broken\n"
        "lost = 1\n"  // under a malformed header: dropped
        "[display] extra\n"
        "also_lost = 1\n"
        "[display]\n"
        "resolution = 1\n");
    // Of the 21 lines only four are good: the two valid headers, master and resolution. The other
    // 17 count as skipped, including the two keys that stand under malformed headers.
    EXPECT_EQ(skipped, 17u);
    EXPECT_DOUBLE_EQ(config.get_float("audio", "master", 0.8), 0.5);
    // A malformed header also closes the section before it. If [audio] stayed open after [broken,
    // the key lost would turn up in this list.
    EXPECT_EQ(config.keys("audio"), std::vector<std::string>{"master"});
    EXPECT_EQ(config.get_int("display", "resolution", 0), 1);
    EXPECT_EQ(config.keys("display"), std::vector<std::string>{"resolution"});
    EXPECT_FALSE(config.has_section("broken"));
}

TEST(ConfigFile, OddStringsAndNumbersSurviveARoundTrip) {
    const std::string odd[] = {
        "",
        "say \"hi\"",
        "back\\slash\\",
        "a = b = c",
        "[not a section]",
        "; not a comment",
        "# nor this",
        "line one\nline two\r\n",
        "tab\there",
        "\x01\x1F\x7F",
        "中文 · café ☕",
        "  padded  ",
        "\\n is not a newline",
    };
    // Strings go in through the setters and not as hand-written text, so the writer has to do the
    // escaping: the quotes, line breaks and control bytes above must each stay within one quoted
    // value.
    ConfigFile config;
    for (std::size_t i = 0; i < std::size(odd); ++i) {
        ASSERT_TRUE(config.set_string("strings", "s" + std::to_string(i), odd[i]));
    }
    const double reals[] = {0.8, 0.1, -2.5, 1e20, 1e-7, 3.0, -0.0, 123456789.125};
    for (std::size_t i = 0; i < std::size(reals); ++i) {
        ASSERT_TRUE(config.set_float("reals", "r" + std::to_string(i), reals[i]));
    }
    config.set_int("ints", "min", std::numeric_limits<std::int64_t>::min());
    config.set_int("ints", "max", std::numeric_limits<std::int64_t>::max());
    config.set_bool("ints", "flag", false);

    ConfigFile reread;
    ASSERT_EQ(reread.parse(config.to_text()), 0u) << config.to_text();
    for (std::size_t i = 0; i < std::size(odd); ++i) {
        EXPECT_EQ(reread.get_string("strings", "s" + std::to_string(i), "?"), odd[i]);
    }
    for (std::size_t i = 0; i < std::size(reals); ++i) {
        auto value = reread.get_value("reals", "r" + std::to_string(i));
        // The type must survive as well as the number. If 3.0 were written as 3 it would come back
        // as an integer, and std::get<double> below would throw, so the check stops the test
        // first.
        ASSERT_TRUE(value && std::holds_alternative<double>(*value)) << i;
        // Compared exactly, without a tolerance, so the writer must put out enough digits to
        // restore the same double for values such as 0.1.
        EXPECT_EQ(std::get<double>(*value), reals[i]);
    }
    EXPECT_EQ(reread.get_int("ints", "min", 0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(reread.get_int("ints", "max", 0), std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(reread.get_bool("ints", "flag", true));
    // Writing the reread values again must give the same text, which also proves that the order of
    // sections and keys is kept.
    EXPECT_EQ(reread.to_text(), config.to_text());
}

TEST(ConfigFile, WritesReadableText) {
    ConfigFile config;
    config.set_string("general", "language", "zh");
    config.set_float("audio", "master", 0.8);
    config.set_int("display", "resolution", 1);
    // Set after the display section exists, yet it must join master under [audio]. Sections keep
    // the order in which they were first set, and 1.0 keeps its decimal point so that it reads
    // back as a real.
    config.set_float("audio", "music", 1.0);
    EXPECT_EQ(config.to_text(),
              "[general]\nlanguage = \"zh\"\n\n"
              "[audio]\nmaster = 0.8\nmusic = 1.0\n\n"
              "[display]\nresolution = 1\n");
}

TEST(ConfigFile, RefusesNamesAndValuesItCouldNotWriteBack) {
    ConfigFile config;
    EXPECT_FALSE(config.set_int("", "k", 1));
    EXPECT_FALSE(config.set_int("s", "", 1));
    // Written out as it is, this key would give the line "a = b = 1", which reads back as key a.
    // The name with a line break further down would likewise start a new section header.
    EXPECT_FALSE(config.set_int("s", "a = b", 1));
    EXPECT_FALSE(config.set_int("s]", "k", 1));
    EXPECT_FALSE(config.set_int("s", "k\n[x]", 1));
    EXPECT_FALSE(config.set_float("s", "k", std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(config.set_float("s", "k", std::numeric_limits<double>::quiet_NaN()));
    // A refused set leaves nothing behind, not even an empty section s from the calls where only
    // the key or the value was bad.
    EXPECT_TRUE(config.sections().empty());
}

TEST(ConfigFile, SettingOneKeyKeepsTheOthersAcrossSaveAndLoad) {
    test::TempDir dir;
    auto path = dir.path() / "settings.cfg";
    {
        ConfigFile config;
        // A missing file makes load() return false but leaves the object usable: getters answer
        // with defaults, and a later save() creates the file.
        EXPECT_FALSE(config.load(path));
        EXPECT_EQ(config.get_string("general", "language", "en"), "en");
        config.set_string("general", "language", "zh");
        ASSERT_TRUE(config.save(path));
    }
    {
        ConfigFile config;
        ASSERT_TRUE(config.load(path));
        // Only this key is set here, so the language checked at the end can only have come from
        // the load just above. Saving without loading first would drop it.
        config.set_float("audio", "music", 0.3);
        ASSERT_TRUE(config.save(path));
    }
    ConfigFile config;
    ASSERT_TRUE(config.load(path));
    EXPECT_EQ(config.get_string("general", "language", "en"), "zh");
    EXPECT_DOUBLE_EQ(config.get_float("audio", "music", 0.8), 0.3);
    // The second save replaced an existing file, so a backup would be there by now if save() kept
    // one.
    EXPECT_FALSE(std::filesystem::exists(backup_path(path)));
}

TEST(ConfigFile, LaterDuplicatesWinAndRepeatedSectionsMerge) {
    ConfigFile config;
    // The text starts with a UTF-8 byte order mark, which must be dropped for [a] to be seen as a
    // header. The second k replaces the value 1 with 2 but keeps its first place, so the keys read
    // k, j.
    config.parse("\xEF\xBB\xBF[a]\nk = 1\n[b]\nx = true\n[a]\nk = 2\nj = 3\n");
    EXPECT_EQ(config.get_int("a", "k", 0), 2);
    EXPECT_EQ(config.keys("a"), (std::vector<std::string>{"k", "j"}));
    EXPECT_EQ(config.sections(), (std::vector<std::string>{"a", "b"}));
}

TEST(ConfigFile, LoadReplacesEarlierContents) {
    test::TempDir dir;
    ConfigFile config;
    config.set_int("old", "k", 1);
    // Even a failed load clears what was set before, so old values cannot mix with the defaults
    // that follow.
    EXPECT_FALSE(config.load(dir.path() / "missing.cfg"));
    EXPECT_FALSE(config.has_section("old"));
}

}  // namespace
}  // namespace engine
