#pragma once
// The modal panel that asks a guest's questions (group "quiz_panel"): its trust test,
// all at once or one question per visit, and the trivia question of the chat menu. One
// button per option; an ending shows its lines and waits for "Done". Built over the
// layout "scenes/ui/quiz_panel.json".

#include "game/progress/character_trivia.h"
#include "game/ui/layout_panel.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Label;
class ModalLayer;
class VBoxContainer;
}  // namespace engine

namespace game {

class Services;

// The trivia builder over the game's services.
CharacterTrivia trivia_for(Services& services);

class QuizPanel : public LayoutPanel {
  public:
    static constexpr const char* LAYOUT_PATH = "scenes/ui/quiz_panel.json";
    static constexpr const char* GROUP = "quiz_panel";
    static constexpr const char* MODE_TRUST = "trust";
    static constexpr const char* MODE_TRIVIA = "trivia";
    static constexpr int TRIVIA_POINTS = 3;
    static constexpr float OPTION_MIN_HEIGHT = 48.0f;
    static constexpr int OPTION_FONT_SIZE = 16;

    static constexpr const char* TRUST_TITLE = "A test of trust";
    static constexpr const char* TRIVIA_TITLE = "A question for you";
    static constexpr const char* PROGRESS = "Question %d of %d";
    static constexpr const char* PASSED = "You understood.";
    static constexpr const char* PASSED_LINE =
        "%s meets your eyes and, for once, doesn't look away.";
    static constexpr const char* CLOSED = "The moment closes.";
    static constexpr const char* FAILED_LINE =
        "That wasn't it. %s draws back — you'll have to earn the question again.";
    static constexpr const char* SO_FAR = "Right so far.";
    static constexpr const char* SO_FAR_LINE =
        "%s nods, pleased — come back and they'll ask the next one.";
    static constexpr const char* VISIT_FAILED_LINE =
        "Not quite. %s starts the questions over — you'll pick it up next visit.";
    static constexpr const char* REMEMBERED = "You remembered.";
    static constexpr const char* GIFT_LINE = "%s beams, and presses %s into your hands.";
    static constexpr const char* LISTENED_LINE = "%s lights up — you'd been listening after all.";
    static constexpr const char* NOT_QUITE = "Not quite.";
    static constexpr const char* LAUGHS_LINE =
        "%s laughs it off — they'll ask you again another day.";

    QuizPanel(Services& services, std::unique_ptr<engine::Control> layout);
    ~QuizPanel() override;

    // The guest's trust test; nothing without questions or past the last one.
    void open(std::string_view character_id);
    // A trivia question; nothing when none can be built.
    void open_trivia(std::string_view character_id);
    void answer(int index);
    // "Done": unfreezes the world and hides.
    void done();

    bool is_open() const;
    const std::string& mode() const { return mode_; }
    const std::string& guest() const { return guest_; }
    const std::vector<QuizQuestion>& questions() const { return questions_; }
    size_t index() const { return index_; }
    engine::Label* prompt() const { return prompt_; }
    engine::Label* result() const { return result_; }
    engine::Label* progress() const { return progress_; }
    engine::VBoxContainer* options() const { return options_; }
    engine::Button* done_button() const { return done_button_; }

    // "open GUEST", "open_trivia GUEST" and "answer N".
    bool automation_call(std::string_view action, std::string_view argument) override;
    std::optional<std::string> automation_property(std::string_view name) const override;

  private:
    void find_parts(LayoutParts& parts) override;
    void begin(std::string_view character_id, const char* title);
    void show_question();
    void finish(const char* prompt, const std::string& result);
    void clear_options();
    void answer_trust(bool right);
    void answer_trivia(bool right);
    std::string tr(std::string_view text) const;
    std::string guest_name() const;
    std::string line(const char* pattern, const std::vector<std::string>& values) const;

    Services& services_;
    std::string guest_;
    std::string mode_ = MODE_TRUST;
    std::vector<QuizQuestion> questions_;
    size_t index_ = 0;
    bool per_visit_ = false;

    engine::ModalLayer* layer_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* progress_ = nullptr;
    engine::Label* prompt_ = nullptr;
    engine::VBoxContainer* options_ = nullptr;
    engine::Label* result_ = nullptr;
    engine::Button* done_button_ = nullptr;
};

}  // namespace game
