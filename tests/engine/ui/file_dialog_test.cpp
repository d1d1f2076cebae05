#include <gtest/gtest.h>

#include <fstream>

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
        fs::create_directories(dir.path() / "Stories" / "Old");
        fs::create_directories(dir.path() / ".hidden");
        for (const char* f : {"b.bwick", "a.TXT", "photo.png", "Stories/spring.bwick"})
            std::ofstream(dir.path() / f) << "x";
        dialog = add<FileDialog>("Files");
        dialog->set_filters({{"Bramblewick story", {"*.bwick", "*.txt"}}, {"All files", {"*.*"}}});
        dialog->set_folder(dir.path());
        dialog->file_selected.connect([this](const std::string& p) { picked.push_back(p); });
        dialog->canceled.connect([this] { ++canceled; });
        dialog->popup();
    }
    Button* ok() { return dialog->get_node_as<Button>("Plate/Column/Buttons/OK"); }

    TempDir dir;
    FileDialog* dialog = nullptr;
    std::vector<std::string> picked;
    int canceled = 0;
};

TEST_F(FileDialogTest, ListsFoldersFirstThenFilesTheFilterTakes) {
    EXPECT_EQ(dialog->entries(), (std::vector<std::string>{"Stories/", "a.TXT", "b.bwick"}));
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
    frame();
    EXPECT_EQ(dialog->folder(), (dir.path() / "Stories").lexically_normal());
}

TEST_F(FileDialogTest, SaveModeTakesOnlyAPlainNameAndCancelReports) {
    dialog->set_mode(FileDialogMode::SAVE);
    for (const char* bad : {"", "..", "../x.bwick", "a/b.bwick"}) {
        dialog->set_file_name(bad);
        EXPECT_TRUE(ok()->is_disabled()) << bad;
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
    dialog->set_folder(dir.path() / "missing");
    EXPECT_TRUE(dialog->entries().empty());
    dialog->go_up();
    EXPECT_EQ(dialog->entries().size(), 3u);
}

}  // namespace
}  // namespace engine::test
