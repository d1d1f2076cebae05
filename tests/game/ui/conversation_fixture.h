/*
 * Sets up the world of a conversation test and lets the test play through what the dialogue box
 * says. ConversationTest writes its files into a temporary folder, makes the services over it and
 * creates the box on first use. The box hands timeline text to the runner, which records it,
 * parses it and starts the engine's player; the test then reads lines and picks choices through
 * that same runner. Files must be written before the box is made, or the box reloaded afterwards,
 * as ambient() does.
 */
#pragma once
// A dialogue box in a tree of fresh services over a small content folder of the
// test's own, played through a recording runner: the engine's timeline player behind
// the runner's interface, which keeps every text it was handed. Two guests: Fox, shown
// as "Old Fox" (a name with a space), who likes Owl and honey and has a secret tart;
// and Owl.

#include "engine/core/clock.h"
#include "engine/core/rng.h"
#include "engine/core/scene_tree.h"
#include "engine/dialogue/timeline_parser.h"
#include "engine/dialogue/timeline_player.h"
#include "engine/io/content.h"
#include "game/boot/service_root.h"
#include "game/guests/character_manager.h"
#include "game/progress/magic_system.h"
#include "game/progress/relationship_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/ui/dialogue_box.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace game::test {

class RecordingRunner : public ConversationRunner {
  public:
    // The text is kept before it is parsed, so a test can still look at one the parser refused.
    // Such a text answers 0 and never reaches the player.
    int start(std::string_view text, std::string_view source) override {
        texts.emplace_back(text);
        engine::TimelineParse parsed = engine::parse_timeline(text, source);
        if (!parsed.ok()) return 0;
        return player.start(std::move(parsed.timeline));
    }
    engine::CharacterRegistry& characters() override { return registry; }
    engine::Signal<int>& timeline_started() override { return player.started; }
    engine::Signal<int>& timeline_ended() override { return player.ended; }
    engine::Signal<const std::string&>& choice_selected() override {
        return player.choice_selected;
    }
    // These are pointers to the runner's own signals, so the runner must outlive whoever holds
    // them.
    std::vector<RevealEvents> text_boxes() override { return {{&reveal_started, &revealed}}; }

    // The line being read as "speaker: text", or "" when choices or nothing wait.
    std::string line() const {
        const engine::TimelineLine* l = player.line();
        return l ? l->speaker + ": " + l->text : std::string();
    }
    std::vector<std::string> choices() const {
        std::vector<std::string> out;
        for (const engine::TimelineLine* c : player.choices()) out.push_back(c->text);
        return out;
    }
    // Picks the choice with this text; false when none is on offer.
    bool choose(const std::string& text) {
        // The position in this list is what the player is given, so choices() must keep the
        // player's order. Of two choices with the same text the first is picked.
        const std::vector<std::string> offered = choices();
        for (size_t i = 0; i < offered.size(); ++i)
            if (offered[i] == text) return player.choose(i);
        return false;
    }
    // Reads on past every line until choices or the timeline's end; answers the lines read.
    std::vector<std::string> read_on() {
        std::vector<std::string> read;
        // Advancing past the last line can end this timeline and start one that was waiting.
        // current() then changes and the loop stops, leaving the new lines for the next call: with
        // Fox's talk waiting behind Owl's visit, one call answers only "Owl: Hoo.".
        const int ticket = player.current();
        while (player.line() && player.current() == ticket) {
            read.push_back(line());
            player.advance();
        }
        return read;
    }

    engine::TimelinePlayer player;
    engine::CharacterRegistry registry;
    engine::Signal<> reveal_started;
    engine::Signal<char32_t> revealed;
    std::vector<std::string> texts;
};

// A registry entry under `name`, shown as `shown`.
inline engine::CharacterEntry entry(std::string name, std::string shown,
                                    engine::Color color = {0.7f, 0.7f, 0.7f, 1.0f}) {
    engine::CharacterEntry made;
    made.name = std::move(name);
    made.display_name = std::move(shown);
    made.color = color;
    return made;
}

// Tests change this record by position, with Fox at characters[0] and Hen at characters[2], so a
// new guest belongs at the end. Owl's questions have different right answers, while Hen's, marked
// per_visit, all take 2, so a test can answer Hen without knowing which question is shown.
inline Record conversation_roster() {
    return Record::parse(R"({"batches": [{"id": "first", "characters": [
        {"id": "fox", "name": "Old Fox", "species": "Red Fox", "address": "dear: friend",
         "liked_items": ["honey"], "liked_characters": ["owl"], "disliked_characters": ["hen"],
         "conversation_gifts": [{"item_id": "honey", "unlock_threshold": 50}],
         "secret_menu_items": [{"id": "fox_tart", "name": "Fox Tart",
                                "ingredients": ["honey", "milk"], "serving": "iced"},
                               {"id": "fox_tea", "name": "Fox Tea", "ingredients": ["sugar"]}]},
        {"id": "owl", "name": "Owl", "species": "Owl", "milestones": [{"threshold": 10,
            "request_condition": {"type": "questions", "questions": [
                {"prompt": "Q1", "options": ["a", "b", "c"], "answer": 0},
                {"prompt": "Q2", "options": ["a", "b", "c"], "answer": 1},
                {"prompt": "Q3", "options": ["a", "b", "c"], "answer": 2}]}}]},
        {"id": "hen", "name": "Hen", "species": "Hen", "milestones": [{"threshold": 10,
            "request_condition": {"type": "questions", "per_visit": true, "count": 3,
                "questions": [
                {"prompt": "H1", "options": ["x", "y", "z"], "answer": 2},
                {"prompt": "H2", "options": ["x", "y", "z"], "answer": 2},
                {"prompt": "H3", "options": ["x", "y", "z"], "answer": 2}]}}]},
        {"id": "cat", "name": "Cat", "species": "Tabby Cat"},
        {"id": "bee", "name": "Bee", "species": "Bee"}
    ]}]})");
}

inline Record conversation_catalogue() {
    return Record::parse(R"({"ingredients": [
        {"id": "honey", "name": "Honey", "category": "sweetener"},
        {"id": "milk", "name": "Milk", "category": "dairy"},
        {"id": "sugar", "name": "Sugar"}, {"id": "flour", "name": "Flour"}]})");
}

class ConversationTest : public ::testing::Test {
  protected:
    ConversationTest() {
        write("data/characters.json", conversation_roster().dump());
        write("data/i18n/zh_CN.json", R"({"Old Fox": "老狐狸", "Owl": "猫头鹰",
            "Yes, {player}? What is it?": "{player}，什么事？", "See you!": "回头见！"})");
        services_ = tree_.root()->make_child<ServiceRoot>(
            ServiceContext{clock_, rng_, &content_, engine::UserDir(user_dir_.path())});
        services_->character_manager().load_roster(conversation_roster());
        state().catalogue().load_merged(conversation_catalogue());
    }
    ~ConversationTest() override {
        // Members are destroyed in reverse order, runner_ before tree_, so a box left in the tree
        // would outlive the runner it was built with.
        if (box_) tree_.root()->remove_child(box_);
    }

    // The box joins the tree once the content is written.
    DialogueBox& box() {
        // A test that takes the box out of the tree itself must set box_ to null, or the
        // destructor would remove it again and this would hand out the old pointer.
        if (!box_) box_ = tree_.root()->make_child<DialogueBox>(*services_, runner_);
        return *box_;
    }
    void write(const std::string& path, const std::string& text) {
        const std::filesystem::path full = content_dir_.path() / path;
        std::filesystem::create_directories(full.parent_path());
        // Opening the stream empties an existing file, so a second write to a path replaces the
        // first.
        std::ofstream(full, std::ios::binary) << text;
    }
    // One guest's ambient record in the English file (the box reloads it).
    void ambient(const std::string& guest, const Record& record,
                 const char* path = DialogueBox::AMBIENT_PATH) {
        // The file is written anew with this guest alone: after ambient("fox") and then
        // ambient("owl") on the same path, Fox's record is gone.
        Record all = Record::object();
        all[guest] = record;
        write(path, all.dump());
        box().reload_language();
    }
    void seat(const std::string& guest) {
        services_->character_manager().seat_character(guest);
        services_->magic_system().notify_seated(guest);
    }
    void unseat(const std::string& guest) {
        services_->character_manager().unseat_character(guest);
        services_->magic_system().notify_unseated(guest);
    }

    GameState& state() { return services_->game_state(); }
    RelationshipSystem& relationships() { return services_->relationship_system(); }

    engine::test::TempDir content_dir_;
    engine::test::TempDir user_dir_;
    // Built from content_dir_, so it must be declared after it. Content, clock and random numbers
    // also stand before tree_, so they are still there when the tree's nodes are destroyed.
    engine::Content content_{content_dir_.path()};
    engine::TestClock clock_;
    engine::Rng rng_{20261231};
    engine::SceneTree tree_;
    Services* services_ = nullptr;
    RecordingRunner runner_;
    DialogueBox* box_ = nullptr;
};

}  // namespace game::test
