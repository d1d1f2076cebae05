#pragma once
// Trivia a guest asks about itself, built at random from what the game knows: its
// favourite ingredient, what goes into one of its revealed secret items, and whom it
// likes or would rather not sit beside among the guests the player has met. Three
// options, the answer among them at a random place. Texts come out finished, in the
// player's language.

#include "game/state/item_catalogue_record.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Rng;
}

namespace game {

class RelationshipFacts;
class RosterFacts;

struct QuizQuestion {
    std::string prompt;
    std::vector<std::string> options;
    int answer = 0;

    bool empty() const { return options.empty(); }
    // A trust-test question of the guest data; options and prompt as written.
    static QuizQuestion from_record(const Record& record);
};

struct TriviaFacts {
    const RosterFacts* roster = nullptr;
    const RelationshipFacts* relationships = nullptr;
    // Ingredient ids of the catalogue, in its order.
    std::function<std::vector<std::string>()> ingredient_ids;
    std::function<std::string(std::string_view)> item_name;
    std::function<bool(std::string_view)> recipe_revealed;
    std::function<std::string(std::string_view)> translate;
};

class CharacterTrivia {
  public:
    static constexpr int OPTION_COUNT = 3;
    static constexpr std::array<const char*, 4> KINDS = {"liked_item", "secret_ingredient",
                                                         "liked_character", "disliked_character"};
    static constexpr const char* LIKED_ITEM_PROMPT =
        "If you've been paying attention — which of these is my favourite?";
    static constexpr const char* SECRET_PROMPT = "Which of these goes into my %s?";
    static constexpr const char* LIKED_GUEST_PROMPT = "Who do I most like sharing a table with?";
    static constexpr const char* DISLIKED_GUEST_PROMPT = "Who would I rather not sit beside?";

    explicit CharacterTrivia(TriviaFacts facts) : facts_(std::move(facts)) {}

    // The first of the kinds, tried in a random order, that gives a question; empty when none.
    QuizQuestion build_question(std::string_view character_id, engine::Rng& rng) const;
    // Builds one and throws it away.
    bool has_question(std::string_view character_id, engine::Rng& rng) const;

    // One kind, for tests of each.
    QuizQuestion build_kind(std::string_view kind, std::string_view character_id,
                            engine::Rng& rng) const;

  private:
    QuizQuestion liked_item(const Record& guest, engine::Rng& rng) const;
    QuizQuestion secret_ingredient(const Record& guest, engine::Rng& rng) const;
    QuizQuestion guest_pick(std::string_view character_id, const Record& guest,
                            const char* list_key, const char* prompt, engine::Rng& rng) const;
    std::string tr(std::string_view text) const;
    std::string item_name(std::string_view id) const;
    std::string guest_name(std::string_view id) const;

    TriviaFacts facts_;
};

// The answer among two of `distractors` (those equal to it dropped), all three shuffled;
// empty with fewer than two distractors left.
QuizQuestion assemble_question(std::string prompt, const std::string& answer,
                               std::vector<std::string> distractors, engine::Rng& rng);

}  // namespace game
