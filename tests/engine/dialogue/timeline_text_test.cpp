/*
 * Checks that what TimelineWriter writes comes back from parse_timeline with the expected speaker
 * and text. Rows of the two tables are written with a fresh writer and parsed again, so escaping
 * on one side is tested against reading on the other. The last test compares the whole text of a
 * small menu instead, which fixes line order and indentation.
 */
#include "engine/dialogue/timeline_text.h"

#include <gtest/gtest.h>

#include "engine/dialogue/timeline_parser.h"

namespace engine {
namespace {

TEST(TimelineTextTest, SpeakerLinesReadBackAsWritten) {
    struct Case {
        const char* speaker;
        const char* text;
        // The speaker as it must stand in the written line. A name with a space is quoted, and
        // quotes and colons inside a name are dropped, so Mr "Q": X is written as "Mr Q X" and
        // reads back without them.
        const char* token;
        const char* read_speaker;
        const char* read_text;
    };
    const Case cases[] = {
        {"Mochi", "Hello.", "Mochi", "Mochi", "Hello."},
        {"Old Bram", "Evening.", "\"Old Bram\"", "Old Bram", "Evening."},
        {"Mochi", "Ten past three: almost.", "Mochi", "Mochi", "Ten past three: almost."},
        {"Mochi", "C:\\tea\\", "Mochi", "Mochi", "C:\\tea\\"},
        {"Mochi", "Two\nlines\r\nhere", "Mochi", "Mochi", "Two lines here"},
        {"Mr \"Q\": X", "Hi.", "\"Mr Q X\"", "Mr Q X", "Hi."},
        {"Mochi", "麻糬说：好！", "Mochi", "Mochi", "麻糬说：好！"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(speaker_token(c.speaker), c.token) << c.speaker;
        TimelineWriter w;
        w.say(c.speaker, c.text);
        TimelineParse p = parse_timeline(w.text(), "built");
        ASSERT_TRUE(p.ok()) << w.text() << " → " << p.errors[0].to_string();
        ASSERT_EQ(p.timeline.lines.size(), 1u) << w.text();
        EXPECT_EQ(p.timeline.lines[0].speaker, c.read_speaker) << w.text();
        EXPECT_EQ(p.timeline.lines[0].text, c.read_text) << w.text();
    }
}

TEST(TimelineTextTest, ChoiceLabelsKeepToPlainText) {
    struct Case {
        const char* label;
        const char* written;
    };
    const Case cases[] = {
        {"What do you like?", "What do you like?"},
        {"  [Secret] menu | drinks  ", "(Secret) menu / drinks"},
        {"Two\nlines", "Two lines"},
        {"A back\\slash", "A back\\\\slash"},
        {" \t ", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escape_choice_text(c.label), c.written) << c.label;
        TimelineWriter w;
        EXPECT_EQ(w.choice(c.label), c.written) << c.label;
        // A label of only spaces and tabs trims to nothing and produces no line, so the lines[0]
        // lookup below would have nothing to index.
        if (std::string(c.written).empty()) {
            EXPECT_EQ(w.text(), "") << "an empty label writes no line";
            continue;
        }
        TimelineParse p = parse_timeline(w.text(), "built");
        ASSERT_TRUE(p.ok()) << w.text();
        EXPECT_EQ(p.timeline.lines[0].written, c.written);
    }
}

TEST(TimelineTextTest, AMenuIsWrittenLineByLine) {
    TimelineWriter w;
    w.say("Old Bram", "Yes? What is it?");
    w.label("topics");
    w.choice("What do you like?");
    w.say("Old Bram", "Honey: lots of it.", 1);
    w.jump("topics", 1);
    w.choice("That's all for now.");
    // The colon in the spoken text is escaped so that it cannot be taken for the one ending the
    // speaker. An indent argument of 1 becomes one leading tab, which puts the line in the body of
    // the choice above.
    EXPECT_EQ(w.text(),
              "\"Old Bram\": Yes? What is it?\n"
              "label topics\n"
              "- What do you like?\n"
              "\t\"Old Bram\": Honey\\: lots of it.\n"
              "\tjump topics\n"
              "- That's all for now.\n");
    EXPECT_TRUE(parse_timeline(w.text(), "built").ok());
}

}  // namespace
}  // namespace engine
