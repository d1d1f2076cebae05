#pragma once
// The screen's side of the main room's service floor: the panels the floor and the
// café's day open (the arrivals card, the menu board, the travel board, the rest card,
// the summary), each found by its group and skipped when missing, with their answers
// passed back to the day; the guests' speech bubbles and emotes; and the guests' lines
// and talks through the dialogue box and the chat menu, whose finishes reach the floor.
// The side rooms' guests speak, react and chat through it too.
// There is no shop yet, so the summary follows the rest choice.

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "game/cafe/floor_links.h"
#include "game/cafe/guest_voices.h"

namespace game {

class DialogueBox;
class MainRoom;

class FloorScreen : public engine::Node,
                    public FloorPanels,
                    public GuestVoices,
                    public FloorDialogue,
                    public FloorChat,
                    public GuestChat {
  public:
    // The room must outlive this.
    explicit FloorScreen(MainRoom& room);

    bool open_arrivals(const std::vector<ArrivalEntry>& arrivals,
                       const std::string& forecast) override;
    bool open_menu_board(const std::vector<ArrivalEntry>& arrivals) override;
    // The room reaches these two itself.
    void open_travel() override {}
    void show_garden() override {}
    void show_rest_choice(const BoardText& kicker, const BoardText& title,
                          const BoardText& line) override;
    void hide_rest_choice() override;
    bool open_shop() override { return false; }
    bool open_summary(const DaySummaryData& summary) override;

    void say(engine::Node2D& body, std::string_view line, std::string_view voice_id) override;
    void pop_emote(engine::Node2D& body, std::string_view emote) override;

    bool play_visit(const std::string& id, const std::string& moment) override;
    std::string pick_line(const std::string& id, const std::string& moment) override;
    // The chat menu over the guest's body.
    void chat(const std::string& id) override;
    void chat(const std::string& id, CharacterBase& body) override;

  protected:
    void ready() override;

  private:
    // The box, listened to so that its finishes reach the floor.
    DialogueBox* dialogue_box();
    void open_chat(const std::string& id, CharacterBase* body);

    MainRoom& room_;
    DialogueBox* heard_ = nullptr;
    engine::ScopedConnection finished_;
};

}  // namespace game
