/*
 * Turns a click on a guest into a test, a recorded conversation or a menu, and keeps the menu
 * coming back between exchanges. chat() is the entry; when it has a body it ends in open_menu(),
 * whose buttons call ask(), hear_favour(), hand_in() or the quiz panel. ask() and hear_favour()
 * pass topics to the dialogue box and, if it accepts them, use reopen_after() to bring the menu
 * back when that guest's dialogue finishes. Two maps keyed by guest id carry state between calls:
 * the day's trivia offer and the pending reopening. Button and topic callbacks run later, so they
 * hold their own copy of the id.
 */
#include "game/ui/customer_chat.h"

#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "game/characters/character_base.h"
#include "game/guests/character_manager.h"
#include "game/progress/relationship_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/state/services.h"
#include "game/ui/chat_bubble.h"
#include "game/ui/quiz_panel.h"

#include <algorithm>

namespace game {

namespace {

// The result points into `items`, so it is valid only while that record lives unchanged. A record
// that is not an array, or has no match, gives null.
const Record* find_item(const Record& items, std::string_view id) {
    if (!items.is_array()) return nullptr;
    for (const Record& item : items)
        if (item.is_object() && record_text(item, "id") == id) return &item;
    return nullptr;
}

}  // namespace

// `favours` must not be null, since the methods below dereference it without a check.
CustomerChat::CustomerChat(Services& services, std::unique_ptr<ChatFavours> favours)
    : engine::Node("CustomerChat"), services_(services), favours_(std::move(favours)) {
    add_to_group(GROUP);
}

CustomerChat::~CustomerChat() = default;

std::string CustomerChat::tr(std::string_view text) const {
    return services_.locale().t(text);
}

// Null without a tree or when no box has joined the group, so callers need a fallback for both
// cases.
DialogueBox* CustomerChat::dialogue_box(engine::SceneTree* tree) const {
    return tree ? tree->first_in_group<DialogueBox>(DialogueBox::GROUP) : nullptr;
}

QuizPanel* CustomerChat::quiz_panel(engine::SceneTree* tree) const {
    return tree ? tree->first_in_group<QuizPanel>(QuizPanel::GROUP) : nullptr;
}

// No active questions means no test. A test that is not per visit is due whenever it has
// questions, whatever was said today.
bool CustomerChat::trust_test_due(std::string_view character_id) const {
    const RelationshipSystem& relationships = services_.relationship_system();
    const Record questions = relationships.get_active_questions(character_id);
    if (!questions.is_array() || questions.empty()) return false;
    if (!relationships.questions_per_visit(character_id)) return true;
    // A per-visit test asks one question a day, and none past its last.
    if (relationships.has_conversed_today(character_id)) return false;
    // With 5 questions, a progress of 4 still leaves one to ask; at 5 the test is over.
    return relationships.get_question_progress(character_id) < static_cast<int>(questions.size());
}

void CustomerChat::chat(std::string_view character_id, engine::SceneTree& tree,
                        CharacterBase* body) {
    QuizPanel* quiz = quiz_panel(&tree);
    // Decided before notify_conversation() below, because trust_test_due() reads whether the guest
    // has conversed today. A test that opens returns here without recording a conversation or
    // trying for a gift; without a quiz panel the talk goes on as an ordinary one.
    if (quiz && trust_test_due(character_id)) {
        quiz->open(character_id);
        return;
    }
    RelationshipSystem& relationships = services_.relationship_system();
    relationships.notify_conversation(character_id);
    relationships.try_conversation_gift(character_id);
    if (!body) {
        if (DialogueBox* box = dialogue_box(&tree)) box->play_visit(character_id, MOMENT_CHAT);
        return;
    }
    open_menu(character_id, body);
}

ChatBubble* CustomerChat::open_menu(std::string_view character_id, CharacterBase* body) {
    // Checked on each opening, not just the first: a guest can start leaving while the dialogue
    // that precedes a reopening is still playing.
    if (!body || body->is_leaving() || body->is_queued_for_deletion()) return nullptr;
    const std::string id(character_id);
    // The bubble's buttons translate their labels; the hand-in label comes translated.
    std::vector<ChatOption> options;
    if (favours_->has_ready_favour(id))
        options.push_back(
            {HAND_IN_MARK + favours_->hand_in_label(id), [this, id, body](ChatBubble& bubble) {
                 bubble.close();
                 hand_in(id, body);
             }});
    options.push_back({ASK_OPTION, [this, id, body](ChatBubble& bubble) {
                           bubble.close();
                           ask(id, body);
                       }});
    // Asking this can roll the day's offer, so building the menu may draw from the shared random
    // generator.
    if (trivia_available(id))
        options.push_back({TRIVIA_OPTION, [this, id](ChatBubble& bubble) {
                               bubble.close();
                               // Spends the offer before the quiz opens, so a menu opened later
                               // the same day leaves the trivia out.
                               offers_[id].asked = true;
                               if (QuizPanel* quiz = quiz_panel(tree())) quiz->open_trivia(id);
                           }});
    if (favours_->has_offer(id))
        options.push_back({FAVOUR_OPTION, [this, id, body](ChatBubble& bubble) {
                               bubble.close();
                               hear_favour(id, body);
                           }});
    options.push_back({LEAVE_OPTION, [](ChatBubble& bubble) { bubble.close(); }});
    return ChatBubble::open(*body, std::move(options), ChatBubble::DEFAULT_ANCHOR);
}

// Rolls at most once per guest and day, then answers from the stored offer. Opening the menu
// repeatedly therefore gives no new chances.
bool CustomerChat::trivia_available(std::string_view character_id) {
    const GameState& state = services_.game_state();
    auto it = offers_.find(character_id);
    // The lookup takes the view as it is, but a new entry needs an owned string for its key.
    if (it == offers_.end()) it = offers_.emplace(std::string(character_id), TriviaOffer{}).first;
    TriviaOffer& offer = it->second;
    // A new entry has day -1, which differs from the current day and so forces the first roll.
    // With a chance of 0.2, a draw of 0.15 makes an offer and 0.2 does not; `asked` starts again
    // as false.
    if (offer.day != state.day) offer = {state.day, services_.rng().randf() < TRIVIA_CHANCE, false};
    if (!offer.offered || offer.asked) return false;
    const auto gift_day = state.last_gift_day.find(std::string(character_id));
    // A gift dated today withholds the trivia; one from yesterday does not.
    if (gift_day != state.last_gift_day.end() && gift_day->second >= state.day) return false;
    return trivia_for(services_).has_question(character_id, services_.rng());
}

// Lower bounds belong to the better reply except the last: 1.5 is high, 0.5 is good, -0.4 is fine,
// and exactly -0.5 is already low.
const char* CustomerChat::comfort_reply(double comfort) {
    if (comfort >= 1.5) return COMFORT_HIGH;
    if (comfort >= 0.5) return COMFORT_GOOD;
    if (comfort > -0.5) return COMFORT_FINE;
    return COMFORT_LOW;
}

// An unlocked item that the active milestone asks to be served comes first, even if its recipe is
// already revealed. Otherwise the first unlocked item with an unrevealed recipe is taken, in the
// guest's own order.
Record CustomerChat::askable_secret_item(std::string_view character_id) const {
    const RelationshipSystem& relationships = services_.relationship_system();
    const Record& guest = services_.character_manager().get_character_data(character_id);
    // Held as a local because find_item() points into it; the return below copies the record out
    // before it goes.
    const Record items =
        guest.contains("secret_menu_items") ? guest["secret_menu_items"] : Record::array();
    const Record request = relationships.get_active_milestone(character_id);
    const auto found = request.find("request_condition");
    const Record condition =
        found != request.end() && found->is_object() ? *found : Record::object();
    const std::string type = record_text(condition, "type");
    if (type == "serve_item" || type == "serve_item_perfect") {
        const std::string item_id = record_text(condition, "item_id");
        const Record* item = find_item(items, item_id);
        if (item && relationships.is_secret_item_unlocked(item_id)) return *item;
    }
    if (items.is_array()) {
        for (const Record& item : items) {
            const std::string id = record_text(item, "id");
            if (relationships.is_secret_item_unlocked(id) &&
                !services_.game_state().is_recipe_revealed(id))
                return item;
        }
    }
    return Record::object();
}

// Likes come first, then the secret if there is one, and shuffled situational asks fill up to
// MENU_TOPICS. With a limit of 3, a secret leaves room for one ask, and no secret leaves room for
// two.
std::vector<TopicEntry> CustomerChat::build_topics(std::string_view character_id,
                                                   DialogueBox& box) {
    const std::string id(character_id);
    std::vector<TopicEntry> topics;
    topics.push_back({LIKES_TOPIC, box.get_likes_hint(id), false, {}});
    const Record secret = askable_secret_item(id);
    if (!secret.empty()) {
        const std::string item_id = record_text(secret, "id");
        GameState* state = &services_.game_state();
        topics.push_back({SECRET_TOPIC, box.get_secret_hint(id, secret), false,
                          [state, item_id] { state->reveal_recipe(item_id); }});
    }
    // Comfort joins the draw unconditionally because it has a built-in reply; the others need an
    // authored line, or they would have nothing to answer.
    std::vector<SituationalAsk> asks = {{COMFORT_MOMENT, COMFORT_TOPIC}};
    for (const SituationalAsk& ask : SITUATIONAL_ASKS)
        if (box.has_line_for(id, ask.moment)) asks.push_back(ask);
    services_.rng().shuffle(asks);
    for (const SituationalAsk& ask : asks) {
        if (topics.size() >= MENU_TOPICS) break;
        std::string reply = box.pick_line(id, ask.moment);
        if (reply.empty() && std::string_view(ask.moment) == COMFORT_MOMENT)
            reply = tr(comfort_reply(services_.character_manager().get_comfort(id)));
        topics.push_back({ask.question, reply, false, {}});
    }
    return topics;
}

bool CustomerChat::ask(std::string_view character_id, CharacterBase* body) {
    DialogueBox* box = dialogue_box(tree());
    if (!box) return false;
    const std::string id(character_id);
    const std::string opener = box->pick_line(id, MOMENT_CHAT);
    // If the box refuses the topics, no reopening is set up, as no conversation of this guest's
    // would end to trigger it.
    if (!box->play_topics(id, opener, build_topics(id, *box), TOPICS_CLOSE)) return false;
    reopen_after(id, body);
    return true;
}

void CustomerChat::hear_favour(std::string_view character_id, CharacterBase* body) {
    const std::string id(character_id);
    if (!favours_->has_offer(id)) return;
    DialogueBox* box = dialogue_box(tree());
    // With no box to put the question, the favour is accepted outright instead of being lost.
    if (!box) {
        favours_->accept(id);
        return;
    }
    ChatFavours* favours = favours_.get();
    std::vector<TopicEntry> topics = {
        {FAVOUR_ACCEPT, tr(FAVOUR_THANKS), true, [favours, id] { favours->accept(id); }}};
    if (box->play_topics(id, favours_->request_line(id), topics, FAVOUR_DECLINE))
        reopen_after(id, body);
}

void CustomerChat::hand_in(std::string_view character_id, CharacterBase* body) {
    const std::string id(character_id);
    // Fetched before complete(), while the favour is still open. If completion fails, the thanks
    // go unsaid.
    const std::string thanks = favours_->thanks_line(id);
    if (!favours_->complete(id)) return;
    ChatBubble::say(body, thanks, id);
}

// A null body, as in scripted asks, has no menu to return to. Keyed by guest, the map holds one
// pending reopening each, so asking again replaces the earlier one.
void CustomerChat::reopen_after(const std::string& character_id, CharacterBase* body) {
    DialogueBox* box = dialogue_box(tree());
    if (!box || !body) return;
    // Another guest's conversation may end first (a story queued before this one).
    reopen_[character_id] = box->dialogue_finished.connect(
        body, [this, character_id, body](const std::string& finished) {
            if (finished != character_id) return;
            reopen_.erase(character_id);
            open_menu(character_id, body);
        });
}

bool CustomerChat::automation_call(std::string_view action, std::string_view argument) {
    if (action == "chat") {
        if (tree()) chat(argument, *tree(), nullptr);
        // Reports whether there was a tree to talk in, whereas "ask" below answers true even if
        // nothing played.
        return tree() != nullptr;
    }
    if (action == "ask") {
        ask(argument, nullptr);
        return true;
    }
    return false;
}

}  // namespace game
