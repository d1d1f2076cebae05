/*
 * Asks a guest's multiple-choice questions in one of two modes, trust or trivia. open() and
 * open_trivia() fill questions_, mode_, per_visit_ and index_, then begin() shows the layer and
 * the first question. A pressed option reaches answer(), which hands over to the mode's own
 * method; that either shows the next question or calls finish() with a result. done() clears this
 * state and the shared interaction_active flag that begin() set.
 */
#include "game/ui/quiz_panel.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/modal_layer.h"
#include "game/guests/character_manager.h"
#include "game/progress/relationship_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/state/text_fill.h"

#include <charconv>

namespace game {

namespace {

constexpr const char* LOG = "QuizPanel";

}  // namespace

// The callbacks can run after this function has returned, so they hold pointers to the game state
// and the locale by value, not references to locals. The result must not outlive those two, nor
// the roster and relationship system it points to.
CharacterTrivia trivia_for(Services& services) {
    TriviaFacts facts;
    facts.roster = &services.character_manager();
    facts.relationships = &services.relationship_system();
    GameState* state = &services.game_state();
    const Locale* locale = &services.locale();
    facts.ingredient_ids = [state] {
        std::vector<std::string> ids;
        for (const Record& item : state->catalogue().get_ingredients()) {
            const std::string id = record_text(item, "id");
            if (!id.empty()) ids.push_back(id);
        }
        return ids;
    };
    facts.item_name = [state](std::string_view id) { return state->get_item_display_name(id); };
    facts.recipe_revealed = [state](std::string_view id) { return state->is_recipe_revealed(id); };
    facts.translate = [locale](std::string_view text) { return locale->t(text); };
    return CharacterTrivia(std::move(facts));
}

QuizPanel::QuizPanel(Services& services, std::unique_ptr<engine::Control> layout)
    : LayoutPanel("QuizPanel", LOG, "panel"), services_(services) {
    add_to_group(GROUP);
    if (!adopt_layout(std::move(layout), "no panel layout; the quiz never opens")) return;
    done_button_->pressed.connect(this, [this] { done(); });
    layer_->hide();
}

QuizPanel::~QuizPanel() = default;

void QuizPanel::find_parts(LayoutParts& parts) {
    const std::string column = "Center/Plate/Column/";
    parts.find(layer_, "");
    parts.find(title_, column + "Title");
    parts.find(name_, column + "Name");
    parts.find(progress_, column + "Progress");
    parts.find(prompt_, column + "Prompt");
    parts.find(options_, column + "Options");
    parts.find(result_, column + "Result");
    parts.find(done_button_, column + "Done");
}

bool QuizPanel::is_open() const {
    return layer_ && layer_->is_visible();
}

std::string QuizPanel::tr(std::string_view text) const {
    return services_.locale().t(text);
}

std::string QuizPanel::guest_name() const {
    const Record& guest = services_.character_manager().get_character_data(guest_);
    return tr(record_text(guest, "name", guest_));
}

// The pattern is translated before the values go in, since a filled line would no longer match its
// source text.
std::string QuizPanel::line(const char* pattern, const std::vector<std::string>& values) const {
    return fill(tr(pattern), values);
}

void QuizPanel::open(std::string_view character_id) {
    if (!wired()) return;
    RelationshipSystem& relationships = services_.relationship_system();
    const Record questions = relationships.get_active_questions(character_id);
    if (!questions.is_array() || questions.empty()) return;
    const bool per_visit = relationships.questions_per_visit(character_id);
    // A per-visit quiz resumes where the last visit stopped: progress 2 of 5 starts at index 2,
    // the third question. Negative progress counts as 0, as the cast to size_t would make it huge.
    // Other quizzes start at the first question.
    const size_t start =
        per_visit
            ? static_cast<size_t>(std::max(0, relationships.get_question_progress(character_id)))
            : 0;
    // With no question left nothing opens, which also keeps index_ within questions_ as
    // show_question() requires.
    if (start >= questions.size()) return;
    questions_.clear();
    for (const Record& question : questions)
        questions_.push_back(QuizQuestion::from_record(question));
    mode_ = MODE_TRUST;
    per_visit_ = per_visit;
    index_ = start;
    begin(character_id, TRUST_TITLE);
}

void QuizPanel::open_trivia(std::string_view character_id) {
    if (!wired()) return;
    QuizQuestion question = trivia_for(services_).build_question(character_id, services_.rng());
    // No question could be built, so the panel stays as it was.
    if (question.empty()) return;
    questions_ = {std::move(question)};
    mode_ = MODE_TRIVIA;
    per_visit_ = false;
    index_ = 0;
    begin(character_id, TRIVIA_TITLE);
}

void QuizPanel::begin(std::string_view character_id, const char* title) {
    // Set first, as guest_name() looks the name up by guest_.
    guest_ = std::string(character_id);
    title_->set_text(title);
    name_->set_text(guest_name());
    result_->hide();
    // Has to be hidden again here: answer() takes a visible done button to mean that a result is
    // on show.
    done_button_->hide();
    services_.game_state().interaction_active = true;
    layer_->popup();
    show_question();
}

void QuizPanel::clear_options() {
    while (!options_->children().empty()) options_->remove_child(options_->children().back().get());
}

void QuizPanel::show_question() {
    const QuizQuestion& question = questions_[index_];
    const bool trust = mode_ == MODE_TRUST;
    progress_->set_visible(trust);
    if (trust)
        progress_->set_text(
            line(PROGRESS, {std::to_string(index_ + 1), std::to_string(questions_.size())}));
    // Authored trust questions are source texts; trivia comes built in the player's language.
    prompt_->set_text(trust ? tr(question.prompt) : question.prompt);
    clear_options();
    options_->show();
    for (size_t i = 0; i < question.options.size(); ++i) {
        auto* button = options_->make_child<engine::Button>("Option" + std::to_string(i + 1));
        button->set_theme_type_variation("IconButton");
        button->set_auto_translate(false);
        button->set_text(trust ? tr(question.options[i]) : question.options[i]);
        button->set_autowrap(true);
        button->set_font_size_override(OPTION_FONT_SIZE);
        button->set_custom_minimum_size({0.0f, OPTION_MIN_HEIGHT});
        button->set_h_size_flags(engine::SIZE_EXPAND_FILL);
        // Buttons are named from 1 but answers count from 0, so Option1 answers with 0.
        const int index = static_cast<int>(i);
        button->pressed.connect(this, [this, index] {
            // After the press: the answer removes the buttons.
            if (tree()) tree()->call_deferred([this, index] { answer(index); });
        });
    }
}

void QuizPanel::answer(int index) {
    // A deferred answer can arrive late, after done() has closed the panel or once a result is on
    // show; it is then dropped.
    if (!is_open() || done_button_->is_visible() || index_ >= questions_.size()) return;
    const bool right = index == questions_[index_].answer;
    if (mode_ == MODE_TRIVIA)
        answer_trivia(right);
    else
        answer_trust(right);
}

void QuizPanel::answer_trust(bool right) {
    RelationshipSystem& relationships = services_.relationship_system();
    const std::string name = guest_name();
    // In a single sitting a miss ends the quiz with nothing reported, and the next open() starts
    // from the first question. The relationship system hears once, after the last right answer.
    if (!per_visit_) {
        if (!right) return finish(CLOSED, line(FAILED_LINE, {name}));
        if (++index_ < questions_.size()) return show_question();
        relationships.notify_questions(guest_);
        return finish(PASSED, line(PASSED_LINE, {name}));
    }
    // With one question per visit the conversation is reported whether or not the answer is right;
    // a miss also resets the request.
    relationships.notify_conversation(guest_);
    if (!right) {
        relationships.reset_active_request(guest_);
        return finish(CLOSED, line(VISIT_FAILED_LINE, {name}));
    }
    // index_ isn't advanced here, as the next open() reads the stored progress. At index 1 of 3, 2
    // >= 3 is false and the visit ends with SO_FAR.
    const bool last = index_ + 1 >= questions_.size();
    relationships.notify_questions(guest_);
    if (last) return finish(PASSED, line(PASSED_LINE, {name}));
    finish(SO_FAR, line(SO_FAR_LINE, {name}));
}

void QuizPanel::answer_trivia(bool right) {
    const std::string name = guest_name();
    // A wrong trivia answer touches neither gifts nor points.
    if (!right) return finish(NOT_QUITE, line(LAUGHS_LINE, {name}));
    RelationshipSystem& relationships = services_.relationship_system();
    const std::string gift = relationships.grant_conversation_gift(guest_);
    // A gift replaces the points: only when the returned id is empty are TRIVIA_POINTS added.
    if (!gift.empty())
        return finish(
            REMEMBERED,
            line(GIFT_LINE, {name, tr(services_.game_state().get_item_display_name(gift))}));
    relationships.add_points(guest_, TRIVIA_POINTS);
    finish(REMEMBERED, line(LISTENED_LINE, {name}));
}

// `prompt` is still a source text and is translated here, while `result` comes already translated
// from line().
void QuizPanel::finish(const char* prompt, const std::string& result) {
    clear_options();
    options_->hide();
    progress_->hide();
    prompt_->set_text(tr(prompt));
    result_->set_text(result);
    result_->show();
    done_button_->show();
}

void QuizPanel::done() {
    if (!wired()) return;
    services_.game_state().interaction_active = false;
    clear_options();
    guest_.clear();
    questions_.clear();
    index_ = 0;
    mode_ = MODE_TRUST;
    per_visit_ = false;
    layer_->hide();
}

// For the two open actions true means the action was known, not that a quiz started; the "open"
// property tells that.
bool QuizPanel::automation_call(std::string_view action, std::string_view argument) {
    if (action == "open") {
        open(argument);
        return true;
    }
    if (action == "open_trivia") {
        open_trivia(argument);
        return true;
    }
    if (action == "answer") {
        int index = 0;
        const auto [end, error] =
            std::from_chars(argument.data(), argument.data() + argument.size(), index);
        // The whole argument has to be a number: "2" passes, while "2x", " 2" and an empty one
        // return false.
        if (error != std::errc() || end != argument.data() + argument.size()) return false;
        answer(index);
        return true;
    }
    return false;
}

std::optional<std::string> QuizPanel::automation_property(std::string_view name) const {
    if (name == "mode") return mode_;
    if (name == "open") return is_open() ? "true" : "false";
    if (name == "guest") return guest_;
    if (name == "index") return std::to_string(index_);
    // Gives the right option's index, in the form the "answer" action takes.
    if (name == "answer")
        return index_ < questions_.size() ? std::to_string(questions_[index_].answer) : "";
    if (name == "interaction_active")
        return services_.game_state().interaction_active ? "true" : "false";
    return std::nullopt;
}

}  // namespace game
