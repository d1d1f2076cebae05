#include "engine/dialogue/timeline_player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/dialogue/timeline_parser.h"
#include "engine/io/content.h"

namespace engine {
namespace {

Timeline parsed(std::string_view text) {
    TimelineParse p = parse_timeline(text, "t");
    EXPECT_TRUE(p.ok()) << (p.ok() ? "" : p.errors[0].to_string());
    return std::move(p.timeline);
}

// Writes down what the player reports, in order, as a reader would see it.
struct Recorder {
    explicit Recorder(TimelinePlayer& p) : player(p) {
        p.started.connect([this](int t) { events.push_back("started " + std::to_string(t)); });
        p.ended.connect([this](int t) { events.push_back("ended " + std::to_string(t)); });
        p.choice_selected.connect([this](const std::string& s) { events.push_back("chose " + s); });
        p.waiting.connect([this] {
            if (const TimelineLine* l = player.line()) {
                events.push_back(l->speaker.empty() ? l->text : l->speaker + ": " + l->text);
                return;
            }
            std::string offer = "offer";
            for (const TimelineLine* c : player.choices()) offer += " [" + c->text + "]";
            events.push_back(offer);
        });
    }
    // Reads every line and picks the choices in `picks` in turn.
    void play_through(std::vector<size_t> picks) {
        size_t next = 0;
        for (int guard = 0; player.is_running() && guard < 100; ++guard) {
            if (player.line())
                player.advance();
            else
                ASSERT_TRUE(player.choose(next < picks.size() ? picks[next++] : 0));
        }
    }

    TimelinePlayer& player;
    std::vector<std::string> events;
};

TEST(TimelinePlayerTest, ReadsLinesAndSkipsWhatShowsNothing) {
    TimelinePlayer player;
    Recorder r(player);
    player.start(parsed("[Rain.]\nMochi: Hi.\nlabel x\nShe sits.\n[End.]\n"));
    r.play_through({});
    EXPECT_EQ(r.events,
              (std::vector<std::string>{"started 1", "Mochi: Hi.", "She sits.", "ended 1"}));
}

TEST(TimelinePlayerTest, ChoiceGroupsFallThroughJumpBackAndEnd) {
    const char* text =
        "Q: Pick.\n"
        "label again\n"
        "- Tea\n"
        "\tQ: Tea it is.\n"
        "- Cake\n"
        "\tQ: Cake!\n"
        "\tjump again\n"
        "- Nothing\n"
        "Q: After the group.\n";
    struct Case {
        std::vector<size_t> picks;
        std::vector<std::string> after_offer;
    };
    const Case cases[] = {
        // A body runs, then the timeline goes on after the whole group.
        {{0}, {"chose Tea", "Q: Tea it is.", "Q: After the group.", "ended 1"}},
        // A jump brings the choices back, without the line before the label.
        {{1, 2},
         {"chose Cake", "Q: Cake!", "offer [Tea] [Cake] [Nothing]", "chose Nothing",
          "Q: After the group.", "ended 1"}},
        // An empty body goes straight on.
        {{2}, {"chose Nothing", "Q: After the group.", "ended 1"}},
    };
    for (const Case& c : cases) {
        TimelinePlayer player;
        Recorder r(player);
        player.start(parsed(text));
        r.play_through(c.picks);
        std::vector<std::string> want{"started 1", "Q: Pick.", "offer [Tea] [Cake] [Nothing]"};
        want.insert(want.end(), c.after_offer.begin(), c.after_offer.end());
        EXPECT_EQ(r.events, want) << "first pick " << c.picks[0];
    }
}

TEST(TimelinePlayerTest, ATopicMenuRepliesReturnsAndEnds) {
    const char* dir = std::getenv("BW_CONTENT_DIR");
    const std::string menu =
        Content(dir ? dir : ".").read_text("tests/fixtures/dialogue/menu.tl").value_or("");
    struct Case {
        std::vector<size_t> picks;
        std::vector<std::string> tail;
    };
    const std::string offer =
        "offer [What do you like?] [Some weather today, isn't it?] [Of course (leave it with "
        "me).] [That's all for now.]";
    const Case cases[] = {
        // A topic's reply, then the menu again; the close choice has no body and ends it.
        {{0, 3},
         {"chose What do you like?", "Mochi: Something warm and filling.", offer,
          "chose That's all for now.", "ended 1"}},
        // A topic that ends the conversation has its reply and no jump back.
        {{2},
         {"chose Of course (leave it with me).", "Mochi: Thank you. There's no rush at all.",
          "ended 1"}},
    };
    for (const Case& c : cases) {
        TimelinePlayer player;
        Recorder r(player);
        player.start(parsed(menu));
        r.play_through(c.picks);
        std::vector<std::string> want{"started 1", "Mochi: Yes, {player}? What is it?", offer};
        want.insert(want.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(r.events, want);
    }
}

TEST(TimelinePlayerTest, NestedGroupsReturnToTheRightPlace) {
    TimelinePlayer player;
    Recorder r(player);
    player.start(parsed("- a\n\t- a1\n\t\tQ: In a1.\n\t- a2\n\tQ: End of a.\n- b\nQ: Done.\n"));
    r.play_through({0, 0});
    EXPECT_EQ(r.events, (std::vector<std::string>{"started 1", "offer [a] [b]", "chose a",
                                                  "offer [a1] [a2]", "chose a1", "Q: In a1.",
                                                  "Q: End of a.", "Q: Done.", "ended 1"}));
}

TEST(TimelinePlayerTest, AStartWhileOnePlaysWaitsItsTurn) {
    TimelinePlayer player;
    Recorder r(player);
    EXPECT_EQ(player.start(parsed("A: one.\n")), 1);
    EXPECT_EQ(player.start(parsed("B: two.\n")), 2);
    EXPECT_EQ(player.queued(), 1u);
    EXPECT_EQ(player.current(), 1);
    // A start from a listener of the end waits behind the one queued before it,
    // and every listener hears the end before the next timeline begins.
    bool once = false;
    player.ended.connect([&](int t) {
        if (t == 1 && !once) {
            once = true;
            player.start(parsed("C: three.\n"));
        }
    });
    player.ended.connect([&](int t) { r.events.push_back("also heard " + std::to_string(t)); });
    r.play_through({});
    EXPECT_EQ(r.events,
              (std::vector<std::string>{"started 1", "A: one.", "ended 1", "also heard 1",
                                        "started 2", "B: two.", "ended 2", "also heard 2",
                                        "started 3", "C: three.", "ended 3", "also heard 3"}));
}

TEST(TimelinePlayerTest, EndsWhatCannotGoOn) {
    LogCapture log;
    TimelinePlayer player;
    Recorder r(player);
    player.start(parsed("label a\nlabel b\njump a\n"));
    EXPECT_FALSE(player.is_running());
    EXPECT_TRUE(log.contains("Dialogue: t:3: the jumps go round"));
    // Nothing to read ends at once; a stop ends the one playing and the next begins.
    player.start(parsed("[only a direction]\n"));
    player.start(parsed("A: one.\n"));
    player.start(parsed("B: two.\n"));
    player.stop();
    EXPECT_EQ(r.events,
              (std::vector<std::string>{"started 1", "ended 1", "started 2", "ended 2", "started 3",
                                        "A: one.", "ended 3", "started 4", "B: two."}));
    EXPECT_FALSE(player.choose(0));
}

}  // namespace
}  // namespace engine
