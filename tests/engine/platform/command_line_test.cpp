/*
 * Checks the parsing of arguments into options, or into an error that makes ok() false. One test
 * sets many options together, one reads the defaults, and one feeds argument lists that must be
 * refused.
 */
#include <gtest/gtest.h>

#include "engine/platform/command_line.h"

namespace engine {
namespace {

TEST(CommandLine, ReadsEveryOption) {
    // Values may follow as the next argument or after an equals sign, as --seed=42 does.
    auto r =
        parse_command_line({"--headless", "--frames", "5", "--screenshot", "out.png", "--seed=42",
                            "--user-dir", "/tmp/u", "--content-dir", "/c", "--screen", "1280x800",
                            "--script", "s.txt", "--check-content", "--portrait"});
    ASSERT_TRUE(r.ok()) << r.error;
    const CommandLine& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 5);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.user_dir, "/tmp/u");
    EXPECT_EQ(o.content_dir, "/c");
    EXPECT_EQ(o.screen, (ScreenSize{1280, 800}));
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_TRUE(o.check_content);
    EXPECT_TRUE(o.portrait);
}

TEST(CommandLine, DefaultsWithNoArguments) {
    auto r = parse_command_line(std::vector<std::string>{});
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.options.headless);
    EXPECT_FALSE(r.options.frames);
    EXPECT_FALSE(r.options.portrait);
    EXPECT_EQ(r.options.screen, (ScreenSize{1920, 1080}));
}

TEST(CommandLine, RejectsWhatItCannotUse) {
    // Numbers must be whole and in range: 5x has trailing text, and 0 frames or a width of 0 or
    // 99999 are refused. --screenshot needs a non-empty value, while a flag such as --headless
    // takes none.
    const std::vector<std::vector<std::string>> bad = {
        {"--fullscreen"},         {"headless"},         {"--frames"},
        {"--frames", "0"},        {"--frames", "five"}, {"--frames", "5x"},
        {"--seed", "-1"},         {"--screen", "1920"}, {"--screen", "0x1080"},
        {"--screen", "99999x10"}, {"--screenshot", ""}, {"--headless=yes"},
    };
    for (const auto& args : bad) {
        auto r = parse_command_line(args);
        EXPECT_FALSE(r.ok()) << args[0];
    }
}

}  // namespace
}  // namespace engine
