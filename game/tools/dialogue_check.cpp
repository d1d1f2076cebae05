/*
 * Checks that the guests' stories and ambient lines are written, in English and in Chinese, and
 * appends one line per problem. One pass gathers the guests from the guest data, then takes them
 * in turn: a story file per milestone in both languages, the guest's record in each ambient file,
 * and last whether the two records match. The guests have to be read first, because the speaker
 * and companion checks look names and ids up in sets filled there. Problems all go through one
 * function that also counts them, so the answer is the number of lines this run added.
 */
#include "game/tools/dialogue_check.h"

#include "engine/dialogue/timeline.h"
#include "engine/dialogue/timeline_parser.h"
#include "game/day/season_calendar.h"
#include "game/guests/character_manager.h"
#include "game/state/cafe_areas.h"
#include "game/state/game_state.h"
#include "game/ui/ambient_lines.h"
#include "game/ui/dialogue_box.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace game {

namespace {

// Short names for the problem lines; the files themselves are read from DialogueBox's paths.
constexpr std::string_view AMBIENT_EN = "ambient_dialogue.json";
constexpr std::string_view AMBIENT_ZH = "ambient_dialogue_zh.json";

template <size_t N>
bool listed(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Counts without overlap, as each search resumes past the last hit: "{player}{player}" gives 2.
// The token must not be empty, or the search would find the same place forever.
int count_token(std::string_view text, std::string_view token) {
    int n = 0;
    for (size_t at = text.find(token); at != std::string_view::npos;
         at = text.find(token, at + token.size()))
        ++n;
    return n;
}

// What the checks keep of one guest record. The thresholds hold positive values only, and each
// stands for one story file per language.
struct Guest {
    std::string id;
    std::string name;
    std::vector<int> thresholds;
    std::vector<std::string> secret_items;
    std::vector<std::string> likes;
};

// Good for one run: the guests and the count pile up in the members, so a second run on the same
// object would check and count each guest twice. It keeps references, so the content access and
// the lines must outlive it.
class DialogueChecker {
  public:
    DialogueChecker(const ContentAccess& content, std::vector<std::string>& lines)
        : content_(content), lines_(lines) {}

    // Answers 0 when the guest data cannot be used. Both ambient files are read before the loop,
    // so a missing one is reported once and not once per guest.
    int run() {
        if (!read_guests()) return count_;
        const std::optional<Record> en = read_object(DialogueBox::AMBIENT_PATH, AMBIENT_EN);
        const std::optional<Record> zh = read_object(DialogueBox::AMBIENT_ZH_PATH, AMBIENT_ZH);
        for (const Guest& guest : guests_) {
            for (int threshold : guest.thresholds) {
                // A guest "ann" with the threshold 25 needs "ann_25" plus the timeline extension,
                // under the same name in both language folders.
                const std::string file =
                    guest.id + "_" + std::to_string(threshold) + engine::TIMELINE_EXTENSION;
                check_story(std::string(DialogueBox::TIMELINE_DIR) + file);
                check_story(std::string(DialogueBox::TIMELINE_ZH_DIR) + file);
            }
            // These point into the two records above, which live until the run ends. A guest
            // lacking a record in one language still gets the other one checked, but there is
            // nothing to compare.
            const Record* english = en ? record_of(*en, AMBIENT_EN, guest) : nullptr;
            const Record* chinese = zh ? record_of(*zh, AMBIENT_ZH, guest) : nullptr;
            if (english) check_record(AMBIENT_EN, guest, *english);
            if (chinese) check_record(AMBIENT_ZH, guest, *chinese);
            if (english && chinese) check_same_shape(guest, *english, *chinese);
        }
        return count_;
    }

  private:
    void problem(std::string_view file, std::string_view id, std::string_view text) {
        lines_.push_back(std::string(file) + ": " + std::string(id) + ": " + std::string(text));
        ++count_;
    }

    bool read_guests() {
        const std::optional<std::string> text =
            content_.read_text ? content_.read_text(CHARACTERS_FILE) : std::nullopt;
        // With exceptions turned off, broken JSON parses to a discarded value, which is not an
        // object, so it ends the same way as a missing file.
        const Record data = text ? Record::parse(*text, nullptr, false) : Record();
        if (!data.is_object()) return false;  // the guest check reports it
        // The default stands in only for an absent key. A value of the wrong type, such as a
        // number, is iterated as a single element and dropped by the object test.
        for (const Record& batch : data.value("batches", Record::array())) {
            if (!batch.is_object()) continue;
            for (const Record& record : batch.value("characters", Record::array())) {
                if (!record.is_object()) continue;
                Guest guest;
                guest.id = record_text(record, "id");
                guest.name = record_text(record, "name", guest.id);
                guest.likes = record_texts(record, "liked_characters");
                // A milestone with a threshold of zero or less, or without a usable one, asks for
                // no story file.
                for (const Record& m : record.value("milestones", Record::array()))
                    if (m.is_object() && record_int(m, "threshold") > 0)
                        guest.thresholds.push_back(static_cast<int>(record_int(m, "threshold")));
                for (const Record& item : record.value("secret_menu_items", Record::array()))
                    if (item.is_object()) guest.secret_items.push_back(record_text(item, "id"));
                // Stories name their speakers by display name while conditions name guests by id,
                // hence two sets. Both are filled before the guest is moved into the list, which
                // leaves its strings unspecified.
                speakers_.insert(guest.name);
                ids_.insert(guest.id);
                guests_.push_back(std::move(guest));
            }
        }
        return true;
    }

    // An empty file exists but does not parse, so it is reported as not a JSON object, not as
    // missing.
    std::optional<Record> read_object(std::string_view path, std::string_view name) {
        const std::optional<std::string> text =
            content_.read_text ? content_.read_text(std::string(path)) : std::nullopt;
        const Record data = text ? Record::parse(*text, nullptr, false) : Record();
        if (data.is_object()) return data;
        problem(name, "-", text ? "is not a JSON object" : "is missing");
        return std::nullopt;
    }

    // The pointer leads into `all`, so the caller has to keep that record alive while using it.
    const Record* record_of(const Record& all, std::string_view file, const Guest& guest) {
        const auto found = all.find(guest.id);
        if (found != all.end() && found->is_object()) return &*found;
        problem(file, guest.id, "has no ambient record");
        return nullptr;
    }

    // Goes from the coarsest fault to the finest and stops at the first stage that fails, so an
    // unwritten or unparsable story does not also draw complaints about its length. A missing file
    // and one of mere whitespace read the same.
    void check_story(const std::string& path) {
        const std::optional<std::string> text =
            content_.read_text ? content_.read_text(path) : std::nullopt;
        if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos)
            return problem(path, "-", "is not written");
        if (text->find(DialogueBox::UNFINISHED_MARK) != std::string::npos)
            return problem(path, "-", "still holds [TODO");
        const engine::TimelineParse parsed = engine::parse_timeline(*text, path);
        // Here the id column carries the line number in the story; problems of the whole file use
        // "-".
        for (const engine::TimelineError& error : parsed.errors)
            problem(path, std::to_string(error.line), error.message);
        if (!parsed.ok()) return;
        int shown = 0;
        for (const engine::TimelineLine& line : parsed.timeline.lines) {
            using Kind = engine::LineKind;
            const std::string at = std::to_string(line.number);
            // Only what is spoken or narrated counts towards the length: 9 speaker lines, 2
            // narrations and 4 directions make 11.
            if (line.kind == Kind::SPEAKER || line.kind == Kind::NARRATION) ++shown;
            if (line.kind != Kind::SPEAKER && line.kind != Kind::NARRATION &&
                line.kind != Kind::DIRECTION)
                problem(path, at, "holds a label, jump or choice, which the journal cannot show");
            if (line.kind == Kind::SPEAKER && !speakers_.contains(line.speaker))
                problem(path, at, "names the speaker \"" + line.speaker + "\", who is no guest");
            // Directions may hold a colon; elsewhere even a time such as "12:30" is reported. Only
            // the ASCII colon is sought, so the full-width one used in Chinese text passes.
            if (line.kind != Kind::DIRECTION && line.text.find(':') != std::string::npos)
                problem(path, at, "holds a colon in its text");
        }
        // Both limits are inclusive.
        if (shown < STORY_MIN_LINES || shown > STORY_MAX_LINES)
            problem(path, "-",
                    "has " + std::to_string(shown) + " lines, not " +
                        std::to_string(STORY_MIN_LINES) + " to " + std::to_string(STORY_MAX_LINES));
    }

    // Checks one key and value of a "when". An unknown key stops at once, as there is no rule to
    // hold its value against. Known keys without a branch of their own are taken as booleans, so a
    // new key with text values needs a branch here.
    void check_condition(std::string_view file, const std::string& id, const std::string& key,
                         const Record& value) {
        // Accepts one listed word or an array of them; a single unlisted word fails the whole
        // array. The empty test is needed because all_of is true for an empty array.
        auto texts_in = [&value](const auto& names) {
            auto known = [&names](const Record& v) {
                return v.is_string() && listed(names, v.get<std::string>());
            };
            return value.is_array()
                       ? !value.empty() && std::all_of(value.begin(), value.end(), known)
                       : known(value);
        };
        bool ok = true;
        if (!listed(CONDITION_KEYS, key))
            return problem(file, id, "names the unknown condition \"" + key + "\"");
        if (key == "moment")
            ok = texts_in(AMBIENT_MOMENTS);
        else if (key == "weather")
            ok = texts_in(SeasonCalendar::WEATHERS);
        else if (key == "season")
            ok = texts_in(SeasonCalendar::SEASONS);
        else if (key == "time")
            ok = texts_in(TIMES_OF_DAY);
        else if (key == "comfort")
            ok = texts_in(COMFORT_WORDS);
        else if (key == "room") {
            // Sized and filled from the area table, so an area added there is accepted as a room
            // without a change here.
            std::array<std::string_view, CAFE_AREAS.size()> areas{};
            std::transform(CAFE_AREAS.begin(), CAFE_AREAS.end(), areas.begin(),
                           [](const CafeArea& a) { return a.id; });
            ok = texts_in(areas);
        } else if (key == "away_days")
            ok = value.is_number() && value.get<double>() >= 0;
        else if (key == "with" || key == "others") {
            // Looks up ids, not display names. Unlike the word lists above, an empty array passes.
            auto guest = [this](const Record& v) {
                return v.is_string() && ids_.contains(v.get<std::string>());
            };
            ok = value.is_array() ? std::all_of(value.begin(), value.end(), guest) : guest(value);
        } else
            ok = value.is_boolean();
        if (!ok)
            problem(file, id,
                    "gives \"" + key + "\" the value " + value.dump() +
                        ", which the line context never holds");
    }

    // The lines of "lines" whose "when" holds every pair of `wanted`.
    static int lines_where(const Record& record, const Record& wanted) {
        int n = 0;
        for (const Record& line : record.value("lines", Record::array())) {
            if (!line.is_object()) continue;
            // A line without a "when" gets an empty object, which fits only when nothing is
            // wanted.
            const Record when = line.value("when", Record::object());
            bool fits = when.is_object();
            // Values must be equal, so a line whose "weather" is an array does not count for any
            // single weather, though check_condition accepts it. Further conditions on the line do
            // no harm. The contains test must come first, since reading an absent key of a const
            // object is undefined.
            for (const auto& [key, value] : wanted.items())
                fits = fits && when.contains(key) && when[key] == value;
            n += fits ? 1 : 0;
        }
        return n;
    }

    // A lower limit only: 1 where 2 are wanted is reported, 3 is fine.
    void need(std::string_view file, const std::string& id, int have, int want,
              const std::string& what) {
        if (have < want)
            problem(file, id,
                    "has " + std::to_string(have) + " " + what + ", needs " + std::to_string(want));
    }

    void check_record(std::string_view file, const Guest& guest, const Record& record) {
        const std::string& id = guest.id;
        for (const TierRange& tier : TIER_RANGES)
            need(file, id, static_cast<int>(record_texts(record, tier.tier).size()), TIER_MIN_LINES,
                 std::string("\"") + tier.tier + "\" lines");
        int greetings = 0;
        // Entries that are not objects, such as plain strings, carry no conditions and are passed
        // over.
        for (const Record& line : record.value("lines", Record::array())) {
            if (!line.is_object()) continue;
            const Record when = line.value("when", Record::object());
            if (!when.is_object()) {
                problem(file, id, "has a \"when\" that is not an object");
                continue;
            }
            for (const auto& [key, value] : when.items()) check_condition(file, id, key, value);
            // Counts lines that have some condition but no "moment": one with only a "season"
            // counts, an empty "when" or a "season" beside a "moment" does not.
            greetings += !when.empty() && !when.contains("moment") ? 1 : 0;
        }
        need(file, id, greetings, CONDITIONED_GREETINGS, "conditioned greeting or chat lines");
        // A braced pair led by a string becomes a JSON object with that one key, which is the form
        // lines_where expects.
        auto moment = [](const char* name) { return Record{{"moment", name}}; };
        for (std::string_view word : COMFORT_WORDS)
            need(file, id, lines_where(record, {{"moment", "comfort"}, {"comfort", word}}), 1,
                 "\"comfort\" lines for " + std::string(word));
        // Each weather needs a line of its own, so many lines for one cannot make up for another.
        for (std::string_view weather : SeasonCalendar::WEATHERS)
            need(file, id, lines_where(record, {{"moment", "topic_weather"}, {"weather", weather}}),
                 1, "\"topic_weather\" lines for " + std::string(weather));
        for (std::string_view season : SeasonCalendar::SEASONS)
            need(file, id, lines_where(record, {{"moment", "topic_season"}, {"season", season}}), 1,
                 "\"topic_season\" lines for " + std::string(season));
        // The value wanted is true; a line that sets one of these to false does not count.
        for (const char* company : {"with_liked", "with_disliked", "alone"})
            need(file, id, lines_where(record, {{"moment", "topic_friend"}, {company, true}}), 1,
                 std::string("\"topic_friend\" lines ") + company);
        need(file, id, lines_where(record, moment("topic_cafe")), CAFE_TOPICS,
             "\"topic_cafe\" lines");
        for (const char* serve : {"serve_perfect", "serve_good", "serve_miss"})
            need(file, id, lines_where(record, moment(serve)), SERVE_LINES,
                 std::string("\"") + serve + "\" lines");
        const Record likes = record.value("likes_hint", Record::object());
        // Anything but an object counts as no hints at all.
        const int hints = likes.is_object() ? static_cast<int>(likes.size()) : 0;
        // The message spells the range out, so it has to change along with the two constants.
        if (hints < LIKES_HINTS_MIN || hints > LIKES_HINTS_MAX)
            problem(file, id, "has " + std::to_string(hints) + " likes hints, not 2 or 3");
        const Record secrets = record.value("secret_hint", Record::object());
        // A guest without secret items needs no hints.
        for (const std::string& item : guest.secret_items)
            if (record_text(secrets, item).empty())
                problem(file, id, "has no secret hint for " + item);
    }

    // Each text's "{player}" count and each line's conditions, in order.
    static std::vector<std::string> shape(const Record& record) {
        // Holds what a translation must keep and leaves the wording out. The order is fixed, tier
        // texts, then lines, then secret hints, because the two languages are compared entry by
        // entry.
        std::vector<std::string> out;
        for (const TierRange& tier : TIER_RANGES)
            for (const std::string& text : record_texts(record, tier.tier))
                out.push_back(std::string(tier.tier) + " " +
                              std::to_string(count_token(text, PLAYER_TOKEN)));
        for (const Record& line : record.value("lines", Record::array())) {
            // A plain string is treated as a line without conditions and gives "{}" plus its
            // count.
            Record conditions = line.is_object() ? line : Record(Record::object());
            const std::string text =
                line.is_string() ? line.get<std::string>() : record_text(conditions, "text");
            // Taken out only after the text was read. Whatever else the line holds stays in the
            // comparison, not just its "when".
            conditions.erase("text");
            out.push_back(conditions.dump() + " " +
                          std::to_string(count_token(text, PLAYER_TOKEN)));
        }
        const Record hints = record.value("secret_hint", Record::object());
        // The item is part of the entry, so hints for different items never match.
        for (const auto& [item, text] : hints.items())
            out.push_back("secret " + item + " " +
                          std::to_string(count_token(value_as_text(text), PLAYER_TOKEN)));
        return out;
    }

    void check_same_shape(const Guest& guest, const Record& english, const Record& chinese) {
        const std::vector<std::string> en = shape(english);
        const std::vector<std::string> zh = shape(chinese);
        // Stops here because one added or dropped line would shift all that follow and report each
        // of them.
        if (en.size() != zh.size())
            return problem(AMBIENT_ZH, guest.id,
                           "has " + std::to_string(zh.size()) + " lines where English has " +
                               std::to_string(en.size()));
        for (size_t i = 0; i < en.size(); ++i)
            if (en[i] != zh[i])
                problem(AMBIENT_ZH, guest.id,
                        "line " + std::to_string(i + 1) +
                            " differs from English in its conditions or its {player}");
    }

    const ContentAccess& content_;
    std::vector<std::string>& lines_;
    std::vector<Guest> guests_;
    std::set<std::string> speakers_;
    std::set<std::string> ids_;
    int count_ = 0;
};

}  // namespace

// A fresh checker per call starts the count at zero, so lines already in the vector are not
// counted.
int check_dialogue(const ContentAccess& content, std::vector<std::string>& lines) {
    return DialogueChecker(content, lines).run();
}

}  // namespace game
