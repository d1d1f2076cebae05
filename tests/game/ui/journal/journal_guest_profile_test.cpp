// The guest profile over the shipped guests: every guest listed with the unmet masked and
// not tappable, the news dot, the list snapping to whole rows, the empty state, the photo frame
// showing a clipped photo only through the album's own record, the moments note, the secret cards
// in their three states, and the blurb without an empty quirk.

#include "game/ui/journal/journal_guest_profile.h"

#include "engine/render/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_container.h"
#include "game/guests/character_manager.h"
#include "game/progress/relationship_system.h"
#include "game/progress/storybook_system.h"
#include "game/state/game_state.h"
#include "game/ui/journal/journal_tap.h"
#include "tests/game/ui/journal/journal_host_fake.h"
#include "tests/game/ui/panel_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace game::test {
namespace {

// The fixture puts one profile page on the panel fixture's layer, with a fake book standing in for
// the journal. The fake only records what the page hands back (chosen guests, picker requests,
// notes), so the tests read those records after a click instead of watching another page open.
class JournalGuestProfileTest : public PanelTest {
  protected:
    JournalGuestProfileTest() {
        page_ = layer_->make_child<JournalGuestProfile>(*services_);
        engine::Control slot;
        page_->take_slot(slot);
        // This frame runs before any test calls show(), so the first refresh meets a page that
        // already has its slot and has been through a frame.
        frame();
    }

    // The guest goes into the book before the refresh, because the page is given only the book.
    // The frame afterwards lets the layout settle before clicks and drags use positions. Tests
    // call this again after changing the game state.
    void show(const char* guest) {
        book_.guest = guest;
        page_->refresh(book_);
        frame();
    }

    std::string text(const engine::Node* node, const char* child) const {
        const engine::Node* found = node ? node->find_child(child, true) : nullptr;
        auto* label = dynamic_cast<const engine::Label*>(found);
        return label ? label->shown_text() : std::string("<none>");
    }

    // A small picture in the user folder's photos folder, listed in the album.
    std::string add_photo(const char* name, int day) {
        const std::filesystem::path dir = user_dir_.path() / "photos";
        std::filesystem::create_directories(dir);
        engine::Image image(8, 6);
        // The helper returns a string, and gtest's ASSERT macros need a void function, so a failed
        // save is reported here but does not stop the test.
        EXPECT_TRUE(image.save_png((dir / name).string()));
        const std::string file = std::string("photos/") + name;
        // The album holds the path relative to the user folder, "photos/" plus the name, while the
        // picture itself is saved under the full path.
        state().photos.insert(state().photos.begin(), nlohmann::json{{"file", file}, {"day", day}});
        return file;
    }

    GameState& state() { return services_->game_state(); }

    FakeJournal book_;
    JournalGuestProfile* page_ = nullptr;
};

TEST_F(JournalGuestProfileTest, WithNobodyMetEveryGuestIsMaskedAndTheCardHoldsOnlyTheNote) {
    show("");
    // The ids come from the character manager and not from a list in the test, so a guest added to
    // the roster is checked too.
    const std::vector<std::string>& ids = services_->character_manager().get_all_character_ids();
    for (const std::string& id : ids) {
        engine::Control* row = page_->guest_row(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(text(row, "Name"), "? ? ?") << id;
        // Only a tappable row is a JournalTap, so a failed cast shows that the row of an unmet
        // guest takes no taps.
        EXPECT_EQ(dynamic_cast<JournalTap*>(row), nullptr) << id;
    }
    engine::Control* card = page_->box("PortraitCard");
    EXPECT_NE(card->find_child("NoGuests"), nullptr);
    EXPECT_EQ(card->find_child("Name", true), nullptr);
    EXPECT_EQ(page_->box("Favourites")->find_child("Head"), nullptr);
    EXPECT_FALSE(page_->box("Photo")->is_visible());
}

TEST_F(JournalGuestProfileTest, MetRowsShowNameAndNewsAndATapChoosesTheGuest) {
    services_->relationship_system().add_points("mochi", 25);
    // Bram gets no friendship points here. The recorded favourite food alone is expected to give
    // him a name, a tappable row and the news dot.
    services_->storybook_system().record_favourite_food("bram", "hot_cocoa");
    show("mochi");
    engine::Control* bram = page_->guest_row("bram");
    ASSERT_NE(dynamic_cast<JournalTap*>(bram), nullptr);
    EXPECT_EQ(text(bram, "Name"), "Bram");
    EXPECT_NE(bram->find_child("News"), nullptr);
    EXPECT_EQ(page_->guest_row("rue")->find_child("News"), nullptr);
    EXPECT_EQ(text(page_->guest_row("rue"), "Name"), "? ? ?");

    click(page_->guest_row("rue"));
    click(bram);
    // Rue is clicked first and Bram second, so a list of exactly one "bram" shows both that the
    // masked row chose nobody and that one tap chooses once.
    EXPECT_EQ(book_.selected, (std::vector<std::string>{"bram"}));
}

TEST_F(JournalGuestProfileTest, TheBlurbLeavesOutAnEmptyQuirkInBothLanguages) {
    services_->relationship_system().add_points("briar", 5);
    // A small roster is loaded because the case needs a guest whose quirk is empty. With the trait
    // "Shy" the blurb must be "Shy." and nothing after it.
    services_->character_manager().load_roster(Record::parse(R"({"batches": [{"id": "a",
        "characters": [{"id": "briar", "name": "Briar", "trait": "Shy", "quirk": ""}]}]})"));
    show("briar");
    EXPECT_EQ(text(page_->area("PortraitCard", "Blurb"), "Text"), "Shy.");
    services_->locale().set_language("zh", false);
    show("briar");
    const std::string zh = text(page_->area("PortraitCard", "Blurb"), "Text");
    // An empty quirk joined on as a sentence of its own would leave two full stops side by side.
    EXPECT_EQ(zh.find("。。"), std::string::npos) << zh;
    // The Chinese full stop takes three bytes in UTF-8, so the last three bytes are the last
    // character. Taking fewer would cut through it.
    EXPECT_EQ(zh.substr(zh.size() - 3), "。") << zh;
    EXPECT_EQ(zh.find("Shy"), std::string::npos) << zh;
}

// A clipped photo shown is in journal_pages_picture_test, which has pictures to load.
TEST_F(JournalGuestProfileTest, APhotoTheAlbumDoesNotHoldShowsTheHint) {
    services_->relationship_system().add_points("mochi", 25);
    // The album gets one real photo, so the hint below has to come from the stored path and not
    // from an empty album.
    add_photo("photo_100.png", 4);
    show("mochi");
    engine::Control* window = page_->area("Photo", "Window");
    // Gone from the album, or a path outside the photos folder: the hint, and the map keeps it.
    state().photos.push_back(nlohmann::json{{"file", "../save.json"}, {"day", 2}});
    // The first path has no album entry. The second was just added to the album, so being listed
    // is not enough to get a picture shown.
    for (const char* stored : {"photos/photo_999.png", "../save.json"}) {
        state().journal_photos["mochi"] = stored;
        show("mochi");
        EXPECT_EQ(window->find_child("Photo"), nullptr) << stored;
        EXPECT_EQ(text(window, "Hint"), "+ add a photo") << stored;
        EXPECT_EQ(state().journal_photos["mochi"], stored);
    }

    click(page_->box("Photo")->find_child("Frame")
              ? static_cast<engine::Control*>(page_->box("Photo")->find_child("Frame"))
              : nullptr);
    EXPECT_EQ(book_.pickers, 1);
}

TEST_F(JournalGuestProfileTest, MomentsOpenTheNoteOnlyOnceUnderstood) {
    services_->relationship_system().add_points("mochi", 25);
    show("mochi");
    // This control is fetched once and clicked after the second refresh, so the test relies on the
    // page keeping it and updating its text and mouse filter in place.
    auto* moments =
        static_cast<engine::Control*>(page_->area("Moments", "Panel")->find_child("Tap"));
    ASSERT_NE(moments, nullptr);
    EXPECT_EQ(text(moments, "Text"), "? ? ? ? ?");
    EXPECT_EQ(moments->mouse_filter(), engine::MouseFilter::IGNORE);

    services_->storybook_system().unlock_memory("mochi", "resonance");
    show("mochi");
    click(moments);
    // This has to be an ASSERT, as the lines below index the first note.
    ASSERT_EQ(book_.notes.size(), 1u);
    EXPECT_EQ(book_.notes[0].first, "Moments you understood");
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the text begins with these words.
    EXPECT_EQ(book_.notes[0].second.rfind("You sensed… ", 0), 0u) << book_.notes[0].second;
    EXPECT_EQ(book_.notes[0].second, text(moments, "Text"));
}

TEST_F(JournalGuestProfileTest, SecretCardsGoFromLockedToAskToTheirIngredients) {
    // With 25 points both cards stay locked, and each names its own milestone, 30 and 70.
    services_->relationship_system().add_points("mochi", 25);
    show("mochi");
    EXPECT_EQ(text(page_->area("SecretMenu", "Card1"), "Title"), "? ? ? ? ?");
    EXPECT_EQ(text(page_->area("SecretMenu", "Card1"), "Body"), "Unlocks at friendship 30");
    EXPECT_EQ(text(page_->area("SecretMenu", "Card2"), "Body"), "Unlocks at friendship 70");

    // The item is unlocked directly while the points stay at 25, so the card has to follow the
    // unlock record and not compare points with the milestone.
    services_->relationship_system().unlock_secret_item("acorn_cocoa");
    show("mochi");
    EXPECT_NE(text(page_->area("SecretMenu", "Card1"), "Title"), "? ? ? ? ?");
    EXPECT_EQ(text(page_->area("SecretMenu", "Card1"), "Body"), "💬 Ask them about it");

    state().reveal_recipe("acorn_cocoa");
    show("mochi");
    // Only the " + " between ingredients is looked for, so the check still holds if the recipe's
    // ingredients change.
    EXPECT_NE(text(page_->area("SecretMenu", "Card1"), "Body").find(" + "), std::string::npos);
    EXPECT_EQ(text(page_->area("SecretMenu", "Card2"), "Title"), "? ? ? ? ?");

    // A guest with one secret item leaves the second card empty.
    services_->relationship_system().add_points("bram", 5);
    show("bram");
    EXPECT_EQ(page_->area("SecretMenu", "Card2")->child_count(), 0u);
}

TEST_F(JournalGuestProfileTest, TheListSnapsToWholeRowsAndKeepsItsPlaceForAnotherGuest) {
    services_->relationship_system().add_points("mochi", 25);
    services_->relationship_system().add_points("bram", 5);
    show("mochi");
    engine::Control* row = page_->guest_row("bram");
    // The drag pulls the list up by 30 pixels, a distance that does not end on a row. The list is
    // then expected to come to rest at 52.
    drag(row, row->global_rect().center() + engine::Vec2{0, -30});
    // The snap needs time to run out, so thirty frames pass before the position is read.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FLOAT_EQ(page_->guest_scroll()->scroll().y, 52);
    show("bram");
    // One more frame after the refresh gives a late scroll change the chance to show.
    frame();
    EXPECT_FLOAT_EQ(page_->guest_scroll()->scroll().y, 52);
}

}  // namespace
}  // namespace game::test
