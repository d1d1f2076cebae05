/*
 * Runs file saving and opening against a shell script that takes the place of zenity, and against
 * the in-game picker that steps in when the script fails or native dialogs are off. A test writes
 * the script first, then starts a write or a read, then runs frames until a callback has stored an
 * answer or the native dialog's node has gone. The callbacks append to the fixture's vectors, so
 * an empty vector means that no answer came. Both dialogs are looked up by name under one owner
 * node, which should be empty again once a native dialog has finished.
 */
#include "game/ui/file_transfer.h"

#include "engine/core/scene_tree.h"
#include "engine/io/file_io.h"
#include "engine/ui/control.h"
#include "engine/ui/file_dialog.h"
#include "tests/support/fake_program.h"
#include "tests/support/path_override.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace game::test {
namespace {

namespace fs = std::filesystem;
using engine::test::PathOverride;
using engine::test::TempDir;
using Args = std::vector<std::string>;

// A "zenity" of our own, first on PATH: it notes its arguments, one a line, then
// does what `body` says (print a path, exit 1 for a cancel, fail).
class FakeZenityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(bin());
        fs::create_directories(folder());
        owner_ = tree_.root()->make_child<engine::Control>("Owner");
    }

    fs::path bin() const { return dir_.path() / "bin"; }
    fs::path folder() const { return dir_.path() / "Documents"; }
    fs::path args_file() const { return dir_.path() / "args"; }

    void fake_zenity(const std::string& body) {
        engine::test::write_fake_program(bin() / "zenity", body, args_file());
    }
    // Empty when the script never ran, which is how a test can tell that no tool was started.
    std::optional<Args> received() const {
        return engine::test::fake_program_arguments(args_file());
    }

    FileTransferPlace place(bool native = true) const { return {folder(), native}; }

    void write(const std::string& text, bool native = true) {
        FileTransfer::write(*owner_, "Save story to a file", "bramblewick-day-4-summer.bwick", text,
                            place(native), [this](const WrittenFile& written) {
                                written_.push_back(written.ok);
                                written_to_.push_back(written.path);
                            });
    }
    void read(bool native = true) {
        // Text and size flag are pushed together, so the same index in both vectors belongs to one
        // answer.
        FileTransfer::read(*owner_, "Open a story file", place(native),
                           [this](const PickedText& file) {
                               texts_.push_back(file.text);
                               too_large_.push_back(file.too_large);
                           });
    }

    // Frames as the game runs them, until something answered or the native dialog is gone.
    void run_frames(int at_most) {
        // The check comes after the frame, so at least one frame runs. With 2000 frames and 2 ms
        // of sleep in each, a silent tool is given at least four seconds.
        for (int i = 0; i < at_most; ++i) {
            tree_.frame(engine::SceneTree::FIXED_STEP);
            if (!written_.empty() || !texts_.empty() || !native_open()) return;
            // The tool is a separate process living in real time, while FIXED_STEP moves just the
            // game's clock. Without the sleep the frames could run out before the script has
            // finished.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    bool native_open() const { return owner_->get_node(FileTransfer::NATIVE_DIALOG_NAME); }
    engine::FileDialog* in_game() const {
        return owner_->get_node_as<engine::FileDialog>(FileTransfer::DIALOG_NAME);
    }

    TempDir dir_;
    // Must stay below dir_: members are built in declaration order and bin() reads dir_. The
    // system folders remain on PATH because some scripts call cat and sleep.
    PathOverride path_{bin().string() + ":/usr/bin:/bin"};
    engine::SceneTree tree_;
    engine::Control* owner_ = nullptr;
    std::vector<bool> written_;
    std::vector<fs::path> written_to_;
    std::vector<std::string> texts_;
    std::vector<bool> too_large_;
};

TEST_F(FakeZenityTest, SavingWritesTheTextWhereTheDialogSays) {
    const fs::path picked = dir_.path() / "story.bwick";
    fake_zenity("printf '%s\\n' '" + picked.string() + "'");
    write("BWICK1:abcd");
    EXPECT_EQ(in_game(), nullptr);
    run_frames(2000);
    EXPECT_EQ(written_, std::vector<bool>{true});
    // The script ends its line with a newline, which must not become part of the path.
    EXPECT_EQ(written_to_, std::vector<fs::path>{picked});
    EXPECT_EQ(engine::read_file(picked.string()).value_or("<none>"), "BWICK1:abcd");
    // The whole list is compared, order included. The suggested name is joined to the folder, so
    // the dialog starts with both filled in.
    EXPECT_EQ(
        received(),
        (Args{"--file-selection", "--title=Save story to a file", "--save", "--confirm-overwrite",
              "--filename=" + (folder() / "bramblewick-day-4-summer.bwick").string(),
              "--file-filter=Bramblewick story | *.bwick *.txt", "--file-filter=All files | *.*"}));
    // run_frames returns as soon as the answer is in, so one more frame lets the dialog's node
    // leave the owner.
    tree_.frame(engine::SceneTree::FIXED_STEP);
    EXPECT_EQ(owner_->child_count(), 0u) << "the dialog goes once it has answered";
}

TEST_F(FakeZenityTest, OpeningHandsOverTheFileAndNamesNoFile) {
    // The spaces show that the printed line is taken whole and not split into words.
    const fs::path picked = dir_.path() / "from the other device.bwick";
    std::ofstream(picked) << "BWICK1:efgh";
    fake_zenity("printf '%s\\n' '" + picked.string() + "'");
    read();
    run_frames(2000);
    EXPECT_EQ(texts_, std::vector<std::string>{"BWICK1:efgh"});
    // The trailing slash makes the dialog start inside the folder with no file chosen. The two
    // save options are absent.
    EXPECT_EQ(received(), (Args{"--file-selection", "--title=Open a story file",
                                "--filename=" + folder().string() + "/",
                                "--file-filter=Bramblewick story | *.bwick *.txt",
                                "--file-filter=All files | *.*"}));
}

// A file past the longest story is never read into memory, and says why it gave nothing.
TEST_F(FakeZenityTest, AFileLongerThanAnyStoryIsNotRead) {
    const fs::path picked = dir_.path() / "huge.bwick";
    std::ofstream(picked) << "BWICK1:";
    // Growing the file to one byte past the limit avoids writing that much text. Its start still
    // looks like a story, so the size alone is the reason for refusing it.
    fs::resize_file(picked, FileTransfer::MAX_READ_BYTES + 1);
    fake_zenity("printf '%s\\n' '" + picked.string() + "'");
    read();
    run_frames(2000);
    EXPECT_EQ(texts_, std::vector<std::string>{""});
    EXPECT_EQ(too_large_, std::vector<bool>{true});
    // A missing file gives no text either, but must not be reported as too large.
    EXPECT_FALSE(FileTransfer::read_text((dir_.path() / "missing").string()).too_large);
}

// Whatever the tool prints is a file name and nothing more: no shell ever sees it.
TEST_F(FakeZenityTest, APickedPathIsOnlyEverAPath) {
    const std::string odd = "$(touch pwned); `touch pwned2` & a'b\".bwick";
    const fs::path picked = dir_.path() / odd;
    // The name holds a single quote, which would end a quoted string in the script, so the script
    // reads the path from a file instead. The shell does not expand the output of cat again inside
    // the double quotes.
    fake_zenity("printf '%s\\n' \"$(cat '" + (dir_.path() / "answer").string() + "')\"");
    std::ofstream(dir_.path() / "answer") << picked.string();
    write("BWICK1:abcd");
    run_frames(2000);
    EXPECT_EQ(written_, std::vector<bool>{true});
    EXPECT_TRUE(fs::exists(picked));
    // A relative touch would land in the working directory of whatever shell ran it, so both
    // likely folders are searched.
    for (const char* stray : {"pwned", "pwned2"}) {
        EXPECT_FALSE(fs::exists(dir_.path() / stray)) << stray;
        EXPECT_FALSE(fs::exists(fs::current_path() / stray)) << stray;
    }
}

TEST_F(FakeZenityTest, ACancelAnswersNothingAndOpensNothingElse) {
    fake_zenity("exit 1");
    write("BWICK1:abcd");
    // No answer will come, so this ends when the native dialog's node goes. The read that follows
    // shows that a cancel does not block the next request.
    run_frames(2000);
    read();
    run_frames(2000);
    tree_.frame(engine::SceneTree::FIXED_STEP);
    EXPECT_TRUE(written_.empty());
    EXPECT_TRUE(texts_.empty());
    EXPECT_EQ(owner_->child_count(), 0u);
}

// A tool that breaks, or cannot start at all, leaves the player the in-game picker.
TEST_F(FakeZenityTest, AFailingToolHandsOverToTheInGamePicker) {
    const struct {
        const char* why;
        std::string program;
        engine::FileDialogMode mode;
    } cases[] = {
        {"no display", "#!/bin/sh\nexit 255\n", engine::FileDialogMode::SAVE},
        {"killed", "#!/bin/sh\nkill -9 $$\n", engine::FileDialogMode::OPEN},
        {"cannot start", "#!/nonexistent/interpreter\n", engine::FileDialogMode::SAVE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const fs::path program = bin() / "zenity";
        // Written without fake_zenity because the last case needs a first line of its own, naming
        // an interpreter that does not exist. Opening the stream truncates the script of the case
        // before.
        std::ofstream(program) << c.program;
        fs::permissions(program, fs::perms::owner_all);
        if (c.mode == engine::FileDialogMode::SAVE)
            write("BWICK1:abcd");
        else
            read();
        run_frames(2000);
        tree_.frame(engine::SceneTree::FIXED_STEP);
        engine::FileDialog* picker = in_game();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->mode(), c.mode);
        EXPECT_EQ(picker->folder(), folder());
        // The failure itself is not reported to the caller: the request stays open and the picker
        // now has to answer it.
        EXPECT_TRUE(written_.empty());
        EXPECT_TRUE(texts_.empty());
        EXPECT_FALSE(native_open());
        // Otherwise the next case would find this old picker under the same name and pass without
        // a handover.
        owner_->remove_child(picker);
    }
}

TEST_F(FakeZenityTest, WithoutNativeDialogsTheToolIsNeverRun) {
    fake_zenity("printf '/tmp/never\\n'");
    write("BWICK1:abcd", false);
    // Checked before any frame has run: the picker is there as soon as the call returns.
    ASSERT_NE(in_game(), nullptr);
    EXPECT_EQ(in_game()->file_name(), "bramblewick-day-4-summer.bwick");
    EXPECT_FALSE(native_open());
    EXPECT_FALSE(received());
}

// The player may take their time: frames go on meanwhile, and the answer still comes.
// The fake waits for a file that only the test makes after its frames, and gives up
// with a cancel after some seconds: a frame that waited for it would see that cancel.
TEST_F(FakeZenityTest, FramesGoOnWhileThePlayerPicks) {
    const fs::path go = dir_.path() / "go";
    const fs::path picked = dir_.path() / "story.bwick";
    std::ofstream(picked) << "BWICK1:slow";
    // A thousand rounds of 0.01 s give the script at least ten seconds before it exits with 1.
    fake_zenity("i=0\nwhile [ ! -e '" + go.string() +
                "' ]; do i=$((i+1)); [ $i -gt 1000 ] && exit 1; sleep 0.01; done\n"
                "printf '%s\\n' '" +
                picked.string() + "'");
    read();
    // These frames do not sleep, so they should end long before the script gives up.
    for (int i = 0; i < 30; ++i) tree_.frame(engine::SceneTree::FIXED_STEP);
    EXPECT_TRUE(native_open());
    EXPECT_TRUE(texts_.empty());
    // Creating the file is enough to release the script; its content does not matter.
    std::ofstream(go) << "";
    run_frames(2000);
    EXPECT_EQ(texts_, std::vector<std::string>{"BWICK1:slow"});
}

}  // namespace
}  // namespace game::test
