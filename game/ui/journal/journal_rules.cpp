/*
 * Turns points, served foods, story ids and raw story text into the values and marked-up strings
 * the journal shows. The functions keep no state and reach the game through callbacks for
 * translation, ingredients and picture lookup. Story text passes through format_story, which
 * cleans each line and hands it to format_line for its tags, while points become half hearts first
 * and then a row of five hearts.
 */
#include "game/ui/journal/journal_rules.h"

#include "game/progress/storybook_entry.h"
#include "game/ui/journal/journal_constants.h"

#include <algorithm>
#include <cctype>

namespace game::journal {

namespace {

// The result is a view into the caller's text and is valid only as long as that text. The cast is
// needed because std::isspace is undefined for negative char values.
std::string_view trim(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The search resumes after the inserted text, so a replacement containing `from` is not replaced
// again. `from` must not be empty, as it would match at every step and the loop would not end.
std::string replace_all(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Strips at most one quote from each side. A lone quote is used up by the first test, hence the
// second check for empty.
std::string speaker_of(std::string_view before_colon) {
    std::string_view name = trim(before_colon);
    if (!name.empty() && name.front() == '"') name.remove_prefix(1);
    if (!name.empty() && name.back() == '"') name.remove_suffix(1);
    return std::string(name);
}

// Needs a non-empty line, since it reads the front character; format_story skips blank ones. A
// bracketed line is coloured whole even if it holds a colon. Otherwise the first colon splits off
// the speaker: "Mia: Hi" becomes "[b]Mia:[/b] Hi" when the name translates to itself.
std::string format_line(const std::string& line,
                        const std::function<std::string(std::string_view)>& translate) {
    if (line.front() == '[') return stage_color_tag() + line + "[/color]";
    std::size_t colon = line.find(':');
    if (colon != std::string::npos && colon > 0)
        return "[b]" + translate(speaker_of(std::string_view(line).substr(0, colon))) + ":[/b]" +
               line.substr(colon + 1);
    return line;
}

}  // namespace

bool is_met(std::string_view id, int points, const StorybookEntry* entry) {
    if (id.empty()) return false;
    if (points > 0) return true;
    return entry &&
           (!entry->favourite_foods.empty() || !entry->stories.empty() || !entry->memories.empty());
}

// Ten points make a half heart, rounded down: 35 gives 3. Negative points give 0, and 100 or more
// give 10.
int half_hearts(int points) {
    return std::clamp(points / 10, 0, 10);
}

// Heart i is full from 2i + 2 half hearts and half from 2i + 1. With 35 points, h is 3: one full
// heart, one half, three empty.
std::array<HeartState, 5> heart_states(int points) {
    const int h = half_hearts(points);
    std::array<HeartState, 5> row{};
    for (int i = 0; i < 5; ++i)
        row[i] = h >= 2 * (i + 1) ? HeartState::full
                 : h >= 2 * i + 1 ? HeartState::half
                                  : HeartState::empty;
    return row;
}

std::string_view heart_state_name(HeartState state) {
    switch (state) {
        case HeartState::full:
            return "full";
        case HeartState::half:
            return "half";
        case HeartState::empty:
            break;
    }
    return "empty";
}

std::string_view tier_label(int points) {
    if (points >= 100) return "Best Friend";
    if (points >= 60) return "Close Friend";
    if (points >= 30) return "Friend";
    if (points > 0) return "Regular";
    return "Stranger";
}

// Keeps the order of first discovery, and an ingredient shared by several foods is listed once.
std::vector<std::string> discovered_liked_ingredients(const std::vector<std::string>& served_foods,
                                                      const std::vector<std::string>& liked,
                                                      const IngredientsOf& ingredients_of) {
    std::vector<std::string> found;
    for (const std::string& food : served_foods)
        for (const std::string& ingredient : ingredients_of(food))
            if (std::find(liked.begin(), liked.end(), ingredient) != liked.end() &&
                std::find(found.begin(), found.end(), ingredient) == found.end())
                found.push_back(ingredient);
    return found;
}

// Reads the digits after the last underscore, so "mia_story_30" gives 30. An id without an
// underscore is read whole, and one without digits gives 0.
int story_threshold(std::string_view story_id) {
    std::size_t underscore = story_id.rfind('_');
    std::string_view tail =
        underscore == std::string_view::npos ? story_id : story_id.substr(underscore + 1);
    // The limit below keeps this within an int: the largest value still extended is 99999999,
    // which becomes at most 999999999.
    int value = 0;
    bool digits = false;
    for (char c : tail) {
        if (!std::isdigit(static_cast<unsigned char>(c))) continue;
        digits = true;
        // A number too long for a milestone stays at the largest one reachable.
        if (value < 100000000) value = value * 10 + (c - '0');
    }
    return digits ? value : 0;
}

bool story_is_written(std::string_view text) {
    return !trim(text).empty() && text.find("[TODO") == std::string_view::npos;
}

std::string format_story(std::string_view text,
                         const std::function<std::string(std::string_view)>& translate) {
    std::string out;
    std::size_t start = 0;
    // `<=` lets the loop also handle an empty tail; after the last line, start is size + 1 and the
    // loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty()) continue;
        if (!out.empty()) out += "\n\n";
        // Escaped colons are restored before the line is split, so "\:" can mark a speaker too.
        out += format_line(replace_all(std::string(line), "\\:", ":"), translate);
    }
    return out;
}

std::string stage_color_tag() {
    return std::string("[color=#") + STAGE_COLOR_HEX + "]";
}

std::string story_placeholder(std::string_view sentence) {
    return stage_color_tag() + "[i]" + std::string(sentence) + "[/i][/color]";
}

std::string plant_stage_path(std::string_view sprite_id, int stage) {
    return std::string(PLANT_SPRITE_DIR) + "/" + std::string(sprite_id) + "/stage_" +
           std::to_string(stage) + ".png";
}

// Stages are numbered from 1 and counting stops at the first gap: pictures 1, 2 and 4 give 2.
int plant_stage_count(std::string_view sprite_id, const PictureExists& exists) {
    if (sprite_id.empty()) return 0;
    int count = 0;
    while (count < MAX_PLANT_STAGES && exists(plant_stage_path(sprite_id, count + 1))) ++count;
    return count;
}

}  // namespace game::journal
