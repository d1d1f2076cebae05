#pragma once
// The game's front to the timeline runner, a layer above the panels (group
// "dialogue_box"): a guest's milestone story when the milestone is reached, short
// ambient lines by tier, situation and a no-repeat bag, topic menus written as
// timeline text whose picks run actions, the guest's hints about what it likes and
// about a secret item, typing blips in the guest's voice and the guests' names in the
// player's language. While one of its conversations plays the world stays frozen;
// each ends with its own `dialogue_finished`, in the order they were started.

#include "engine/ui/control.h"
#include "game/ui/ambient_lines.h"
#include "game/ui/conversation_runner.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DialogueRunner;
}

namespace game {

class Services;

// One question of a topic menu: the label (a source text, translated here), the
// guest's finished reply (may be empty), whether picking it ends the conversation and
// what runs when it is picked, before the reply shows.
struct TopicEntry {
    std::string text;
    std::string reply;
    bool ends = false;
    std::function<void()> on_choose;
};

struct CategoryHint {
    const char* category;
    const char* phrase;
};

class DialogueBox : public engine::Control {
  public:
    static constexpr const char* GROUP = "dialogue_box";
    static constexpr const char* AMBIENT_PATH = "data/ambient_dialogue.json";
    static constexpr const char* AMBIENT_ZH_PATH = "data/i18n/ambient_dialogue_zh.json";
    static constexpr const char* TIMELINE_DIR = "dialogue/";
    static constexpr const char* TIMELINE_ZH_DIR = "dialogue/zh/";
    static constexpr const char* UNFINISHED_MARK = "[TODO";
    static constexpr int BLIP_EVERY = 2;
    static constexpr const char* TOPIC_LABEL = "topics";
    static constexpr const char* TOPIC_OPENER_FALLBACK = "Yes, {player}? What is it?";
    static constexpr const char* NOT_FUSSY = "Oh, I'm not fussy. Surprise me sometime.";
    static constexpr const char* SOFT_SPOT = "Hmm… let's just say I have a soft spot for %s.";
    static constexpr const char* SECRET_FORMAT =
        "%s? %s — %s. Bring me that, made well, and you'll have made my day.";
    static constexpr const char* SERVED_ICED = "served iced";
    static constexpr const char* SERVED_HOT = "served hot";
    static constexpr const char* ANY_CATEGORY = "a little of everything";
    static constexpr CategoryHint CATEGORY_HINTS[] = {
        {"powder", "something rich you stir into a cup"},
        {"dairy", "something soft and creamy"},
        {"protein", "something hearty"},
        {"carbs", "something warm and filling"},
        {"bakery", "something fresh-baked"},
        {"herb_floral", "something floral"},
        {"fruit", "something sweet with a little bite"},
        {"spice", "something with a bit of a kick"},
        {"produce", "something green and fresh"},
        {"specialty", "a little indulgence"},
        {"nut", "something nutty"},
        {"tea", "a good leaf, brewed patiently"},
        {"luxury", "only the finest things"},
    };

    // On screen: the engine's runner with the café's choice layer, the placeholder
    // portrait and an entry per guest.
    explicit DialogueBox(Services& services);
    // Over another runner (tests record what it is handed).
    DialogueBox(Services& services, ConversationRunner& runner);
    ~DialogueBox() override;

    void play_milestone(std::string_view character_id, int threshold);
    // Speaks a picked line as a one-line timeline; false when there is no line.
    bool play_visit(std::string_view character_id, std::string_view moment = MOMENT_GREETING);
    // "" when nothing fits or everything that fits was said this visit.
    std::string pick_line(std::string_view character_id, std::string_view moment);
    bool has_line_for(std::string_view character_id, std::string_view moment);
    std::string get_likes_hint(std::string_view character_id);
    // `item`: the secret menu item's record.
    std::string get_secret_hint(std::string_view character_id, const Record& item);
    // False, and nothing plays, for an empty list.
    bool play_topics(std::string_view character_id, std::string_view opener,
                     const std::vector<TopicEntry>& topics, std::string_view close_text);

    // The guest of the conversation playing now; "" when none of this box's plays.
    std::string current_guest() const;
    bool in_conversation() const { return !tickets_.empty(); }
    ConversationRunner& runner() { return *runner_; }
    // The on-screen runner; null over another runner.
    engine::DialogueRunner* dialogue_runner() const { return screen_runner_; }

    // The entries of the guest data, in the current language.
    void load_character_entries();
    // The ambient data again, in the current language, and the shown names.
    void reload_language();

    // What a blip plays (the guest's voice through the sound service unless set).
    void set_voice(std::function<void(std::string_view)> play) { voice_ = std::move(play); }

    // A guest's line context now.
    LineContext line_context(std::string_view character_id, std::string_view moment) const;

    // Scripts: "play_milestone GUEST THRESHOLD" as a milestone's reach does, and
    // "play_visit GUEST [MOMENT]".
    bool automation_call(std::string_view action, std::string_view argument) override;
    std::optional<std::string> automation_property(std::string_view name) const override;

    void process(double dt) override;

    engine::Signal<const std::string&> dialogue_finished;

  protected:
    void enter_tree() override;

  private:
    void wire_runner();
    const std::vector<AmbientLine>& pool_of(std::string_view character_id);
    std::vector<std::string> candidates(std::string_view character_id, std::string_view moment);
    std::string speaker_of(std::string_view character_id) const;
    std::string tr(std::string_view source) const;
    std::string resolve(std::string_view text, std::string_view character_id) const;
    // Starts the timeline as this guest's conversation; false when it does not parse.
    bool begin(std::string_view character_id, const std::string& text, std::string_view source,
               std::map<std::string, std::function<void()>> actions = {});
    void hold_the_world();
    void on_started(int ticket);
    void on_ended(int ticket);
    void on_choice(const std::string& text);
    void on_revealed(char32_t c);

    Services& services_;
    std::unique_ptr<RunnerPort> own_port_;
    ConversationRunner* runner_ = nullptr;
    engine::DialogueRunner* screen_runner_ = nullptr;
    std::vector<engine::ScopedConnection> links_;
    std::vector<engine::Signal<>*> heard_boxes_;
    bool listening_ = false;

    Record ambient_ = Record::object();
    std::map<std::string, std::vector<AmbientLine>, std::less<>> pools_;
    LineBags bags_;
    // Each started conversation's guest by its ticket, and the topic actions of a menu.
    std::map<int, std::string> tickets_;
    std::map<int, std::map<std::string, std::function<void()>>> actions_;
    int playing_ = 0;
    int blip_counter_ = 0;
    std::function<void(std::string_view)> voice_;
};

}  // namespace game
