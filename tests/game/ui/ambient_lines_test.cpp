// The rules that choose a guest's short line: the pool from its record, which lines fit
// the moment and the situation, most specific first until there is variety, and the
// no-repeat bags within a visit and across visits.

#include "game/ui/ambient_lines.h"
#include "engine/core/rng.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace game::test {
namespace {

using Texts = std::vector<std::string>;

// The base situation that each case alters. None of the lines in CONDITIONS fits it as it stands,
// so a line that appears there is owed to the case's own change.
LineContext greeting() {
    LineContext context;
    context.moment = MOMENT_GREETING;
    context.weather = "sunny";
    context.season = "spring";
    context.time = "afternoon";
    context.room = "main_room";
    context.comfort = "neutral";
    context.first_visit = false;
    context.away_days = 1;
    return context;
}

// One row of the table: a guest's record, a change to the base greeting, the relationship points,
// and the texts expected in exact order. A null situation leaves the greeting as it is.
struct CandidateCase {
    const char* name;
    const char* record;
    std::function<void(LineContext&)> situation;
    int points;
    Texts expected;
};

class Candidates : public ::testing::TestWithParam<CandidateCase> {};

TEST_P(Candidates, AreTheFittingLinesMostSpecificFirst) {
    const CandidateCase& c = GetParam();
    LineContext context = greeting();
    // The check is needed because calling an empty std::function throws.
    if (c.situation) c.situation(context);
    const std::vector<AmbientLine> pool = build_pool(Record::parse(c.record));
    EXPECT_EQ(pick_candidates(pool, context, c.points), c.expected);
}

// The line "never" asks for night while its case sets morning, so it must stay out even when the
// plain lines are let in to fill up the list.
const char* SIX_AND_TWO = R"({"lines": ["p1", "p2", "p3", "p4", "p5", "p6",
    {"text": "s1", "when": {"time": "morning"}}, {"text": "s2", "when": {"weather": "rainy"}},
    {"text": "never", "when": {"time": "night"}}]})";
// "both" meets two conditions and so comes before the three lines that meet one, which keep the
// order of the record. "alone" holds because the base context names no other guests.
const char* FOUR_SPECIFIC = R"({"lines": ["p1", "p2",
    {"text": "s1", "when": {"time": "afternoon"}}, {"text": "s2", "when": {"season": "spring"}},
    {"text": "s3", "when": {"room": "main_room"}},
    {"text": "both", "when": {"room": "main_room", "alone": true}}]})";
// Points choose the tier: 39 is still guarded and 40 is already thawing. The last line belongs to
// the warm tier, but its own min_rel of 50 replaces that tier's lower end, so at 60 it is heard
// while "w" is not.
const char* TIERS = R"({"guarded": ["g"], "thawing": ["t"], "warm": ["w"],
    "lines": [{"text": "tiered", "tier": "warm", "min_rel": 50}]})";
// A list is met by any one of its values. The line with the key "mood" is expected in no case,
// since a condition that isn't known counts as not met.
const char* CONDITIONS = R"({"lines": [
    {"text": "away", "when": {"away_days": 3}},
    {"text": "with owl", "when": {"with": ["owl", "hen"]}},
    {"text": "wet", "when": {"weather": ["rainy", "stormy"]}},
    {"text": "liked", "when": {"with_liked": true}},
    {"text": "unknown key", "when": {"mood": "fine"}},
    {"text": "low comfort", "when": {"moment": "comfort", "comfort": "low"}}]})";

INSTANTIATE_TEST_SUITE_P(
    Lines, Candidates,
    ::testing::Values(
        // The two that fit the situation are too few alone, so all six plain ones join.
        CandidateCase{"SixPlainAndTwoSpecific",
                      SIX_AND_TWO,
                      [](LineContext& c) {
                          // Morning admits "s1" and rain admits "s2". Two specific lines are too
                          // few, whereas the four of the next case are enough to keep the plain
                          // ones out.
                          c.time = "morning";
                          c.weather = "rainy";
                      },
                      20,
                      {"s1", "s2", "p1", "p2", "p3", "p4", "p5", "p6"}},
        CandidateCase{
            "FourSpecificAreEnough", FOUR_SPECIFIC, nullptr, 20, {"both", "s1", "s2", "s3"}},
        CandidateCase{"TierLinesGreet", TIERS, nullptr, 39, {"g"}},
        CandidateCase{"TierRangesAreInclusive", TIERS, nullptr, 40, {"t"}},
        CandidateCase{"MinRelOverridesTheTier", TIERS, nullptr, 60, {"t", "tiered"}},
        CandidateCase{
            "TierLinesNeverComfort", TIERS, [](LineContext& c) { c.moment = "comfort"; }, 90, {}},
        CandidateCase{"TierLinesNeverTopicWeather",
                      TIERS,
                      [](LineContext& c) { c.moment = "topic_weather"; },
                      90,
                      {}},
        CandidateCase{"TierLinesChat",
                      TIERS,
                      [](LineContext& c) { c.moment = MOMENT_CHAT; },
                      90,
                      {"w", "tiered"}},
        CandidateCase{
            "AwayThreeDays", CONDITIONS, [](LineContext& c) { c.away_days = 3; }, 10, {"away"}},
        CandidateCase{"AwayTwoDays", CONDITIONS, [](LineContext& c) { c.away_days = 2; }, 10, {}},
        CandidateCase{"AwayNeverOnAFirstVisit",
                      CONDITIONS,
                      [](LineContext& c) {
                          // The first visit outweighs the day count, so even nine days away don't
                          // bring the line up.
                          c.first_visit = true;
                          c.away_days = 9;
                      },
                      10,
                      {}},
        CandidateCase{"WithOneOfTheList",
                      CONDITIONS,
                      [](LineContext& c) { c.others = {"hen"}; },
                      10,
                      {"with owl"}},
        CandidateCase{"ListHoldsTheWeather",
                      CONDITIONS,
                      [](LineContext& c) { c.weather = "stormy"; },
                      10,
                      {"wet"}},
        CandidateCase{"BooleanCondition",
                      CONDITIONS,
                      [](LineContext& c) { c.with_liked = true; },
                      10,
                      {"liked"}},
        CandidateCase{"MomentConditionServesItsMoment",
                      CONDITIONS,
                      [](LineContext& c) {
                          // This line names its moment inside "when", so both the moment and the
                          // comfort word have to match. That is how a line gets to speak outside
                          // greetings and chats, where tier lines stay silent.
                          c.moment = "comfort";
                          c.comfort = "low";
                      },
                      10,
                      {"low comfort"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AmbientPool, TakesTiersInOrderThenLinesAndSkipsWhatIsNotText) {
    // The tiers are written out of order on purpose: the pool must follow guarded, thawing, warm
    // and then lines, whatever the record's order. The bare numbers 3 and 7 are skipped and leave
    // no gap in the indexes checked below.
    const std::vector<AmbientLine> pool = build_pool(Record::parse(R"({
        "warm": ["w"], "guarded": ["g", 3], "thawing": ["t"],
        "lines": ["plain", 7, {"text": "ranged", "min_rel": 10, "max_rel": 20}]})"));
    Texts texts;
    for (const AmbientLine& line : pool) texts.push_back(line.text);
    EXPECT_EQ(texts, (Texts{"g", "t", "w", "plain", "ranged"}));
    // Index 1 is "t", which takes the thawing range of 40 to 79. Index 3 is the plain line, open
    // up to 100, and index 4 keeps the range written on it.
    EXPECT_EQ(pool[1].min_rel, 40);
    EXPECT_EQ(pool[1].max_rel, 79);
    EXPECT_EQ(pool[3].max_rel, 100);
    EXPECT_EQ(pool[4].min_rel, 10);
    EXPECT_EQ(pool[4].max_rel, 20);
    // A record that is a list instead of an object gives an empty pool, not an error.
    EXPECT_TRUE(build_pool(Record::parse("[1, 2]")).empty());
}

TEST(AmbientContext, NamesTheTimeAndTheComfort) {
    EXPECT_EQ(time_of_day(11.99), "morning");
    EXPECT_EQ(time_of_day(12.0), "afternoon");
    EXPECT_EQ(time_of_day(17.0), "evening");
    EXPECT_EQ(time_of_day(20.0), "night");
    EXPECT_EQ(comfort_word(1.5), "high");
    EXPECT_EQ(comfort_word(0.5), "good");
    EXPECT_EQ(comfort_word(0.49), "neutral");
    EXPECT_EQ(comfort_word(-0.49), "neutral");
    EXPECT_EQ(comfort_word(-0.5), "low");
}

TEST(LineBags, NeverRepeatWithinAVisitAndRunDryWhenAllWereSaid) {
    engine::Rng rng(7);
    LineBags bags;
    const Texts three = {"a", "b", "c"};
    std::set<std::string> said;
    // All three draws share visit 1, so the set reaches three entries only if no text came twice.
    for (int i = 0; i < 3; ++i) said.insert(bags.draw("fox", "chat", three, 1, rng));
    EXPECT_EQ(said, (std::set<std::string>{"a", "b", "c"}));
    // An empty string is the answer when nothing is left to say, and also when the list itself is
    // empty.
    EXPECT_EQ(bags.draw("fox", "chat", three, 1, rng), "");
    // A said line is said for the visit, whatever the moment or list it comes from.
    EXPECT_EQ(bags.draw("fox", "greeting", {"a"}, 1, rng), "");
    // What has been said is kept per guest: the owl can still use the texts the fox has used up.
    EXPECT_EQ(bags.draw("owl", "chat", three, 1, rng).empty(), false);
    EXPECT_EQ(bags.draw("fox", "chat", {}, 1, rng), "");
}

TEST(LineBags, CycleThroughEveryTextAcrossVisitsBeforeAnyRepeats) {
    engine::Rng rng(11);
    LineBags bags;
    const Texts four = {"a", "b", "c", "d"};
    // Visits are numbered 1 to 4, 5 to 8 and 9 to 12, so every draw is on a new visit and only the
    // bag can prevent a repeat. One repeat within a round would leave the set at three.
    for (int round = 0; round < 3; ++round) {
        std::set<std::string> cycle;
        for (int visit = 1; visit <= 4; ++visit)
            cycle.insert(bags.draw("fox", "greeting", four, round * 4 + visit, rng));
        EXPECT_EQ(cycle.size(), 4u) << "round " << round;
    }
}

TEST(LineBags, KeepTheSpokenListsWhenTheBagsGo) {
    engine::Rng rng(3);
    LineBags bags;
    const std::string first = bags.draw("fox", "chat", {"a", "b"}, 1, rng);
    // Dropping the bags forgets the draw order but not what was said on this visit. The second
    // draw must therefore give the other text, and the third finds nothing.
    bags.drop_bags();
    const std::string second = bags.draw("fox", "chat", {"a", "b"}, 1, rng);
    EXPECT_NE(first, second);
    EXPECT_EQ(bags.draw("fox", "chat", {"a", "b"}, 1, rng), "");
}

}  // namespace
}  // namespace game::test
