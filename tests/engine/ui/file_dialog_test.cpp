/*
 * Runs the file dialog on real files in a temporary folder: listing, moving between folders,
 * picking, and saving with a question before replacing. The constructor fills the folder before
 * the dialog reads it, then opens the dialog. Paths picked and cancels are collected through the
 * signals. Tests either call the dialog directly or press its rows and keys; after a row is
 * pressed, a frame has to pass before the result is checked.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/accept_dialog.h"
#include "engine/ui/button.h"
#include "engine/ui/file_dialog.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/temp_dir.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

class FileDialogTest : public UiTest {
  protected:
    FileDialogTest() {
        // The folders come first because opening a file for writing does not create the folder it
        // lies in.
        fs::create_directories(dir.path() / "Stories" / "Old");
        fs::create_directories(dir.path() / ".hidden");
        // The capitals in a.TXT check that "*.txt" ignores case, and photo.png is there for the
        // story filter to leave out.
        for (const char* f : {"b.bwick", "a.TXT", "photo.png", "Stories/spring.bwick"})
            std::ofstream(dir.path() / f) << "x";
        dialog = add<FileDialog>("Files");
        dialog->set_filters({{"Bramblewick story", {"*.bwick", "*.txt"}}, {"All files", {"*.*"}}});
        dialog->set_folder(dir.path());
        dialog->file_selected.connect([this](const std::string& p) { picked.push_back(p); });
        dialog->canceled.connect([this] { ++canceled; });
        dialog->popup();
    }
    // Finds the button by the names of the nodes in the dialog's tree, so renaming one of them
    // breaks this lookup.
    Button* ok() { return dialog->get_node_as<Button>("Plate/Column/Buttons/OK"); }

    TempDir dir;
    FileDialog* dialog = nullptr;
    std::vector<std::string> picked;
    int canceled = 0;
};

TEST_F(FileDialogTest, ListsFoldersFirstThenFilesTheFilterTakes) {
    EXPECT_EQ(dialog->entries(), (std::vector<std::string>{"Stories/", "a.TXT", "b.bwick"}));
    // "*.*" also lets photo.png in, but .hidden stays out of the list under both filters.
    dialog->select_filter(1);
    EXPECT_EQ(dialog->entries(),
              (std::vector<std::string>{"Stories/", "a.TXT", "b.bwick", "photo.png"}));
}

TEST_F(FileDialogTest, EntersFoldersGoesUpAndPicksAFile) {
    EXPECT_TRUE(ok()->is_disabled());
    dialog->activate_entry("Stories/");
    EXPECT_EQ(dialog->entries(), (std::vector<std::string>{"Old/", "spring.bwick"}));
    dialog->go_up();
    EXPECT_EQ(dialog->folder(), dir.path().lexically_normal());
    // Activating a file chooses it and enables OK; the path is not reported until confirm().
    // Activating a folder moves into it instead.
    dialog->activate_entry("b.bwick");
    EXPECT_FALSE(ok()->is_disabled());
    dialog->confirm();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(fs::path(picked[0]), dir.path() / "b.bwick");
    EXPECT_FALSE(dialog->is_visible());
}

TEST_F(FileDialogTest, ARowPressEntersTheFolderAtTheEndOfTheFrame) {
    gui->update_layout();
    auto* row = dialog->get_node_as<Button>("Plate/Column/List/Rows/Entry0");
    ASSERT_NE(row, nullptr);
    click(row->global_rect().center());
    // The press alone does not change the listing; the folder is entered when the frame runs.
    frame();
    EXPECT_EQ(dialog->folder(), (dir.path() / "Stories").lexically_normal());
}

TEST_F(FileDialogTest, ADoubleClickOrReturnOnAFileOpensIt) {
    gui->update_layout();
    // Looks the row up afresh on each call, so no pointer to a row is kept across a frame.
    auto row = [this](int i) {
        return dialog->get_node_as<Button>("Plate/Column/List/Rows/Entry" + std::to_string(i));
    };
    // Row 2 is b.bwick, after Stories/ and a.TXT. The button's text carries an icon before the
    // name, unlike entries().
    ASSERT_EQ(row(2)->text(), "📄 b.bwick");
    Vec2 at = row(2)->global_rect().center();
    click(at);
    frame();
    EXPECT_TRUE(picked.empty());
    // The last argument marks the press as the second of a double click. The single click before
    // it left nothing picked.
    send(InputEvent::mouse_button(MOUSE_LEFT, true, at, true));
    release(at);
    frame();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(fs::path(picked[0]), dir.path() / "b.bwick");

    // Picking a file closed the dialog, so it is opened again; its rows still list the same
    // folder.
    dialog->popup();
    gui->update_layout();
    row(1)->grab_focus();
    key(SDLK_RETURN);
    frame();
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(fs::path(picked[1]), dir.path() / "a.TXT");
}

// SDL flags the second press by time and place alone: a folder entered by the first
// click puts another row under the pointer, and that row has not been clicked.
TEST_F(FileDialogTest, ADoubleClickOnAFolderOnlyEntersIt) {
    gui->update_layout();
    Vec2 at = dialog->get_node_as<Button>("Plate/Column/List/Rows/Entry0")->global_rect().center();
    click(at);
    frame();
    gui->update_layout();
    // Same place as the first click, but Old/ now lies there. Taking this press as a double click
    // would lead on into Stories/Old.
    send(InputEvent::mouse_button(MOUSE_LEFT, true, at, true));
    release(at);
    frame();
    EXPECT_EQ(dialog->folder(), (dir.path() / "Stories").lexically_normal());
    EXPECT_TRUE(picked.empty());
}

TEST_F(FileDialogTest, SavingOverAFileAsksFirstWithCancelFocused) {
    dialog->set_mode(FileDialogMode::SAVE);
    dialog->set_file_name("b.bwick");
    dialog->confirm();
    EXPECT_TRUE(picked.empty());
    // The question is a dialog of its own on top of this one. Its Cancel has the focus, so the
    // Return below closes the question and leaves the file dialog open with nothing picked.
    ConfirmationDialog* ask = dialog->replace_confirmation();
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(ask->is_visible());
    EXPECT_EQ(ask->text(), "“b.bwick” is already in this folder. Replace it?");
    EXPECT_EQ(gui->focus_owner(), ask->cancel_button());
    key(SDLK_RETURN);
    EXPECT_FALSE(ask->is_visible());
    EXPECT_TRUE(dialog->is_visible());
    EXPECT_TRUE(picked.empty());

    // Asks a second time through the same confirmation object; this time its OK reports the path
    // and closes both.
    dialog->confirm();
    ask->confirm();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(fs::path(picked[0]), dir.path() / "b.bwick");
    EXPECT_FALSE(dialog->is_visible());

    // A new name is taken without a question.
    dialog->popup();
    dialog->set_file_name("c.bwick");
    key(SDLK_RETURN);
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(fs::path(picked[1]), dir.path() / "c.bwick");
}

TEST_F(FileDialogTest, SaveModeTakesOnlyAPlainNameAndCancelReports) {
    dialog->set_mode(FileDialogMode::SAVE);
    // An empty name, the parent folder and names with a separator are refused, so a save stays
    // inside the folder shown.
    for (const char* bad : {"", "..", "../x.bwick", "a/b.bwick"}) {
        dialog->set_file_name(bad);
        EXPECT_TRUE(ok()->is_disabled()) << bad;
        // Called directly, past the disabled button, so confirm() has to refuse the name by
        // itself.
        dialog->confirm();
    }
    EXPECT_TRUE(picked.empty());
    dialog->set_file_name("bramblewick-day-3.bwick");
    dialog->confirm();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(fs::path(picked[0]).filename(), "bramblewick-day-3.bwick");

    dialog->popup();
    dialog->cancel();
    EXPECT_EQ(canceled, 1);
}

TEST_F(FileDialogTest, AnUnreadableFolderListsNothing) {
    // A folder that does not exist is still taken as the current one, with an empty list. Its
    // parent follows from the path, so go_up() gets back to the three entries the first filter
    // shows.
    dialog->set_folder(dir.path() / "missing");
    EXPECT_TRUE(dialog->entries().empty());
    dialog->go_up();
    EXPECT_EQ(dialog->entries().size(), 3u);
}

}  // namespace
}  // namespace engine::test
