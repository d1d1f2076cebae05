#pragma once
// The journal's "Story" sub-tab: the milestone stories the shown guest has told, one at a
// time, the text running from the left page on to the right one, turned a leaf (both
// pages) at a time with two arrows and on to the next story after the last leaf. Showing
// a story marks it read. The leaf rules live in story_leaves.h.

#include "game/ui/journal/journal_host.h"
#include "game/ui/journal/journal_page.h"
#include "game/ui/journal/story_leaves.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
class RichTextLabel;
}  // namespace engine

namespace game {

class JournalTap;
class Services;

class JournalGuestStory : public JournalPage {
  public:
    static constexpr const char* TURN_SOUND = "page_turn";

    explicit JournalGuestStory(Services& services, std::string name = "GuestStory");

    void refresh(Journal& journal) override;
    void refresh(JournalHost& journal);
    void turn_forward();
    void turn_back();

    // The parts, for tests and scripts.
    engine::RichTextLabel* left_text() const { return left_text_; }
    engine::RichTextLabel* right_text() const { return right_text_; }
    engine::Label* head() const { return head_; }
    engine::Label* leaf_counter() const { return counter_; }
    engine::Control* new_chip() const { return new_chip_; }
    JournalTap* back_arrow() const { return back_; }
    JournalTap* forward_arrow() const { return forward_; }
    const StoryPlace& place() const { return place_; }
    const std::vector<std::string>& stories() const { return stories_; }

    void process(double dt) override;

  private:
    void rebuild();
    void decorate(engine::Control& half, bool left);
    engine::RichTextLabel* text_box(engine::Control& half, engine::Rect2 rect,
                                    const std::string& text);
    JournalTap* arrow(engine::Control& half, const char* name, const char* file, engine::Vec2 pos,
                      bool forward);
    void turn(StoryTurn (*rule)(StoryPlace&));
    void finish_measure(int token);
    void apply_leaf();
    std::string tr(std::string_view text) const;

    Services& services_;
    std::unique_ptr<JournalBookHost> book_;
    JournalHost* journal_ = nullptr;
    std::string last_guest_;
    std::vector<std::string> stories_;
    StoryPlace place_;
    StoryMeasure measure_;
    std::vector<int> pending_;

    engine::RichTextLabel* left_text_ = nullptr;
    engine::RichTextLabel* right_text_ = nullptr;
    engine::Label* head_ = nullptr;
    engine::Label* counter_ = nullptr;
    engine::Control* new_chip_ = nullptr;
    JournalTap* back_ = nullptr;
    JournalTap* forward_ = nullptr;
};

}  // namespace game
