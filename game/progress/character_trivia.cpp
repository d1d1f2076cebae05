/*
 * Builds multiple-choice questions about a guest from its record, the ingredient list and the
 * guests already met. build_question tries the kinds in random order through build_kind, and each
 * builder gathers one right answer and a list of wrong ones. assemble_question then cuts, mixes
 * and indexes the options. An empty question means that a kind lacks material, which sends
 * build_question on to the next one. The callbacks in TriviaFacts may be unset, and each use
 * checks for that.
 */
#include "game/progress/character_trivia.h"

#include "engine/core/rng.h"
#include "game/progress/roster_facts.h"
#include "game/state/relationship_facts.h"
#include "game/state/text_fill.h"

#include <algorithm>

namespace game {

namespace {

// The list must not be empty, or the range would run from 0 to -1. The result refers into the
// list, so callers pass a named list that outlives it, never a temporary.
template <typename T>
const T& pick(const std::vector<T>& from, engine::Rng& rng) {
    return from[static_cast<size_t>(rng.randi_range(0, static_cast<int64_t>(from.size()) - 1))];
}

bool holds(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

QuizQuestion QuizQuestion::from_record(const Record& record) {
    QuizQuestion question;
    question.prompt = record_text(record, "prompt");
    question.options = record_texts(record, "options");
    // The answer is an index into the options, counted from 0.
    question.answer = static_cast<int>(record_int(record, "answer", 0));
    return question;
}

QuizQuestion assemble_question(std::string prompt, const std::string& answer,
                               std::vector<std::string> distractors, engine::Rng& rng) {
    // These are finished names, not ids: a different ingredient or guest whose name reads the same
    // as the answer would put two right options on screen.
    std::erase(distractors, answer);
    if (distractors.size() < CharacterTrivia::OPTION_COUNT - 1) return {};
    // This first shuffle decides which two wrong options survive the resize; the second one places
    // the answer.
    rng.shuffle(distractors);
    distractors.resize(CharacterTrivia::OPTION_COUNT - 1);
    distractors.push_back(answer);
    rng.shuffle(distractors);
    QuizQuestion question;
    question.prompt = std::move(prompt);
    // Must run before the options are moved out below. The match is unique because names equal to
    // the answer were erased above.
    question.answer = static_cast<int>(std::find(distractors.begin(), distractors.end(), answer) -
                                       distractors.begin());
    question.options = std::move(distractors);
    return question;
}

std::string CharacterTrivia::tr(std::string_view text) const {
    // Without a translator the text passes through unchanged.
    return facts_.translate ? facts_.translate(text) : std::string(text);
}

std::string CharacterTrivia::item_name(std::string_view id) const {
    return tr(facts_.item_name ? facts_.item_name(id) : std::string(id));
}

std::string CharacterTrivia::guest_name(std::string_view id) const {
    // Reads the roster unchecked; build_kind has already turned away a null one. A guest without a
    // name is shown by its id.
    const Record& guest = facts_.roster->get_character_data(id);
    return tr(record_text(guest, "name", id));
}

QuizQuestion CharacterTrivia::build_question(std::string_view character_id,
                                             engine::Rng& rng) const {
    std::array<const char*, KINDS.size()> order = KINDS;
    rng.shuffle(order);
    for (const char* kind : order) {
        // A kind that comes back empty may still have used random draws, so the outcome for a
        // given seed depends on the failed attempts too.
        QuizQuestion question = build_kind(kind, character_id, rng);
        if (!question.empty()) return question;
    }
    return {};
}

bool CharacterTrivia::has_question(std::string_view character_id, engine::Rng& rng) const {
    // Advances the generator just as a real build does, so a following build_question may well
    // give a different question.
    return !build_question(character_id, rng).empty();
}

QuizQuestion CharacterTrivia::build_kind(std::string_view kind, std::string_view character_id,
                                         engine::Rng& rng) const {
    if (!facts_.roster) return {};
    const Record& guest = facts_.roster->get_character_data(character_id);
    if (kind == "liked_item") return liked_item(guest, rng);
    if (kind == "secret_ingredient") return secret_ingredient(guest, rng);
    if (kind == "liked_character")
        return guest_pick(character_id, guest, "liked_characters", LIKED_GUEST_PROMPT, rng);
    if (kind == "disliked_character")
        return guest_pick(character_id, guest, "disliked_characters", DISLIKED_GUEST_PROMPT, rng);
    return {};
}

QuizQuestion CharacterTrivia::liked_item(const Record& guest, engine::Rng& rng) const {
    const std::vector<std::string> liked = record_texts(guest, "liked_items");
    if (liked.empty()) return {};
    const std::string answer = item_name(pick(liked, rng));
    std::vector<std::string> others;
    // The guest's other liked ingredients are kept out, as they would be right answers as well.
    // With no ingredient source there are no wrong options, and the question comes out empty.
    for (const std::string& id :
         facts_.ingredient_ids ? facts_.ingredient_ids() : std::vector<std::string>{})
        if (!holds(liked, id)) others.push_back(item_name(id));
    return assemble_question(tr(LIKED_ITEM_PROMPT), answer, std::move(others), rng);
}

QuizQuestion CharacterTrivia::secret_ingredient(const Record& guest, engine::Rng& rng) const {
    // Points into the guest's record, which is not changed here, instead of copying the items.
    std::vector<const Record*> revealed;
    if (const auto items = guest.find("secret_menu_items");
        items != guest.end() && items->is_array()) {
        for (const Record& item : *items) {
            if (!item.is_object()) continue;
            const std::string id = record_text(item, "id");
            // With no recipe_revealed callback nothing counts as revealed, so a secret recipe is
            // not given away. Items without ingredients are left out because the answer is picked
            // from that list.
            if (facts_.recipe_revealed && facts_.recipe_revealed(id) &&
                !record_texts(item, "ingredients").empty())
                revealed.push_back(&item);
        }
    }
    if (revealed.empty()) return {};
    const Record& item = *pick(revealed, rng);
    const std::vector<std::string> inside = record_texts(item, "ingredients");
    const std::string answer = item_name(pick(inside, rng));
    std::vector<std::string> others;
    for (const std::string& id :
         facts_.ingredient_ids ? facts_.ingredient_ids() : std::vector<std::string>{})
        if (!holds(inside, id)) others.push_back(item_name(id));
    const std::string name = record_text(item, "name");
    // The item's name is translated on its own and then put into the translated sentence; a
    // nameless item shows as "?".
    std::string prompt = fill(tr(SECRET_PROMPT), {name.empty() ? std::string("?") : tr(name)});
    return assemble_question(std::move(prompt), answer, std::move(others), rng);
}

QuizQuestion CharacterTrivia::guest_pick(std::string_view character_id, const Record& guest,
                                         const char* list_key, const char* prompt,
                                         engine::Rng& rng) const {
    // Met means more than 0 relationship points; the asking guest is excluded. Without
    // relationships nobody counts as met and the question stays empty.
    std::vector<std::string> met;
    for (const std::string& id : facts_.roster->get_all_character_ids())
        if (id != character_id && facts_.relationships && facts_.relationships->get_points(id) > 0)
            met.push_back(id);
    const std::vector<std::string> listed = record_texts(guest, list_key);
    std::vector<std::string> answers;
    for (const std::string& id : listed)
        if (holds(met, id)) answers.push_back(id);
    if (answers.empty()) return {};
    const std::string answer = guest_name(pick(answers, rng));
    // Wrong options are met guests who are not on the list. With A, B and C met and A and D
    // listed, the answer is A and the others are B and C; had only A and B been met, one wrong
    // option would be too few.
    std::vector<std::string> others;
    for (const std::string& id : met)
        if (!holds(listed, id)) others.push_back(guest_name(id));
    return assemble_question(tr(prompt), answer, std::move(others), rng);
}

}  // namespace game
