// Draws the guest profile and the story spread on a small story of met guests, in English
// and Chinese, and writes journal_profile_*.png and journal_story_*.png to the build folder
// for people to look at; the checks hold what a glance could miss: the clipped photo is
// loaded from the user folder, and in Chinese no text still shows its English source.

#include "engine/render/image.h"
#include "engine/ui/texture_rect.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/state/game_state.h"
#include "game/ui/journal/journal_guest_profile.h"
#include "game/ui/journal/journal_guest_story.h"
#include "tests/game/ui/journal/journal_host_fake.h"
#include "tests/game/ui/panel_picture_rig.h"

#include <filesystem>
#include <ostream>

namespace game::test {
namespace {

// One picture to draw: which page, which language and which file to write. Each shot needs its own
// file name, or a later one would overwrite an earlier one.
struct Shot {
    bool story;
    bool zh;
    const char* file;
};

// gtest finds this function through the type's namespace and prints the file name when a case
// fails, where it would otherwise print the raw bytes of the struct.
void PrintTo(const Shot& shot, std::ostream* os) {
    *os << shot.file;
}

class JournalPagesPicture : public testing::TestWithParam<Shot> {
  protected:
    // All progress, the album and the clipped photo are in place before the page is refreshed at
    // the end, so a single refresh is enough to show them.
    void SetUp() override {
        Services& services = *rig_.services;
        RelationshipSystem& relationships = services.relationship_system();
        relationships.add_points("mochi", 35);
        relationships.add_points("clover", 12);
        relationships.add_points("bram", 64);
        relationships.unlock_secret_item("acorn_cocoa");
        StorybookSystem& storybook = services.storybook_system();
        storybook.record_favourite_food("mochi", "hot_cocoa");
        storybook.unlock_story("mochi", "mochi_10");
        storybook.unlock_story("mochi", "mochi_20");
        storybook.unlock_memory("mochi", "resonance");
        storybook.record_perfect_serve("mochi");

        const std::filesystem::path photos = rig_.user_dir.path() / "photos";
        std::filesystem::create_directories(photos);
        engine::Image photo(160, 120, engine::Color(0.45f, 0.62f, 0.78f, 1));
        // The picture must really exist on disk, because the test expects a valid texture. A
        // failed save ends the setup here.
        ASSERT_TRUE(photo.save_png((photos / "photo_1700000000.png").string()));
        GameState& state = services.game_state();
        state.photos = nlohmann::json::array(
            {nlohmann::json{{"file", "photos/photo_1700000000.png"}, {"day", 3}}});
        // This path has to equal the "file" of the album entry above, since the page shows a
        // clipped photo only if the album lists it.
        state.journal_photos["mochi"] = "photos/photo_1700000000.png";

        book_.guest = "mochi";
        if (GetParam().story)
            show<JournalGuestStory>();
        else
            show<JournalGuestProfile>();
    }

    template <class Page>
    void show() {
        // The page type is known only inside this template. Afterwards the page is kept as a plain
        // control, and the test picks the cast from the shot.
        auto* page = rig_.layer->make_child<Page>(*rig_.services);
        engine::Control slot;
        page->take_slot(slot);
        rig_.tree->frame(1.0 / 60.0);
        page->refresh(book_);
        page_ = page;
    }

    // The language is needed when the rig is built. GetParam() can already be used in a member
    // initializer, as gtest sets the parameter before it creates the fixture.
    PanelPictureRig rig_{1280, 720, GetParam().zh};
    FakeJournal book_;
    engine::Control* page_ = nullptr;
};

TEST_P(JournalPagesPicture, ThePageShowsWhatWasEarnedInTheLanguage) {
    const Shot& shot = GetParam();
    // The picture is written before the checks, so there is one to look at even when a check
    // fails.
    rig_.render(shot.file);
    if (!shot.story) {
        // This cast is right only because SetUp builds the profile whenever the shot is not a
        // story.
        auto* profile = static_cast<JournalGuestProfile*>(page_);
        auto* photo = dynamic_cast<engine::TextureRect*>(
            profile->area("Photo", "Window")->find_child("Photo"));
        ASSERT_NE(photo, nullptr);
        EXPECT_TRUE(photo->texture().valid());
    }
    if (!shot.zh) return;
    int shown = 0;
    EXPECT_EQ(rig_.untranslated(*page_, shown), std::vector<std::string>{});
    // A page with hardly any text would also have nothing untranslated, so at least five texts
    // must have been looked at.
    EXPECT_GE(shown, 5);
}

INSTANTIATE_TEST_SUITE_P(Shots, JournalPagesPicture,
                         testing::Values(Shot{false, false, "journal_profile.png"},
                                         Shot{false, true, "journal_profile_zh.png"},
                                         Shot{true, false, "journal_story.png"},
                                         Shot{true, true, "journal_story_zh.png"}));

}  // namespace
}  // namespace game::test
