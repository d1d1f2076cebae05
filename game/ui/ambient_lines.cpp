/*
 * Chooses what a guest says from the lines in the guest's record. build_pool() turns the record
 * into lines with conditions and a points range, pick_candidates() keeps those that suit the
 * moment and prefers the most specific, and LineBags::draw() takes one of them at random without
 * repeating itself during a visit. Conditions are compared with the record made by
 * LineContext::to_record(), so its keys are the vocabulary a line can use. The bags and spoken
 * texts are the only state kept between calls.
 */
#include "game/ui/ambient_lines.h"

#include "engine/core/rng.h"

#include <algorithm>

namespace game {

namespace {

// A control character that ordinary text does not contain, so that the joined parts of a key
// cannot run together: "ab" with "c" and "a" with "bc" stay different.
constexpr std::string_view KEY_SEP = "\x1f";

const TierRange* find_tier(std::string_view tier) {
    for (const TierRange& range : TIER_RANGES)
        if (tier == range.tier) return &range;
    return nullptr;
}

// The tier sets both ends of the range first, then min_rel and max_rel each replace their own end.
// A line with a tier and only min_rel keeps the tier's upper end.
AmbientLine object_line(const Record& element) {
    AmbientLine line;
    line.text = record_text(element, "text");
    if (const auto when = element.find("when"); when != element.end() && when->is_object())
        line.when = *when;
    if (const TierRange* tier = find_tier(record_text(element, "tier"))) {
        line.min_rel = tier->min_rel;
        line.max_rel = tier->max_rel;
    }
    line.min_rel = static_cast<int>(record_int(element, "min_rel", line.min_rel));
    line.max_rel = static_cast<int>(record_int(element, "max_rel", line.max_rel));
    return line;
}

// A condition value against the context's: a boolean as a boolean, a list by holding it,
// anything else as text.
bool value_holds(const Record& wanted, const Record& actual) {
    if (wanted.is_boolean()) {
        // A number is true unless zero and a string unless empty, so a condition can ask whether a
        // text fact is set at all. Anything else, such as a list, counts as false.
        bool truth = actual.is_boolean()  ? actual.get<bool>()
                     : actual.is_number() ? actual.get<double>() != 0.0
                     : actual.is_string() ? !actual.get<std::string>().empty()
                                          : false;
        return wanted.get<bool>() == truth;
    }
    if (wanted.is_array()) {
        const std::string text = value_as_text(actual);
        return std::any_of(wanted.begin(), wanted.end(),
                           [&text](const Record& v) { return value_as_text(v) == text; });
    }
    return value_as_text(wanted) == value_as_text(actual);
}

// One listed guest being present is enough; an empty list or an id that is not a string never
// matches.
bool with_holds(const Record& wanted, const std::vector<std::string>& others) {
    auto present = [&others](const Record& id) {
        return id.is_string() &&
               std::find(others.begin(), others.end(), id.get<std::string>()) != others.end();
    };
    if (wanted.is_array()) return std::any_of(wanted.begin(), wanted.end(), present);
    return present(wanted);
}

}  // namespace

// A condition on a key absent from here never holds, apart from "with", which is matched against
// the others directly.
Record LineContext::to_record() const {
    return Record{{"moment", moment},
                  {"weather", weather},
                  {"season", season},
                  {"time", time},
                  {"room", room},
                  {"comfort", comfort},
                  {"others", others},
                  {"alone", others.empty()},
                  {"with_liked", with_liked},
                  {"with_disliked", with_disliked},
                  {"first_visit", first_visit},
                  {"away_days", away_days},
                  {"first_today", first_today}};
}

// Each limit belongs to the later part: 11.9 gives the first word, 12.0 the second, 17.0 the third
// and 20.0 the last. Hours just after midnight give the first word.
std::string time_of_day(double hour) {
    const size_t at = hour < 12.0 ? 0 : hour < 17.0 ? 1 : hour < 20.0 ? 2 : 3;
    return std::string(TIMES_OF_DAY[at]);
}

std::string comfort_word(double comfort) {
    // Tested from the top down: 1.5 gives index 0, 0.5 gives 1, -0.5 gives 3, and what lies
    // between -0.5 and 0.5 gives 2.
    const size_t at = comfort >= 1.5 ? 0 : comfort >= 0.5 ? 1 : comfort <= -0.5 ? 3 : 2;
    return std::string(COMFORT_WORDS[at]);
}

std::vector<AmbientLine> build_pool(const Record& record) {
    std::vector<AmbientLine> pool;
    if (!record.is_object()) return pool;
    for (const TierRange& tier : TIER_RANGES) {
        for (const std::string& text : record_texts(record, tier.tier))
            pool.push_back({text, Record::object(), tier.min_rel, tier.max_rel});
    }
    const auto lines = record.find("lines");
    if (lines == record.end() || !lines->is_array()) return pool;
    for (const Record& element : *lines) {
        // A bare string has no conditions and covers 0 to 100 points; elements that are neither
        // string nor object are skipped.
        if (element.is_string())
            pool.push_back({element.get<std::string>(), Record::object(), 0, 100});
        else if (element.is_object())
            pool.push_back(object_line(element));
    }
    return pool;
}

bool line_fits(const AmbientLine& line, const LineContext& context) {
    // A line that names no moment suits only greetings and chats, so the other moments use only
    // lines written for them.
    if (!line.when.contains("moment") && context.moment != MOMENT_GREETING &&
        context.moment != MOMENT_CHAT)
        return false;
    const Record facts = context.to_record();
    for (const auto& [key, wanted] : line.when.items()) {
        // A minimum, not an exact match: a line asking for 3 fits after 3 or 5 days away, but
        // never on a first visit.
        if (key == "away_days") {
            if (context.first_visit || !wanted.is_number() ||
                context.away_days < wanted.get<double>())
                return false;
        } else if (key == "with") {
            if (!with_holds(wanted, context.others)) return false;
        } else {
            const auto actual = facts.find(key);
            if (actual == facts.end() || !value_holds(wanted, *actual)) return false;
        }
    }
    return true;
}

std::vector<std::string> pick_candidates(const std::vector<AmbientLine>& pool,
                                         const LineContext& context, int points) {
    // Sorted with the highest number of conditions first, so the most specific lines are added
    // before the general ones.
    std::map<size_t, std::vector<std::string>, std::greater<>> by_specificity;
    for (const AmbientLine& line : pool) {
        if (points < line.min_rel || points > line.max_rel || !line_fits(line, context)) continue;
        by_specificity[line.when.size()].push_back(line.text);
    }
    std::vector<std::string> out;
    for (const auto& [specificity, texts] : by_specificity) {
        // Tested between groups, so a group is always taken whole. If MIN_VARIETY were 3, groups
        // of 2, 2 and 5 lines would give the first four.
        if (out.size() >= MIN_VARIETY) break;
        out.insert(out.end(), texts.begin(), texts.end());
    }
    return out;
}

std::string LineBags::draw(std::string_view guest, std::string_view moment,
                           const std::vector<std::string>& candidates, int visit,
                           engine::Rng& rng) {
    auto spoken_it = spoken_.find(guest);
    if (spoken_it == spoken_.end()) spoken_it = spoken_.emplace(std::string(guest), Spoken{}).first;
    Spoken& spoken = spoken_it->second;
    // Spoken texts are kept per guest across all moments, so a line used as a greeting is not
    // repeated in chat until the visit number changes.
    if (spoken.visit != visit) {
        spoken.visit = visit;
        spoken.texts.clear();
    }
    std::string key = std::string(guest) + std::string(KEY_SEP) + std::string(moment);
    // The candidates are part of the key, so a changed selection gets a bag of its own and never
    // draws a line that no longer fits.
    for (const std::string& text : candidates) key += std::string(KEY_SEP) + text;
    std::vector<std::string>& bag = bags_[key];
    std::string taken;
    bool found = false;
    // The second attempt is for a leftover bag holding only spoken lines: it is emptied, refilled
    // and searched once more. If every candidate was spoken this visit, the result is an empty
    // string. With A and B, the third draw of a visit returns nothing.
    for (int attempt = 0; attempt < 2 && !found && !candidates.empty(); ++attempt) {
        if (bag.empty()) {
            bag = candidates;
            rng.shuffle(bag);
        }
        // Passes over spoken lines without removing them, so they stay in the bag for a later
        // visit.
        const auto fresh = std::find_if(bag.begin(), bag.end(), [&spoken](const std::string& t) {
            return !spoken.texts.contains(t);
        });
        if (fresh == bag.end()) {
            bag.clear();
            continue;
        }
        // Copied before the erase, which invalidates the iterator.
        taken = *fresh;
        bag.erase(fresh);
        found = true;
    }
    if (found) spoken.texts.insert(taken);
    return taken;
}

}  // namespace game
