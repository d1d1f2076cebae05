#pragma once
// A guest's short lines (greetings, chat openers, topic replies, serve reactions) and
// the rules that choose one: the guest's pool from its ambient record, the lines that
// fit the moment, the points and the situation, most specific first, and a no-repeat
// bag per guest, moment and candidate list that cycles through every text across
// visits and never repeats one within a visit.

#include "game/state/item_catalogue_record.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Rng;
}

namespace game {

inline constexpr const char* MOMENT_GREETING = "greeting";
inline constexpr const char* MOMENT_CHAT = "chat";
inline constexpr size_t MIN_VARIETY = 4;
// Every moment callers ask for.
inline constexpr std::array<std::string_view, 10> AMBIENT_MOMENTS = {
    MOMENT_GREETING, MOMENT_CHAT,  "comfort",       "topic_weather", "topic_season",
    "topic_friend",  "topic_cafe", "serve_perfect", "serve_good",    "serve_miss"};
// The keys a line's "when" may name: the context's own, and "with".
inline constexpr std::array<std::string_view, 14> CONDITION_KEYS = {
    "moment", "weather",    "season",        "time",        "room",      "comfort",     "others",
    "alone",  "with_liked", "with_disliked", "first_visit", "away_days", "first_today", "with"};
inline constexpr std::array<std::string_view, 4> TIMES_OF_DAY = {"morning", "afternoon", "evening",
                                                                 "night"};
inline constexpr std::array<std::string_view, 4> COMFORT_WORDS = {"high", "good", "neutral", "low"};

struct TierRange {
    const char* tier;
    int min_rel;
    int max_rel;
};
inline constexpr std::array<TierRange, 3> TIER_RANGES = {{
    {"guarded", 0, 39},
    {"thawing", 40, 79},
    {"warm", 80, 100},
}};

struct AmbientLine {
    std::string text;
    Record when = Record::object();
    int min_rel = 0;
    int max_rel = 100;
};

// The situation a line is wanted for, as the conditions read it.
struct LineContext {
    std::string moment;
    std::string weather;
    std::string season;
    std::string time;
    std::string room;
    std::string comfort;
    std::vector<std::string> others;
    bool with_liked = false;
    bool with_disliked = false;
    bool first_visit = true;
    int away_days = -1;
    bool first_today = true;

    // The keys a line's "when" may name, "alone" included.
    Record to_record() const;
};

// "morning" before 12, "afternoon" before 17, "evening" before 20, else "night".
std::string time_of_day(double hour);
// "high" at 1.5 or more, "good" at 0.5 or more, "low" at -0.5 or less, else "neutral".
std::string comfort_word(double comfort);

// The tier lists in tier order, then "lines"; texts that are not strings are skipped.
std::vector<AmbientLine> build_pool(const Record& record);
bool line_fits(const AmbientLine& line, const LineContext& context);
// The fitting lines within their point range, whole groups of equal specificity from
// the most specific down until MIN_VARIETY are gathered; pool order within a group.
std::vector<std::string> pick_candidates(const std::vector<AmbientLine>& pool,
                                         const LineContext& context, int points);

class LineBags {
  public:
    // A text of `candidates` not spoken during this visit, from the bag of this guest,
    // moment and list (refilled in a fresh random order when empty); "" when every
    // candidate was spoken this visit. The text is marked spoken.
    std::string draw(std::string_view guest, std::string_view moment,
                     const std::vector<std::string>& candidates, int visit, engine::Rng& rng);
    // The bags go (the candidate lists change with the data); the spoken lists stay.
    void drop_bags() { bags_.clear(); }

  private:
    struct Spoken {
        int visit = 0;
        std::set<std::string> texts;
    };

    std::map<std::string, std::vector<std::string>> bags_;
    std::map<std::string, Spoken, std::less<>> spoken_;
};

}  // namespace game
