/*
 * Feeds script text to parse_timeline and checks the flat list of lines it returns, or the faults
 * it reports. Nesting is not stored as a tree: each choice carries the indices where its body and
 * its group end, and each jump the index of its label. The tests go from single lines to groups,
 * faults, raw bytes and whole fixture files. Indices into the list count from 0 and skip blank
 * lines, while line numbers in faults count from 1 in the source text.
 */
#include "engine/dialogue/timeline_parser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/io/content.h"

namespace engine {
namespace {

Content fixtures() {
    // The variable names the folder that holds tests/fixtures; without it the working directory
    // must be that folder.
    const char* dir = std::getenv("BW_CONTENT_DIR");
    return Content(dir ? dir : ".");
}

std::string fixture(std::string_view name) {
    // A file that cannot be read turns into empty text here, so the failure shows up in the
    // caller's checks on line counts or fault lists.
    return fixtures().read_text("tests/fixtures/dialogue/" + std::string(name)).value_or("");
}

// Uses EXPECT because gtest's ASSERT macros need a function returning void. The test therefore
// goes on after a failure, and both errors[0] and lines[0] are guarded against an empty list.
TimelineLine only_line(std::string_view text) {
    TimelineParse p = parse_timeline(text, "t");
    EXPECT_TRUE(p.ok()) << text << ": " << (p.ok() ? "" : p.errors[0].to_string());
    EXPECT_EQ(p.timeline.lines.size(), 1u) << text;
    return p.timeline.lines.empty() ? TimelineLine{} : p.timeline.lines[0];
}

TEST(TimelineParserTest, ReadsEachKindOfLine) {
    struct Case {
        const char* text;
        LineKind kind;
        const char* speaker;
        const char* shown;
    };
    // The first bare colon parts speaker from text, so later ones need no backslash, while
    // narration must escape each of its own. Quotes make a speaker only when a colon follows them,
    // and "label" with a colon is an ordinary name. In these literals a double backslash stands
    // for one in the script. {player} passes through unchanged.
    const Case cases[] = {
        {"Mochi: Hello there.", LineKind::SPEAKER, "Mochi", "Hello there."},
        {"Mochi :   spaced out  ", LineKind::SPEAKER, "Mochi", "spaced out"},
        {"\"Old Bram\": Evening.", LineKind::SPEAKER, "Old Bram", "Evening."},
        {"\"Old Bram\" : Evening: late.", LineKind::SPEAKER, "Old Bram", "Evening: late."},
        {"Mochi: Ten past three\\: almost.", LineKind::SPEAKER, "Mochi", "Ten past three: almost."},
        {"label: speaks.", LineKind::SPEAKER, "label", "speaks."},
        {"The rain stops.", LineKind::NARRATION, "", "The rain stops."},
        {"\"Hello,\" she says.", LineKind::NARRATION, "", "\"Hello,\" she says."},
        {"Open till late\\: no.", LineKind::NARRATION, "", "Open till late: no."},
        {"A back\\\\slash.", LineKind::NARRATION, "", "A back\\slash."},
        {"\\[not a direction]", LineKind::NARRATION, "", "[not a direction]"},
        {"\\- not a choice", LineKind::NARRATION, "", "- not a choice"},
        {"\\label the jars", LineKind::NARRATION, "", "label the jars"},
        {"Mochi: 你好，{player}。", LineKind::SPEAKER, "Mochi", "你好，{player}。"},
        {"[She looks away.]", LineKind::DIRECTION, "", "[She looks away.]"},
        {"label topics", LineKind::LABEL, "", "topics"},
        {"- Tell me more\\: please", LineKind::CHOICE, "", "Tell me more: please"},
    };
    for (const Case& c : cases) {
        TimelineLine line = only_line(c.text);
        EXPECT_EQ(line.kind, c.kind) << c.text;
        EXPECT_EQ(line.speaker, c.speaker) << c.text;
        EXPECT_EQ(line.text, c.shown) << c.text;
    }
    // The text drops the escape, but written keeps the choice just as it stands in the script.
    EXPECT_EQ(only_line("- Tell me more\\: please").written, "Tell me more\\: please");
}

TEST(TimelineParserTest, ChoiceGroupsKnowWhereBodiesAndGroupsEnd) {
    const char* text =
        "- a\n"          // 0
        "\tMochi: A.\n"  // 1
        "\t- a1\n"       // 2
        "\t- a2\n"       // 3
        "\t\tjump x\n"   // 4
        "\n"
        "- b\n"      // 5, same group as a: blank lines do not part choices
        "label x\n"  // 6
        "- c\n";     // 7, a group of its own
    TimelineParse p = parse_timeline(text, "t");
    ASSERT_TRUE(p.ok()) << p.errors[0].to_string();
    const auto& l = p.timeline.lines;
    ASSERT_EQ(l.size(), 8u);
    // Any choice index can be passed; the result lists the choices at the same depth that are
    // offered together, without those nested in their bodies.
    EXPECT_EQ(p.timeline.group(0), (std::vector<size_t>{0, 5}));
    EXPECT_EQ(p.timeline.group(2), (std::vector<size_t>{2, 3}));
    EXPECT_EQ(p.timeline.group(7), (std::vector<size_t>{7}));
    // Ends are one past the last line. The body of a covers 1 to 4, so it ends at 5; b sits at 5
    // without a body, so the group ends at 6.
    EXPECT_EQ(l[0].body_end, 5u);
    EXPECT_EQ(l[0].group_end, 6u);
    // A choice without a body ends at the very next index.
    EXPECT_EQ(l[2].body_end, 3u);
    EXPECT_EQ(l[3].body_end, 5u);
    EXPECT_EQ(l[3].group_end, 5u);
    EXPECT_EQ(l[5].body_end, 6u);
    // The end may equal the size of the list, so it must not be used as an index unchecked.
    EXPECT_EQ(l[7].body_end, 8u);
    // The label comes after the jump, so targets can only be settled once later lines are known.
    EXPECT_EQ(l[4].target, 6u);
}

TEST(TimelineParserTest, FaultsNameTheLineAndSayWhatIsWrong) {
    // The last field is a fragment of the message, so the wording around it can change without
    // breaking the test.
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"She said: hello.", 1, "colon in narration"},
        {": hello", 1, "starts with a colon"},
        {"Mochi:", 1, "needs its text"},
        {"\"\": hello", 1, "in quotes is empty"},
        {"\"Dr: Who\": hello", 1, "holds no colon"},
        {"ok\n-", 2, "a choice needs its text"},
        {"ok\n\tindented", 2, "not one tab under a choice"},
        {"- a\n\t\ttwo deep", 2, "not one tab under a choice"},
        {"ok\n  spaced", 2, "tabs, not spaces"},
        {"[open", 1, "ends with ]"},
        {"[closed] and more", 1, "ends with ]"},
        {"label two words", 1, "letters, digits"},
        {"label", 1, "letters, digits"},
        {"- a\n\tlabel inner", 2, "outside choices"},
        {"label x\nok\nlabel x", 3, "already on line 1"},
        {"jump nowhere", 1, "no label nowhere"},
        {"jump", 1, "names a label"},
        {"ok\nbad \xFF byte", 2, "not UTF-8"},
    };
    for (const Case& c : cases) {
        TimelineParse p = parse_timeline(c.text, "dialogue/x.tl");
        // ASSERT stops here when no fault was found, since the checks below read errors[0].
        ASSERT_FALSE(p.ok()) << c.text;
        EXPECT_EQ(p.errors[0].line, c.line) << c.text;
        EXPECT_NE(p.errors[0].message.find(c.says), std::string::npos)
            << c.text << " → " << p.errors[0].message;
    }
}

TEST(TimelineParserTest, ABrokenFileReportsEveryFaultWithFileAndLine) {
    TimelineParse p = parse_timeline(fixture("broken.tl"), "dialogue/broken.tl");
    std::vector<int> lines;
    for (const TimelineError& e : p.errors) lines.push_back(e.line);
    // Parsing goes on after a fault, so one pass lists every bad line in file order.
    EXPECT_EQ(lines, (std::vector<int>{2, 3, 5, 6, 7}));
    ASSERT_FALSE(p.errors.empty());
    // rfind with position 0 can match only at the very start, so a result of 0 means the message
    // begins with this text.
    EXPECT_EQ(p.errors[0].to_string().rfind("dialogue/broken.tl:2: a colon in narration", 0), 0u)
        << p.errors[0].to_string();
}

TEST(TimelineParserTest, ReadsBytesWithAMarkAndWindowsLineEnds) {
    // The three leading bytes are the UTF-8 byte order mark. Left in, they would become part of
    // the first speaker's name, and a kept carriage return would cling to "Go".
    const std::string text = "\xEF\xBB\xBFMochi: Hi.\r\n- Go\r\n\tjump end\r\nlabel end\r\n";
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    TimelineParse p = parse_timeline(std::span<const std::uint8_t>(bytes), "t");
    ASSERT_TRUE(p.ok()) << p.errors[0].to_string();
    ASSERT_EQ(p.timeline.lines.size(), 4u);
    EXPECT_EQ(p.timeline.lines[0].speaker, "Mochi");
    EXPECT_EQ(p.timeline.lines[1].written, "Go");
    EXPECT_EQ(p.timeline.lines[2].target, 3u);

    // Bytes that are no text at all give errors, never a crash.
    const std::uint8_t junk[] = {0x00, 0x0a, 0x09, 0x09, 0xff, 0x3a, 0x5c, 0x0a, 0x2d, 0x20, 0x5c};
    // The span takes its length from the array, so no byte value can end the input early.
    EXPECT_FALSE(parse_timeline(std::span<const std::uint8_t>(junk), "junk").ok());
}

TEST(TimelineParserTest, AStoryAndItsChineseCopyHaveTheSameShape) {
    TimelineParse en = parse_timeline(fixture("story.tl"), "story.tl");
    TimelineParse zh = parse_timeline(fixture("zh/story.tl"), "zh/story.tl");
    ASSERT_TRUE(en.ok()) << en.errors[0].to_string();
    ASSERT_TRUE(zh.ok()) << zh.errors[0].to_string();
    // Pinning the length first keeps the comparison below from passing on two empty lists.
    ASSERT_EQ(en.timeline.lines.size(), 7u);
    ASSERT_EQ(zh.timeline.lines.size(), en.timeline.lines.size());
    for (size_t i = 0; i < en.timeline.lines.size(); ++i) {
        EXPECT_EQ(zh.timeline.lines[i].kind, en.timeline.lines[i].kind) << i;
        // Speakers must match too: a translated copy changes the spoken text but keeps the names
        // that entries are found by.
        EXPECT_EQ(zh.timeline.lines[i].speaker, en.timeline.lines[i].speaker) << i;
        EXPECT_EQ(zh.timeline.lines[i].number, en.timeline.lines[i].number) << i;
    }
    EXPECT_EQ(en.timeline.lines[4].text,
              "The sign outside says open till late: is that true tonight?");
}

}  // namespace
}  // namespace engine
