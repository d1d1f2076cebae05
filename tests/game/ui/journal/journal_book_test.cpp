/*
 * Runs the real journal book on shipped content and checks what a player would see, hear and find
 * saved. The fixture builds the services, theme and layout and hangs the book in the sound
 * fixture's tree. Each test then changes the shared game state, calls the book or sends it a
 * press, and reads the nodes and state that result. Pages show new data only after an open or a
 * refresh, so state is changed first. Recorded sounds pile up during a test, so they are compared
 * with a count taken just before.
 */
#include "game/ui/journal/journal.h"

#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/ui/button.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"
#include "engine/ui/translation.h"
#include "engine/ui/ui_types.h"
#include "game/guests/character_manager.h"
#include "game/progress/relationship_system.h"
#include "game/progress/skill_system.h"
#include "game/progress/storybook_system.h"
#include "game/save/save_system.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/ui/journal/journal_note_popup.h"
#include "game/ui/journal/journal_page.h"
#include "game/ui/journal/journal_photo_picker.h"
#include "game/ui/journal/journal_plants_page.h"
#include "game/ui/journal/journal_recipes_page.h"
#include "game/ui/journal/journal_skills_page.h"
#include "tests/game/sound/sound_fixture.h"
#include "tests/game/ui/english_left.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace game::test {
namespace {

// The book over the shipped layout, theme and guest data. A page that counts its
// refreshes stands in the profile's slot.
class JournalBookTest : public SoundTest {
  protected:
    // The order matters: the services come before the book that uses them, and the scene and UI
    // types are registered before the loader builds the layout from them.
    void SetUp() override {
        ServiceContext context{clock_, rng_, &shipped_, engine::UserDir(user_dir_.path())};
        // Gives the services the fixture's audio, so the sounds the book plays turn up in plays().
        context.audio = audio.get();
        services = tree.root()->make_child<ServiceRoot>(std::move(context));
        add_file(std::string(SFX_FOLDER) + "ui/page_turn.wav");
        add_file(std::string(SFX_FOLDER) + "ui/chime_2.wav");
        engine::register_scene_types(types_);
        engine::register_ui_types(types_);
        gui->set_theme(engine::Theme::load(shipped_));
        engine::SceneLoader loader(types_, shipped_);
        // The tree owns the book, and book_ only borrows it. The cast is needed because add_child
        // does not return the book's own type.
        book_ = static_cast<Journal*>(layer->add_child(std::make_unique<Journal>(
            *services, loader.instance_as<engine::Control>(Journal::LAYOUT_PATH))));
        ASSERT_TRUE(book_->wired());
        // At this size the stage has scale 1 and no offset, so the fixed points pressed in the
        // tests are also stage coordinates.
        book_->set_size({1280, 720});
        ids_ = services->character_manager().get_all_character_ids();
        // The tests pick guests by index up to 3.
        ASSERT_GE(ids_.size(), 4u);
    }

    // The tree outlives this fixture's members: it must not keep the hook.
    void TearDown() override {
        gui->set_translation(nullptr);
        SoundTest::TearDown();
    }

    GameState& state() { return services->game_state(); }
    Journal& book() { return *book_; }
    // Earning points is what makes a guest count as met.
    void meet(const std::string& id, int points = 5) {
        services->relationship_system().add_points(id, points);
    }
    // Matches part of the path and counts from the start of the test, so tests compare it with an
    // earlier reading.
    int sounds(const char* name) const {
        int n = 0;
        for (const auto& p : plays())
            if (p.path.find(name) != std::string::npos) ++n;
        return n;
    }
    // The first frame settles the layout, so the centre is read from a current rectangle. The last
    // one lets the click take effect before the test looks. A failed ASSERT here leaves only this
    // helper, and the calling test goes on.
    void click(engine::Control* control) {
        ASSERT_NE(control, nullptr);
        frame();
        const engine::Vec2 at = control->global_rect().center();
        press(at);
        release(at);
        frame();
    }

    // BW_CONTENT_DIR must be set for these tests, as there is no fallback when getenv returns
    // null.
    engine::Content shipped_{std::getenv("BW_CONTENT_DIR")};
    engine::TypeRegistry types_;
    // Only the Chinese test attaches this to the Gui.
    engine::Translation translation_;
    Journal* book_ = nullptr;
    std::vector<std::string> ids_;
};

TEST_F(JournalBookTest, OpeningShowsTheFirstMetGuestAndHoldsTheDayUntilClosed) {
    EXPECT_EQ(tree.first_in_group<Journal>(Journal::GROUP), &book());
    // The guests are met in reverse order to show that the first met one means first in the
    // roster's order, not the first one met.
    meet(ids_[3]);
    meet(ids_[1]);
    state().unseen_storybook = {ids_[1], ids_[3]};
    book().open();
    EXPECT_TRUE(book().is_open());
    EXPECT_TRUE(state().interaction_active);
    EXPECT_EQ(book().guest_id(), ids_[1]);
    // Opening marks only the shown guest's news as seen. The other guest stays on the list until
    // chosen.
    EXPECT_EQ(state().unseen_storybook, std::vector<std::string>{ids_[3]});
    EXPECT_EQ(book().section(), "guests");
    EXPECT_TRUE(book().page("GuestProfile")->is_visible());
    EXPECT_FALSE(book().page("Drinks")->is_visible());

    book().close();
    EXPECT_FALSE(book().is_open());
    EXPECT_FALSE(state().interaction_active);
    EXPECT_FALSE(services->save_system().list_saves().empty()) << "closing saves the story";
}

TEST_F(JournalBookTest, OpenKeepsTheSectionAndGuestUnlessGivenBetterOnes) {
    book().open();
    // With nobody met the book still opens, with an empty guest id, so pages must cope with having
    // no guest.
    EXPECT_EQ(book().guest_id(), "") << "nobody met";
    // An empty guest asks for no change, and so does a call without arguments. Only a known
    // section or a met guest replaces what was shown before.
    book().open("plants", "");
    EXPECT_EQ(book().section(), "plants");
    EXPECT_TRUE(book().page("Plants")->is_visible());
    book().open();
    EXPECT_EQ(book().section(), "plants");
    // An unknown section is ignored, and the book stays on plants.
    book().open("attic", "");
    EXPECT_EQ(book().section(), "plants");

    meet(ids_[2]);
    book().open("guests", ids_[0]);
    EXPECT_EQ(book().guest_id(), ids_[2]) << "an unmet guest is ignored";
    meet(ids_[0]);
    book().open("guests", "");
    EXPECT_EQ(book().guest_id(), ids_[2]) << "the guest is kept";
    book().open("guests", ids_[0]);
    EXPECT_EQ(book().guest_id(), ids_[0]);
    book().close();

    // The shown guest stops counting as met: the book falls back to the first met one.
    services->relationship_system().load_data(Record::object(), Record::object());
    meet(ids_[2]);
    book().open();
    EXPECT_EQ(book().guest_id(), ids_[2]);
}

TEST_F(JournalBookTest, ChoosingAGuestTurnsThePageOnlyForAnotherMetGuest) {
    meet(ids_[0]);
    meet(ids_[1]);
    book().open();
    // Taken after opening, so a sound made by the opening itself does not count.
    const int turns = sounds("page_turn");
    // The guest already shown, an unmet guest and an unknown id are all ignored without a sound.
    book().select_guest(ids_[0]);
    book().select_guest(ids_[2]);
    book().select_guest("nobody");
    EXPECT_EQ(sounds("page_turn"), turns);
    state().unseen_storybook = {ids_[1]};
    book().select_guest(ids_[1]);
    EXPECT_EQ(book().guest_id(), ids_[1]);
    EXPECT_EQ(sounds("page_turn"), turns + 1);
    EXPECT_TRUE(state().unseen_storybook.empty());
}

TEST_F(JournalBookTest, ThePickerIgnoresItsDimAndTheNoteClosesOnIt) {
    book().open_photo_picker();
    EXPECT_FALSE(book().photo_picker()->is_visible()) << "no guest, no picker";
    meet(ids_[0]);
    book().open();
    // Clips a photo that the album does not contain. The button that unclips it must still be
    // offered, or the player could not get rid of it.
    state().journal_photos[ids_[0]] = "photos/photo_1.png";
    book().open_photo_picker();
    JournalPhotoPicker& picker = *book().photo_picker();
    ASSERT_TRUE(picker.is_visible());
    EXPECT_TRUE(picker.empty_note()->is_visible()) << "an empty album";
    EXPECT_TRUE(picker.empty_button()->is_visible()) << "a clipped photo, even one deleted";
    frame();
    // A corner point, outside the picker's panel and on the dim behind it.
    press({4, 4});
    release({4, 4});
    frame();
    EXPECT_TRUE(picker.is_visible()) << "a tap on the dim";
    click(picker.empty_button());
    EXPECT_FALSE(picker.is_visible());
    // Unclipping erases the guest's entry rather than leaving an empty path, and with no entry the
    // button is hidden next time.
    EXPECT_EQ(state().journal_photos.count(ids_[0]), 0u);
    book().open_photo_picker();
    EXPECT_FALSE(picker.empty_button()->is_visible());

    // The note opens while the picker is still up. The same tap that the picker ignored closes the
    // note.
    book().show_note("Moments", "What stays with you.");
    JournalNotePopup& note = *book().note_popup();
    EXPECT_TRUE(note.is_visible());
    EXPECT_EQ(note.body()->shown_text(), "What stays with you.");
    frame();
    press({4, 4});
    release({4, 4});
    frame();
    EXPECT_FALSE(note.is_visible());

    book().show_note("Again", "Still open when the book closes.");
    // Closing the book closes whatever popup is still open. The second opening checks that neither
    // comes back with it.
    book().close();
    EXPECT_FALSE(picker.is_visible());
    EXPECT_FALSE(note.is_visible());
    book().open();
    EXPECT_FALSE(picker.is_visible());
    EXPECT_FALSE(note.is_visible());
}

TEST_F(JournalBookTest, TheStageFitsTheCanvasInBothOrientations) {
    book().open();
    EXPECT_EQ(book().stage()->scale(), engine::Vec2(1, 1));
    EXPECT_EQ(book().stage()->position(), engine::Vec2(0, 0));
    book().set_size({720, 1280});
    // The stage is 1280 wide, so a width of 720 gives 720 / 1280 = 0.5625. Its height becomes 405,
    // and the remaining 875 is split evenly above and below.
    EXPECT_FLOAT_EQ(book().stage()->scale().x, 0.5625f);
    EXPECT_FLOAT_EQ(book().stage()->position().y, (1280 - 720 * 0.5625f) / 2);
}

TEST_F(JournalBookTest, TheRecipePageShowsItsLastSpreadWhenTheListShrinks) {
    book().open("drinks", "");
    auto* drinks = dynamic_cast<JournalRecipesPage*>(book().page("Drinks"));
    ASSERT_NE(drinks, nullptr);
    // More than two spreads are needed, or the two turns would stop early and the index could not
    // be left beyond the end later.
    ASSERT_GT(drinks->spread_count(), 2);
    drinks->turn(1);
    drinks->turn(1);
    EXPECT_EQ(drinks->spread(), 2);
    drinks->set_max_rows(0);
    drinks->set_max_columns(0);
    // Replaces the drinks with a single one, and the next line empties the roster, so the page has
    // just one spread left while its index is still 2. The refresh has to bring it back to 0.
    state().catalogue().load_merged(Record::parse(R"({"drinks": [{"id": "tea"}]})"));
    services->character_manager().load_roster(Record::parse(R"({"batches": []})"));
    book().refresh_page();
    EXPECT_EQ(drinks->spread(), 0);
    EXPECT_EQ(drinks->spread_count(), 1);
}

// Ten upgrades fill three columns, and a view shows two of them, left and right, which makes two
// views. a9 and b1 end up in the third column, so they stand on the left of the second view. b1
// needs both a1 and a9, which lets the test learn one requirement and leave the other open.
TEST_F(JournalBookTest, TheSkillsPageLearnsAndKeepsItsView) {
    state().catalogue().load_merged(Record::parse(R"({"upgrades": [
        {"id": "a1", "name": "First", "skill": "bartender", "xp_cost": 5},
        {"id": "a2", "skill": "bartender", "xp_cost": 5},
        {"id": "a3", "skill": "bartender", "xp_cost": 5},
        {"id": "a4", "skill": "bartender", "xp_cost": 5},
        {"id": "a5", "skill": "bartender", "xp_cost": 5},
        {"id": "a6", "skill": "bartender", "xp_cost": 5},
        {"id": "a7", "skill": "bartender", "xp_cost": 5},
        {"id": "a8", "skill": "bartender", "xp_cost": 5},
        {"id": "a9", "name": "Ninth", "skill": "bartender", "xp_cost": 5},
        {"id": "b1", "skill": "bartender", "xp_cost": 5, "requirements": ["a1", "a9"]}
    ]})"));
    state().add_skill_xp("bartender", 100);
    book().open("skills", "");
    auto* skills = dynamic_cast<JournalSkillsPage*>(book().page("Skills"));
    ASSERT_NE(skills, nullptr);
    skills->choose_skill("bartender");
    ASSERT_EQ(skills->columns().size(), 3u);
    EXPECT_EQ(skills->view_count(), 2);
    auto* locked = skills->left_column()->get_node_as<engine::Button>("a1/Row/Learn");
    ASSERT_NE(locked, nullptr);
    skills->turn(1);
    EXPECT_EQ(skills->view(), 1);
    // Looked up after the turn, because the left column now shows other upgrades.
    auto* gate = skills->left_column()->get_node_as<engine::Button>("b1/Row/Learn");
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->shown_text(), "Locked");
    EXPECT_TRUE(gate->is_disabled());
    // Both requirements are missing, but the tooltip names only the first, by its display name.
    EXPECT_EQ(gate->tooltip_text(), "🔒 Needs First");
    auto* ninth = skills->right_column()->get_node_as<engine::Button>("a9/Row/Learn");
    EXPECT_EQ(ninth, nullptr) << "the ninth stands in the second view's left column";
    auto* learn = skills->left_column()->get_node_as<engine::Button>("a9/Row/Learn");
    ASSERT_NE(learn, nullptr);
    EXPECT_EQ(learn->shown_text(), "Learn · 5 XP");
    const int chimes = sounds("chime_2");
    click(learn);
    // One click must give exactly one chime.
    EXPECT_EQ(sounds("chime_2"), chimes + 1);
    EXPECT_EQ(skills->view(), 1) << "the view stays after learning";
    // Learning rebuilds the row, with an Owned mark in place of the button.
    EXPECT_NE(skills->left_column()->get_node("a9/Row/Owned"), nullptr);
    // b1 is looked up again after the rebuild. It stays locked with the same hint, because a1 is
    // still not learned.
    EXPECT_EQ(skills->left_column()->get_node_as<engine::Button>("b1/Row/Learn")->tooltip_text(),
              "🔒 Needs First");
}

// Seeds in the pouch move to the front, so the order is s9, then s1 to s8. With four rows a page,
// the left page holds s9 to s3, the right page s4 to s7, and s8 is alone on the second spread.
TEST_F(JournalBookTest, ThePlantsPageDealsNineSeedsOverTwoSpreadsPouchFirst) {
    state().catalogue().load_merged(Record::parse(R"({"seeds": [
        {"id": "s1", "grows": "mint", "yield": 2}, {"id": "s2"}, {"id": "s3"}, {"id": "s4"},
        {"id": "s5", "grows": "seasonal", "sprite_variants": ["daisy"]},
        {"id": "s6"}, {"id": "s7"}, {"id": "s8"}, {"id": "s9", "name": "Last Seeds"}
    ]})"));
    state().garden_inventory.set("s9", 3);
    book().open("plants", "");
    auto* plants = dynamic_cast<JournalPlantsPage*>(book().page("Plants"));
    ASSERT_NE(plants, nullptr);
    EXPECT_EQ(plants->rows_per_page(), 4);
    EXPECT_EQ(plants->spread_count(), 2);
    engine::Control& left = *plants->left();
    engine::Control& right = *plants->right();
    EXPECT_EQ(plants->seeds().front().value("id", ""), "s9");
    auto* pouch = left.get_node_as<engine::Label>("s9/Row/Seed/Pouch");
    ASSERT_NE(pouch, nullptr);
    EXPECT_EQ(pouch->text(), "pouch ×3");
    // A seed that is not in the pouch gets no label at all, not a count of zero.
    EXPECT_EQ(left.get_node("s1/Row/Seed/Pouch"), nullptr);
    for (const char* stage : {"Stage1", "Stage2", "Stage4"})
        EXPECT_NE(left.get_node(std::string("s1/Row/Stages/") + stage), nullptr)
            << "mint's four pictures show 1 > 2 > 4";
    ASSERT_NE(right.get_node("s5/Row/Stages/Stage5"), nullptr) << "the variant's art";
    // s5 has no fixed yield, so its output stays a riddle.
    EXPECT_EQ(right.get_node_as<engine::Label>("s5/Row/Output/Yield")->text(), "? ? ?");
    // At either end the button that would lead nowhere is left out of the page.
    EXPECT_EQ(left.get_node("Prev"), nullptr);
    ASSERT_NE(right.get_node("Next"), nullptr);
    EXPECT_EQ(right.get_node_as<engine::Label>("Counter")->text(), "Page 1/2");

    const int turns = sounds("page_turn");
    plants->turn(1);
    // This turn would go past the end. It changes nothing and makes no sound.
    plants->turn(1);
    EXPECT_EQ(plants->spread(), 1);
    EXPECT_EQ(sounds("page_turn"), turns + 1) << "no turn past the last spread";
    EXPECT_NE(left.get_node("s8"), nullptr) << "the second spread's one row";
    EXPECT_EQ(left.get_node("s7"), nullptr);
    EXPECT_EQ(right.get_node("s8"), nullptr);
    EXPECT_NE(left.get_node("Prev"), nullptr);
    EXPECT_EQ(right.get_node("Next"), nullptr);
    EXPECT_EQ(right.get_node_as<engine::Label>("Counter")->text(), "Page 2/2");
    book().close();
    book().open("plants", "");
    EXPECT_EQ(plants->spread(), 1) << "the page is kept while the book is closed";

    state().catalogue().load_merged(Record::parse(R"({"seeds": []})"));
    book().refresh_page();
    // An empty list still counts as one spread, so the index returns to 0 and the counter never
    // reads 1/0.
    EXPECT_EQ(plants->spread(), 0);
    EXPECT_EQ(right.get_node_as<engine::Label>("Counter")->text(), "Page 1/1");
    EXPECT_EQ(left.get_node("Prev"), nullptr);
    EXPECT_EQ(right.get_node("Next"), nullptr);
}

// Walks through every recipe spread and skill view and gathers the leftover English in one string,
// so a single failure lists all of it.
TEST_F(JournalBookTest, InChineseNoPageOfRecipesOrSkillsLeavesEnglish) {
    // The locale fills the translation and the Gui reads from it, so both are connected before the
    // language is set.
    services->locale().attach(translation_);
    gui->set_translation(&translation_);
    services->locale().set_language("zh", false);
    services->relationship_system().unlock_secret_item("acorn_cocoa");
    state().add_skill_xp("bartender", 30);
    std::string english;
    auto look = [&] {
        // Labels are brought up to date by a frame before their text is collected.
        frame();
        for (const std::string& text : english_left(book(), translation_)) english += text + "\n";
    };
    for (const char* section : {"drinks", "food"}) {
        book().open(section, "");
        auto* page = dynamic_cast<JournalRecipesPage*>(book().current_page());
        ASSERT_NE(page, nullptr);
        // Looks before it turns, so the first spread is included. The turn after the last look
        // goes past the end and shows nothing new.
        for (int spread = 0; spread < page->spread_count(); ++spread, page->turn(1)) look();
    }
    book().open("skills", "");
    auto* skills = dynamic_cast<JournalSkillsPage*>(book().current_page());
    ASSERT_NE(skills, nullptr);
    for (std::string_view skill : SKILLS) {
        skills->choose_skill(std::string(skill));
        for (int view = 0; view < skills->view_count(); ++view, skills->turn(1)) look();
    }
    EXPECT_EQ(english, "");
}

}  // namespace
}  // namespace game::test
