/*
 * Drives the title screen through its buttons, keys and dialogs, and checks the result in what the
 * player sees and in the save files left on disk. A typical test puts save files in place, calls
 * open() to build the screen on them, presses something, then compares row texts, the notice, the
 * slots chosen or the files. Order matters: files go in before open(), and a test about damaged
 * saves also calls restart() first, so that the damage is met by a new start. The fixture stands
 * in for the outer program by holding the clipboard text and collecting the slots the screen
 * announces.
 */
#include "game/ui/title_screen.h"

#include "engine/core/scene_tree.h"
#include "engine/io/content.h"
#include "engine/io/file_io.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_types.h"
#include "engine/ui/accept_dialog.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/file_dialog.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/modal_layer.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "engine/ui/theme.h"
#include "engine/ui/translation.h"
#include "engine/ui/ui_types.h"
#include "game/save/save_code.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "game/ui/file_transfer.h"
#include "game/ui/settings.h"
#include "tests/game/save/save_fixture.h"
#include "tests/game/ui/english_left.h"
#include "tests/support/fake_program.h"
#include "tests/support/path_override.h"

#include <SDL_keycode.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace game::test {
namespace {

// Holds one tree with one Gui for the whole test, while the title screen under the root can be
// replaced as often as a test needs. The row and notice helpers read through screen_, so they
// describe the screen from the latest open() and need at least one such call first.
class TitleScreenTest : public SaveTest {
  protected:
    // The type registry has to be filled here because open() loads its layout through it. The Gui
    // and its theme are set up before a title screen exists, so the screen is built into a tree
    // that already has them.
    void SetUp() override {
        restart(&content_);
        engine::register_scene_types(types_);
        engine::register_ui_types(types_);
        gui_ = tree_.root()->make_child<engine::Gui>();
        gui_->set_theme(engine::Theme::load(content_));
    }

    // A start of the game on the folder as it stands now.
    TitleScreen& open(bool native_file_dialogs = false) {
        // Taking the previous screen out first keeps a single title screen in the tree. A test
        // that reopens must use the newly returned reference from then on.
        if (screen_) tree_.root()->remove_child(screen_);
        engine::SceneLoader loader(types_, content_);
        TitleHost host;
        host.native_file_dialogs = native_file_dialogs;
        // The host callbacks reach the fixture's own string, so tests can set what will be pasted
        // and read what was copied without touching the desktop clipboard. Writing reports success
        // each time, so a failing copy is not covered through this host.
        host.clipboard_text = [this] { return clipboard_; };
        host.set_clipboard_text = [this](const std::string& text) {
            clipboard_ = text;
            return true;
        };
        screen_ = tree_.root()->make_child<TitleScreen>(
            services(), loader.instance_as<engine::Control>(TitleScreen::LAYOUT_PATH), host);
        // Slots are appended rather than overwritten, so a story that was started twice shows up
        // as two entries.
        screen_->story_chosen.connect([this](int slot) { chosen_.push_back(slot); });
        // A layout that lacks a node the screen needs should show here, before a test trips over
        // it in some less obvious place.
        EXPECT_TRUE(screen_->wired());
        return *screen_;
    }

    // Gives the text of each row's Continue button in list order, top row first, so one comparison
    // checks number, order and wording. It relies on every child of the list being a story row
    // with a button of that name.
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (const auto& row : screen_->stories()->children())
            out.push_back(row->get_node_as<engine::Button>("Continue")->text());
        return out;
    }
    // Rows are found by slot, not by position: slot 5 with "Send" looks up "Story5/Send". A test
    // therefore reaches the right row however the list is sorted.
    engine::Button* row_button(int slot, const char* which) const {
        return screen_->stories()->get_node_as<engine::Button>("Story" + std::to_string(slot) +
                                                               "/" + which);
    }
    // A notice that was never made and one that is hidden give the same marker, so a test can
    // compare one string without checking for null first.
    std::string notice_text() const {
        auto* notice = screen_->notice();
        return notice && notice->is_visible() ? notice->text() : "<no notice>";
    }
    // Writes the smallest story the list can show. Slot 0, day 3 and "spring" give save_0.json
    // holding {"day": 3, "season": "spring"}, while an empty season leaves the key out altogether.
    // The season is pasted in unescaped, so it has to be a plain word.
    void put_story(int slot, int day, const std::string& season) {
        std::string text = "{\"day\": " + std::to_string(day);
        if (!season.empty()) text += ", \"season\": \"" + season + "\"";
        put("save_" + std::to_string(slot) + ".json", text + "}");
    }

    // BW_CONTENT_DIR must be set before the fixture is built, since getenv returns null for a
    // missing variable. The content and the registry are declared ahead of tree_, so they are
    // destroyed after it and outlive the nodes made from them.
    engine::Content content_{std::getenv("BW_CONTENT_DIR")};
    engine::TypeRegistry types_;
    engine::SceneTree tree_;
    engine::Gui* gui_ = nullptr;
    // Null until the first open(), which is how open() knows there is no earlier screen to remove.
    TitleScreen* screen_ = nullptr;
    std::string clipboard_;
    // Keeps growing across open() calls within a test; nothing clears it.
    std::vector<int> chosen_;
};

TEST_F(TitleScreenTest, NewStoryTakesTheTrimmedNameAndIsListedAfterItsFirstSave) {
    TitleScreen& title = open();
    EXPECT_FALSE(title.saves_chip()->is_visible());
    EXPECT_EQ(title.new_story_button()->theme_type_variation(), "PrimaryButton");
    EXPECT_TRUE(rows().empty());

    // Leftover text is planted so the check after the press proves that opening the prompt clears
    // the field, not merely that it started out empty.
    title.name_field()->set_text("old text");
    title.new_story_button()->activate();
    ASSERT_TRUE(title.name_prompt()->is_visible());
    EXPECT_EQ(title.name_field()->text(), "");
    title.name_field()->insert_text("  Wren \t");
    title.begin_button()->activate();

    EXPECT_EQ(state().player_name, "Wren");
    // With no saves present, the new story takes slot 0.
    EXPECT_EQ(chosen_, std::vector<int>{0});
    EXPECT_EQ(saves().current_slot, 0);
    // Leaving is one-way: a second press starts nothing more.
    title.begin_button()->activate();
    EXPECT_EQ(chosen_.size(), 1u);

    // The first save is what puts the story in the list. The restart makes the next screen start
    // from the written file, and the season set here is what adds "Spring" to the row.
    state().season = "spring";
    ASSERT_TRUE(saves().save());
    restart(&content_);
    TitleScreen& next = open();
    EXPECT_EQ(rows(), std::vector<std::string>{"Continue · Day 1 · Spring"});
    EXPECT_TRUE(next.saves_chip()->is_visible());
    EXPECT_EQ(next.saves_text()->text(), "1 saved story");
    // Once there is a story to continue, the New story button gives up the primary style it had on
    // the empty screen.
    EXPECT_EQ(next.new_story_button()->theme_type_variation(), "");
}

// The slots are 5, 2 and 0 from top to bottom while their days run 1, 9, 3, so the order can't
// come from the day. The story without a season also shows that the row then ends after the day,
// with no dangling separator.
TEST_F(TitleScreenTest, ListsStoriesHighestSlotFirstAndContinuesTheOnePressed) {
    put_story(0, 3, "spring");
    put_story(2, 9, "autumn");
    put_story(5, 1, "");
    TitleScreen& title = open();
    EXPECT_EQ(rows(), (std::vector<std::string>{"Continue · Day 1", "Continue · Day 9 · Autumn",
                                                "Continue · Day 3 · Spring"}));
    EXPECT_EQ(title.saves_text()->text(), "3 saved stories");
    // The top row alone takes the primary style here; the row below it is drawn as a plain icon
    // button.
    EXPECT_EQ(row_button(5, "Continue")->theme_type_variation(), "PrimaryButton");
    EXPECT_EQ(row_button(2, "Continue")->theme_type_variation(), "IconButton");
    EXPECT_EQ(row_button(2, "Send")->tooltip_text(), "Send this story to another device");
    EXPECT_EQ(row_button(2, "Delete")->tooltip_text(), "Delete this save");

    row_button(2, "Continue")->activate();
    EXPECT_EQ(saves().current_slot, 2);
    EXPECT_EQ(chosen_, std::vector<int>{2});
}

TEST_F(TitleScreenTest, DeleteAsksFirstAndRemovesOnlyTheStoryLastAskedAbout) {
    put_story(0, 3, "spring");
    put_story(2, 9, "autumn");
    TitleScreen& title = open();

    row_button(2, "Delete")->activate();
    engine::ConfirmationDialog* ask = title.delete_confirmation();
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(ask->is_visible());
    EXPECT_EQ(ask->title(), "Delete save");
    EXPECT_EQ(ask->ok_text(), "Delete");
    EXPECT_EQ(ask->text(), "Delete the story from Day 9 (Autumn)?\nThis can't be undone.");
    // Cancelling has to leave the file alone. It also leaves slot 2 as the story last asked about,
    // which sets up the next step.
    ask->cancel();
    EXPECT_TRUE(exists("save_2.json"));

    // Reopened for another story, the dialog forgets the first one.
    row_button(0, "Delete")->activate();
    // The same dialog object is used again. If its confirm action for slot 2 were still connected
    // beside the new one, confirming would delete both stories, which the check on save_2.json
    // would catch.
    EXPECT_EQ(title.delete_confirmation(), ask);
    ask->confirm();
    EXPECT_FALSE(exists("save_0.json"));
    EXPECT_TRUE(exists("save_2.json"));
    EXPECT_EQ(rows(), std::vector<std::string>{"Continue · Day 9 · Autumn"});

    row_button(2, "Delete")->activate();
    ask->confirm();
    // Removing the last story brings the screen back to its empty look: no rows, no saves chip,
    // and New story as the primary button.
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(title.saves_chip()->is_visible());
    EXPECT_EQ(title.new_story_button()->theme_type_variation(), "PrimaryButton");
}

// The picture is landscape: in a portrait window it must cover the screen, not stretch.
TEST_F(TitleScreenTest, ThePictureKeepsItsShapeInEitherOrientation) {
    TitleScreen& title = open();
    auto* picture = title.get_node_as<engine::TextureRect>("TitleLayout/Picture");
    ASSERT_NE(picture, nullptr);
    // This mode scales both sides by the same factor until the area is filled and lets the excess
    // fall outside. The test checks the mode itself and lays out no window of either shape.
    EXPECT_EQ(picture->stretch_mode(), engine::StretchMode::KEEP_ASPECT_COVERED);
}

TEST_F(TitleScreenTest, OneEscapeClosesTheNamePromptFromItsField) {
    TitleScreen& title = open();
    title.new_story_button()->activate();
    // Focus must be in the field for this to prove anything: the key then reaches the text field
    // first, and the field must not swallow it.
    ASSERT_TRUE(title.name_field()->has_focus());
    // Down followed by up makes one full key press, so the prompt has to close on a single Escape.
    for (bool down : {true, false}) {
        engine::InputEvent e = engine::InputEvent::key(SDLK_ESCAPE, 0, down);
        tree_.dispatch_input(e);
    }
    EXPECT_FALSE(title.name_prompt()->is_visible());
    EXPECT_TRUE(chosen_.empty());
}

// Return presses whatever has focus, so what keeps the story is that the dialog opens with focus
// on Cancel. Escape gets the same treatment in the second round, with the dialog opened afresh.
TEST_F(TitleScreenTest, OneReturnOnTheDeleteQuestionKeepsTheStory) {
    put_story(0, 3, "spring");
    TitleScreen& title = open();
    auto key = [this](int keycode) {
        for (bool down : {true, false}) {
            engine::InputEvent e = engine::InputEvent::key(keycode, 0, down);
            tree_.dispatch_input(e);
        }
    };
    for (int keycode : {SDLK_RETURN, SDLK_ESCAPE}) {
        row_button(0, "Delete")->activate();
        engine::ConfirmationDialog* ask = title.delete_confirmation();
        EXPECT_EQ(gui_->focus_owner(), ask->cancel_button());
        key(keycode);
        EXPECT_FALSE(ask->is_visible()) << keycode;
        EXPECT_TRUE(exists("save_0.json")) << keycode;
    }
}

TEST_F(TitleScreenTest, PastedCodeArrivesAsANewListedStory) {
    put_story(0, 12, "winter");
    // The line breaks and spaces around the code imitate a sloppy copy; the import has to trim
    // them before it looks at the prefix.
    clipboard_ = "\n " + SaveCode(services()).export_slot_code(0) + " \n";
    TitleScreen& title = open();

    title.import_button()->activate();
    ASSERT_TRUE(title.transfer_prompt()->is_visible());
    EXPECT_EQ(title.transfer_code_button()->text(), "📋 Paste save code");
    title.transfer_code_button()->activate();

    EXPECT_FALSE(title.transfer_prompt()->is_visible());
    // Slot 0 is taken, so the import lands in slot 1. The two files must match exactly, which
    // shows that the code carries the story's text unchanged.
    EXPECT_EQ(text_of("save_1.json"), text_of("save_0.json"));
    EXPECT_EQ(rows(), (std::vector<std::string>{"Continue · Day 12 · Winter",
                                                "Continue · Day 12 · Winter"}));
    EXPECT_EQ(notice_text(), "Story imported. It's in the list above, ready to continue.");
    EXPECT_EQ(title.notice()->title(), "Bramblewick");
}

TEST_F(TitleScreenTest, AFailedPasteSaysWhyAndWritesNothing) {
    SaveCode codes(services());
    // Pairs a clipboard text with the notice it must lead to.
    struct Case {
        std::string clipboard;
        std::string notice;
    };
    // The cases separate the ways a paste can fail: blank space counts as an empty clipboard, a
    // lower-case prefix is no code at all, the right prefix with nothing after it is a cut-off
    // code, and "{}" is readable JSON without a story in it.
    const std::vector<Case> cases = {
        {" \n\t",
         "The clipboard is empty. Copy the save code on the other device first, then "
         "come back."},
        {"bwick1:AAAA", codes.import_error_message(SaveCode::NOT_A_CODE)},
        {"BWICK1:", codes.import_error_message(SaveCode::INCOMPLETE)},
        {"{}", codes.import_error_message(SaveCode::WRONG_DATA)},
    };
    TitleScreen& title = open();
    // One screen serves all the cases, so each notice also has to replace the text of the one
    // before. The clipboard text is added to failure messages to tell the cases apart.
    for (const Case& c : cases) {
        clipboard_ = c.clipboard;
        title.paste_code();
        EXPECT_EQ(notice_text(), c.notice) << c.clipboard;
        EXPECT_FALSE(exists("save_0.json")) << c.clipboard;
    }
    EXPECT_TRUE(rows().empty());
}

TEST_F(TitleScreenTest, SentCodeLandsOnTheClipboardAndComesBackWhole) {
    put_story(3, 4, "summer");
    TitleScreen& title = open();
    row_button(3, "Send")->activate();
    ASSERT_TRUE(title.transfer_prompt()->is_visible());
    EXPECT_EQ(title.transfer_code_button()->text(), "📋 Copy save code");
    title.transfer_code_button()->activate();
    EXPECT_TRUE(clipboard_.starts_with(SaveCode::CODE_PREFIX));
    EXPECT_TRUE(notice_text().starts_with("Save code copied.")) << notice_text();

    // The prompt's button now runs the import, not the send it was first bound to.
    title.import_button()->activate();
    title.transfer_code_button()->activate();
    // The import takes the lowest free slot, 0, not the one after slot 3. Had the button still
    // been bound to sending, it would have copied the code again and written no save_0.json.
    EXPECT_EQ(text_of("save_0.json"), text_of("save_3.json"));
}

TEST_F(TitleScreenTest, AStoryFileCarriesTheCodeThereAndBack) {
    put_story(0, 4, "summer");
    TitleScreen& title = open();
    engine::test::TempDir elsewhere;

    row_button(0, "Send")->activate();
    ASSERT_TRUE(title.transfer_file_button()->is_visible());
    EXPECT_EQ(title.transfer_file_button()->text(), "💾 Save to file");
    title.transfer_file_button()->activate();
    auto* picker = title.get_node_as<engine::FileDialog>("FileTransferDialog");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->mode(), engine::FileDialogMode::SAVE);
    // The suggested name is made from the story's day and season, here day 4 and "summer".
    EXPECT_EQ(picker->file_name(), "bramblewick-day-4-summer.bwick");
    picker->set_folder(elsewhere.path());
    picker->confirm();
    // The picker is still in the tree while its own confirm is being handled; running one frame
    // lets it be removed.
    tree_.frame(1.0 / 60);
    EXPECT_EQ(title.get_node("FileTransferDialog"), nullptr) << "the picker goes after a pick";
    const std::string story_file = (elsewhere.path() / "bramblewick-day-4-summer.bwick").string();
    // The file holds the same text that the clipboard route would carry, so either route can be
    // read by the same import.
    EXPECT_EQ(engine::read_file(story_file).value_or(""), SaveCode(services()).export_slot_code(0));
    EXPECT_EQ(notice_text(), "Story saved to a file in " + elsewhere.path().string() +
                                 ". Move it to the other device however you like — cloud drive, "
                                 "email, a cable — then tap 📥 Import save there.");

    title.import_button()->activate();
    title.transfer_file_button()->activate();
    // The first picker is gone by now, so the pointer has to be fetched again. This one opens
    // files instead of saving them.
    picker = title.get_node_as<engine::FileDialog>("FileTransferDialog");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->mode(), engine::FileDialogMode::OPEN);
    picker->set_folder(elsewhere.path());
    picker->activate_entry("bramblewick-day-4-summer.bwick");
    picker->confirm();
    // The original still occupies slot 0, so the copy arrives in slot 1 and the list grows to two.
    EXPECT_EQ(text_of("save_1.json"), text_of("save_0.json"));
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(TitleScreenTest, AFileThatCannotBeWrittenOrReadEndsInANotice) {
    put_story(0, 4, "summer");
    TitleScreen& title = open();
    engine::test::TempDir elsewhere;
    row_button(0, "Send")->activate();
    title.transfer_file_button()->activate();
    auto* picker = title.get_node_as<engine::FileDialog>("FileTransferDialog");
    ASSERT_NE(picker, nullptr);
    // The "gone" folder is never created, so opening a file for writing inside it must fail.
    picker->set_folder(elsewhere.path() / "gone");
    picker->confirm();
    EXPECT_EQ(notice_text(),
              "That file couldn't be written. Try another folder, or use the save code instead.");

    // Lets the failed picker leave the tree, so that the lookup by name below finds the new one.
    tree_.frame(1.0 / 60);
    title.import_button()->activate();
    title.transfer_file_button()->activate();
    picker = title.get_node_as<engine::FileDialog>("FileTransferDialog");
    ASSERT_NE(picker, nullptr);
    picker->set_folder(elsewhere.path());
    // No file of this name was made, so the failure comes from reading it and not from what it
    // contains.
    picker->activate_entry("missing.bwick");
    picker->confirm();
    EXPECT_EQ(notice_text(),
              "That file couldn't be read. Try copying it across again, or use "
              "the save code instead.");
    EXPECT_FALSE(exists("save_1.json"));
}

TEST_F(TitleScreenTest, WithEverySlotTakenANewStoryStaysOnTheTitleScreen) {
    // Fills slots 0 to MAX_SLOTS - 1, leaving nowhere for a new story to go.
    for (int slot = 0; slot < SaveSystem::MAX_SLOTS; ++slot) put_story(slot, 2, "spring");
    TitleScreen& title = open();
    title.new_story_button()->activate();
    title.name_field()->insert_text("Wren");
    title.begin_button()->activate();
    EXPECT_TRUE(chosen_.empty());
    // The prompt stays open and no slot is announced, so the player remains on the title screen
    // with the notice explaining why.
    EXPECT_TRUE(title.name_prompt()->is_visible());
    EXPECT_EQ(notice_text(), SaveCode(services()).import_error_message(SaveCode::NO_FREE_SLOT));

    // Importing meets the same limit as starting a story and gives the same message. Bare story
    // JSON is enough here, without the code prefix.
    clipboard_ = "{\"day\": 5}";
    title.paste_code();
    EXPECT_EQ(notice_text(), SaveCode(services()).import_error_message(SaveCode::NO_FREE_SLOT));
}

TEST_F(TitleScreenTest, AStoryRestoredFromItsBackupIsNamedOnce) {
    // The save breaks off in the middle of a key while its backup is whole. The days differ, 8
    // against 7, so the notice and the row reveal which file was used.
    put("save_1.json", "{\"day\": 8, \"sea");
    put("save_1.json.bak", "{\"day\": 7, \"season\": \"summer\"}");
    restart(&content_);
    open();
    EXPECT_EQ(notice_text(),
              "The story from Day 7 (Summer) was damaged, so it was brought back from its "
              "backup. The last moments before its last save may be missing.");
    EXPECT_EQ(rows(), std::vector<std::string>{"Continue · Day 7 · Summer"});
    // There is no restart before this second open(), so it counts as the same start and the repair
    // is not announced again.
    open();
    EXPECT_EQ(notice_text(), "<no notice>");
}

// A story that no backup brings back is missing from the list: the player is told once
// per start, in their language, and where its text was kept.
TEST_F(TitleScreenTest, AStoryThatCouldNotBeReadIsNamedOnceWithWhereItWasKept) {
    put_story(0, 3, "spring");
    put("save_2.json", "{\"day\": 8, \"sea");
    // This one is well-formed JSON but a list instead of an object, so it is refused just like the
    // cut-off text in slot 2. Neither has a backup to fall back on.
    put("save_5.json", "[]");
    restart(&content_);
    open();
    const std::string folder = user_dir_.path().string();
    // Both losses share one notice, highest slot first as in the list, with a blank line between
    // them.
    EXPECT_EQ(notice_text(),
              "A story could not be read, so it was kept aside as “save_5.json.corrupt” in " +
                  folder +
                  ". Nothing in it was changed.\n\nA story could not be read, so it "
                  "was kept aside as “save_2.json.corrupt” in " +
                  folder + ". Nothing in it was changed.");
    EXPECT_EQ(rows(), std::vector<std::string>{"Continue · Day 3 · Spring"});
    // The kept copy has to hold the broken text exactly, so that whatever can be salvaged from it
    // is still there.
    EXPECT_EQ(text_of("save_2.json.corrupt"), "{\"day\": 8, \"sea");
    // A rebuild of the list says nothing more; the next start says it again.
    screen_->rebuild_list();
    // The notice has to be hidden before the rebuild; otherwise the old one would still be visible
    // and a repeated one could not be told from it.
    screen_->notice()->hide();
    screen_->rebuild_list();
    EXPECT_EQ(notice_text(), "<no notice>");
    restart(&content_);
    // After the restart the locale needs a translation attached, and the language has to be chosen
    // before open(), because the notice is put together while the screen is being built.
    engine::Translation translation;
    services().locale().attach(translation);
    services().locale().set_language("zh", false);
    open();
    EXPECT_TRUE(notice_text().starts_with(
        "有个故事读不出来，所以把它原样另存为“save_5.json.corrupt”，放在 " + folder + " 里。"))
        << notice_text();
}

// A file longer than any story says what a pasted code of that length says.
TEST_F(TitleScreenTest, AStoryFileTooLongToBeOneGetsTheCutOffNotice) {
    TitleScreen& title = open();
    engine::test::TempDir elsewhere;
    const std::filesystem::path huge = elsewhere.path() / "huge.bwick";
    // The temporary stream closes at the end of this statement, so the prefix is on disk before
    // the file is resized. The prefix makes the file look like the start of a code; growing it
    // then takes it one byte past the reading limit.
    std::ofstream(huge) << "BWICK1:";
    std::filesystem::resize_file(huge, FileTransfer::MAX_READ_BYTES + 1);
    title.import_button()->activate();
    title.transfer_file_button()->activate();
    auto* picker = title.get_node_as<engine::FileDialog>("FileTransferDialog");
    ASSERT_NE(picker, nullptr);
    picker->set_folder(elsewhere.path());
    picker->activate_entry("huge.bwick");
    picker->confirm();
    EXPECT_EQ(notice_text(), SaveCode(services()).import_error_message(SaveCode::INCOMPLETE));
    EXPECT_FALSE(exists("save_0.json"));
}

// Every text of the title screen, its prompts, the settings panel, the in-game file dialog
// and its replace question, the delete question and the notices, walked in Chinese: none
// is left in English. Only the game's name, file names and folders stay as they are.
TEST_F(TitleScreenTest, EveryShownTextHasItsChinese) {
    // The three slots cover the three outcomes of a start: a good story, one that is lost, and one
    // brought back from its backup. The notices for the last two are then both on screen for the
    // first walk.
    put_story(0, 4, "summer");
    put("save_2.json", "{\"day\": 8, \"sea");
    put("save_3.json", "{\"day\": 5");
    put("save_3.json.bak", "{\"day\": 5, \"season\": \"winter\"}");
    engine::test::TempDir elsewhere;
    // A file with the suggested name is already there, so saving has to ask whether to replace it.
    // Without it that question would never open.
    std::ofstream(elsewhere.path() / "bramblewick-day-4-summer.bwick") << "old";
    engine::Translation translation;
    services().locale().attach(translation);
    gui_->set_translation(&translation);
    services().locale().set_language("zh", false);
    restart(&content_);
    // Attached and set a second time because the restart comes in between; the Gui is not rebuilt
    // and keeps the translation it was given.
    services().locale().attach(translation);
    services().locale().set_language("zh", false);
    TitleScreen& title = open();
    engine::SceneLoader loader(types_, content_);
    title.attach_settings(std::make_unique<Settings>(
        services(), loader.instance_as<engine::Control>(Settings::LAYOUT_PATH), SettingsHost{}));

    // Texts that are meant to stay as they are; the walk is told to let these through.
    const std::vector<std::string> kept = {
        "Bramblewick",         user_dir_.path().string(),        elsewhere.path().string(),
        "save_2.json.corrupt", "bramblewick-day-4-summer.bwick", "bwick"};
    std::vector<std::string> english;
    // Looks through the tree from its root as it stands at that moment, so each step has to open
    // its dialog before walking. Findings are labelled with the step and collected instead of
    // failing at once, so that one run reports them all.
    auto walk = [&](const char* where) {
        for (const std::string& text : english_left(*tree_.root(), translation, kept))
            english.push_back(std::string(where) + " · " + text);
    };
    walk("the start's notices");
    screen_->notice()->hide();
    walk("the list");
    title.new_story_button()->activate();
    walk("the name prompt");
    title.name_prompt()->hide();
    title.import_button()->activate();
    walk("bringing a story in");
    title.transfer_prompt()->hide();
    row_button(0, "Send")->activate();
    walk("sending a story");
    title.transfer_file_button()->activate();
    auto* picker = title.get_node_as<engine::FileDialog>(FileTransfer::DIALOG_NAME);
    ASSERT_NE(picker, nullptr);
    picker->set_folder(elsewhere.path());
    walk("the file dialog");
    // The name is already taken in this folder, so confirming brings up the replace question
    // instead of writing.
    picker->confirm();
    ASSERT_TRUE(picker->replace_confirmation()->is_visible());
    walk("the replace question");
    picker->replace_confirmation()->confirm();
    tree_.frame(1.0 / 60);
    walk("the saved file's notice");
    screen_->notice()->hide();
    title.import_button()->activate();
    title.transfer_file_button()->activate();
    picker = title.get_node_as<engine::FileDialog>(FileTransfer::DIALOG_NAME);
    ASSERT_NE(picker, nullptr);
    picker->set_folder(elsewhere.path());
    walk("the file dialog, opening");
    // By now this file holds the real story code, written over "old" when the replacement was
    // confirmed.
    picker->activate_entry("bramblewick-day-4-summer.bwick");
    picker->confirm();
    walk("the opened file's notice");
    screen_->notice()->hide();
    tree_.frame(1.0 / 60);
    row_button(0, "Delete")->activate();
    walk("the delete question");
    title.delete_confirmation()->hide();
    title.settings()->open();
    walk("the settings panel");
    title.settings()->close();
    // The findings are joined one to a line, so a failure prints the full list of what is still in
    // English.
    std::string listed;
    for (const std::string& line : english) listed += line + "\n";
    EXPECT_EQ(listed, "");
    // The translation is local to this test while gui_ lives on in the fixture, so the pointer is
    // taken back before it would dangle.
    gui_->set_translation(nullptr);
}

TEST_F(TitleScreenTest, SwitchingToChineseRebuildsTheList) {
    put_story(0, 3, "spring");
    put_story(1, 6, "");
    TitleScreen& title = open();
    // The screen is not reopened: the language change alone must reach the rows and the count
    // already shown. Slot 1 stays above slot 0, so day 6 comes before day 3.
    services().locale().set_language("zh", false);
    EXPECT_EQ(rows(), (std::vector<std::string>{"继续 · 第6天", "继续 · 第3天 · 春"}));
    EXPECT_EQ(title.saves_text()->text(), "已保存 2 个故事");
    services().locale().set_language("en", false);
    EXPECT_EQ(title.saves_text()->text(), "2 saved stories");
}

// On a desktop the story file goes through zenity, told its texts in the player's
// language; the in-game picker stays away.
TEST_F(TitleScreenTest, ADesktopSendsTheStoryFileThroughZenity) {
    put_story(0, 4, "summer");
    engine::test::TempDir bin;
    const std::filesystem::path args = bin.path() / "args";
    const std::filesystem::path picked = bin.path() / "picked.bwick";
    engine::test::write_fake_program(bin.path() / "zenity",
                                     "printf '%s\\n' '" + picked.string() + "'", args);
    engine::test::PathOverride path(bin.path().string() + ":/usr/bin:/bin");
    engine::Translation translation;
    services().locale().attach(translation);
    gui_->set_translation(&translation);
    services().locale().set_language("zh", false);

    TitleScreen& title = open(true);
    row_button(0, "Send")->activate();
    title.transfer_file_button()->activate();
    EXPECT_EQ(title.get_node(FileTransfer::DIALOG_NAME), nullptr);
    // The outside program finishes in its own time, so frames are run until a notice appears. With
    // 2000 rounds of at least 2 ms each, the wait lasts four seconds or more before giving up. The
    // start itself raises no notice here, as the one save is sound.
    for (int i = 0; i < 2000 && !title.notice(); ++i) {
        tree_.frame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(engine::read_file(picked.string()).value_or(""),
              SaveCode(services()).export_slot_code(0));
    EXPECT_TRUE(
        notice_text().starts_with("故事已保存为文件，放在 " + bin.path().string() + " 里。"))
        << notice_text();
    auto received = engine::test::fake_program_arguments(args);
    ASSERT_TRUE(received);
    const std::vector<std::string> expected_start = {"--file-selection", "--title=把故事保存为文件",
                                                     "--save"};
    // Guards the two accesses counted from the start and the end: both need at least three
    // arguments.
    ASSERT_GE(received->size(), 3u);
    EXPECT_EQ(std::vector<std::string>(received->begin(), received->begin() + 3), expected_start);
    EXPECT_EQ(received->back(), "--file-filter=所有文件 | *.*");
    // The suggested file comes third from the end, as a path with a folder in front, so the
    // comparison covers just the name.
    EXPECT_TRUE(received->at(received->size() - 3).ends_with("/bramblewick-day-4-summer.bwick"))
        << received->at(received->size() - 3);
    gui_->set_translation(nullptr);
}

}  // namespace
}  // namespace game::test
