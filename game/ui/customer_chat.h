#pragma once
// What happens when the player talks to a guest: its trust test when one is due, else
// the day's conversation and a chance of a gift, then a menu in a chat bubble over the
// guest (hand in a favour, ask something, answer its trivia, hear its favour, goodbye).
// After asking or hearing a favour the menu opens again once that guest's conversation
// has ended. Keeps the day's trivia offer per guest for the run (group "customer_chat").

#include "engine/core/automatable.h"
#include "engine/core/node.h"
#include "game/ui/chat_favours.h"
#include "game/ui/dialogue_box.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneTree;
}

namespace game {

class CharacterBase;
class ChatBubble;
class QuizPanel;
class Services;

struct SituationalAsk {
    const char* moment;
    const char* question;
};

class CustomerChat : public engine::Node, public engine::Automatable {
  public:
    static constexpr const char* GROUP = "customer_chat";
    static constexpr size_t MENU_TOPICS = 3;
    static constexpr double TRIVIA_CHANCE = 0.2;
    static constexpr const char* ASK_OPTION = "Ask them something…";
    static constexpr const char* TRIVIA_OPTION = "They have something to ask you…";
    static constexpr const char* FAVOUR_OPTION = "They want your help…";
    static constexpr const char* LEAVE_OPTION = "See you!";
    static constexpr const char* TOPICS_CLOSE = "That's all for now.";
    static constexpr const char* FAVOUR_ACCEPT = "Of course — leave it with me.";
    static constexpr const char* FAVOUR_DECLINE = "Maybe another time.";
    static constexpr const char* FAVOUR_THANKS = "Thank you. There's no rush at all.";
    static constexpr const char* HAND_IN_MARK = "✓ ";
    static constexpr const char* LIKES_TOPIC = "What do you like?";
    static constexpr const char* SECRET_TOPIC = "About that special drink…";
    static constexpr const char* COMFORT_TOPIC = "Comfortable here?";
    static constexpr const char* COMFORT_MOMENT = "comfort";
    static constexpr std::array<SituationalAsk, 4> SITUATIONAL_ASKS = {{
        {"topic_weather", "Some weather today, isn't it?"},
        {"topic_season", "How are you finding the season?"},
        {"topic_friend", "About the company today…"},
        {"topic_cafe", "How's the café looking to you?"},
    }};
    // The comfort replies when the guest has no authored "comfort" line.
    static constexpr const char* COMFORT_HIGH = "This is lovely — I could stay all day.";
    static constexpr const char* COMFORT_GOOD = "It's nice and cosy here, thank you.";
    static constexpr const char* COMFORT_FINE = "It's fine. I'm content enough.";
    static constexpr const char* COMFORT_LOW = "Honestly? I'd be comfier somewhere else.";

    CustomerChat(Services& services, std::unique_ptr<ChatFavours> favours);
    ~CustomerChat() override;

    // The player talks to the guest; `body` null for a guest without a living body.
    void chat(std::string_view character_id, engine::SceneTree& tree, CharacterBase* body);
    // The menu over a body that is still there and not leaving; answers its bubble.
    ChatBubble* open_menu(std::string_view character_id, CharacterBase* body);
    // The topic menu of "Ask them something…"; false when nothing plays.
    bool ask(std::string_view character_id, CharacterBase* body);
    void hear_favour(std::string_view character_id, CharacterBase* body);
    void hand_in(std::string_view character_id, CharacterBase* body);

    bool trust_test_due(std::string_view character_id) const;
    bool trivia_available(std::string_view character_id);
    std::vector<TopicEntry> build_topics(std::string_view character_id, DialogueBox& box);
    // The askable secret item's record, or an empty record.
    Record askable_secret_item(std::string_view character_id) const;
    static const char* comfort_reply(double comfort);

    ChatFavours& favours() { return *favours_; }

    // Scripts: "chat GUEST" (no body: a line of chat), "ask GUEST".
    engine::Rect2 automation_rect() const override { return {}; }
    bool automation_call(std::string_view action, std::string_view argument) override;

  private:
    struct TriviaOffer {
        int day = -1;
        bool offered = false;
        bool asked = false;
    };

    DialogueBox* dialogue_box(engine::SceneTree* tree) const;
    QuizPanel* quiz_panel(engine::SceneTree* tree) const;
    // Opens the menu again when this guest's conversation ends, while the body lives.
    void reopen_after(const std::string& character_id, CharacterBase* body);
    std::string tr(std::string_view text) const;

    Services& services_;
    std::unique_ptr<ChatFavours> favours_;
    std::map<std::string, TriviaOffer, std::less<>> offers_;
    std::map<std::string, engine::ScopedConnection, std::less<>> reopen_;
};

}  // namespace game
