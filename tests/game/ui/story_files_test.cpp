// Every milestone story the game ships, in English and in Chinese, played to its end
// through the real runner as the dialogue box starts it when the milestone is reached:
// each parses, reads in 6 to 20 lines and ends with its guest's own finish.

#include "engine/dialogue/dialogue_runner.h"
#include "engine/dialogue/dialogue_text_box.h"
#include "game/guests/character_manager.h"
#include "game/state/locale.h"
#include "game/ui/dialogue_box.h"
#include "tests/game/world/world_fixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class StoryFiles : public WorldTest {
  protected:
    StoryFiles() { box_ = tree_.root()->make_child<DialogueBox>(*services_); }

    // Lines shown before the story ended, or -1 when it never started or never ended.
    int play(const std::string& guest, int threshold) {
        int lines = 0;
        std::string finished;
        engine::DialogueRunner* runner = box_->dialogue_runner();
        engine::ScopedConnection shown =
            runner->text_box()->reveal_started.connect([&lines] { ++lines; });
        engine::ScopedConnection done =
            box_->dialogue_finished.connect([&finished](const std::string& id) { finished = id; });
        box_->play_milestone(guest, threshold);
        if (!box_->in_conversation()) return -1;
        for (int step = 0; step < 200 && finished.empty(); ++step) runner->advance();
        return finished == guest ? lines : -1;
    }

    DialogueBox* box_ = nullptr;
};

TEST_F(StoryFiles, EveryStoryPlaysToItsEndInBothLanguages) {
    const std::vector<std::string>& guests = services_->character_manager().get_all_character_ids();
    ASSERT_EQ(guests.size(), 18u);
    int played = 0;
    for (const char* language : {"en", "zh"}) {
        services_->locale().set_language(language, false);
        for (const std::string& guest : guests) {
            for (int threshold = 10; threshold <= 100; threshold += 10) {
                const int lines = play(guest, threshold);
                EXPECT_GE(lines, 6) << language << " " << guest << "_" << threshold;
                EXPECT_LE(lines, 20) << language << " " << guest << "_" << threshold;
                played += lines > 0 ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(played, 360);
    EXPECT_FALSE(state().interaction_active);
}

TEST_F(StoryFiles, EveryGuestSpeaksUnderItsNameWithThePictureTheJournalShows) {
    const engine::CharacterRegistry& registry = box_->runner().characters();
    ASSERT_EQ(registry.entries().size(), 18u);
    const engine::CharacterEntry* mochi = registry.find("Mochi");
    ASSERT_NE(mochi, nullptr);
    EXPECT_EQ(mochi->find_portrait()->picture,
              services_->character_manager().get_portrait_path("mochi"));
    EXPECT_EQ(mochi->find_portrait()->picture, "assets/sprites/portraits/mochi.png");
    ASSERT_NE(registry.find("Pip & Dot"), nullptr);
    services_->locale().set_language("zh", false);
    EXPECT_EQ(registry.find("Mochi")->display_name, "麻糬");
}

}  // namespace
}  // namespace game::test
