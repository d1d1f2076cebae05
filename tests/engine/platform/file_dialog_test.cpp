/*
 * Checks the way from a file dialog request to the player's answer: arguments are built for one of
 * two desktop tools, the tool is looked up on the PATH, and a node runs it as a child process. The
 * node tests put small shell commands in the tool's place, so output and exit status can be
 * chosen. Frames of the tree let the node notice that the child has ended, and the answer comes
 * back as one of three signals. Stopping a subprocess and reading the documents folder entry are
 * tested on their own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/core/scene_tree.h"
#include "engine/platform/documents_folder.h"
#include "engine/platform/file_dialog_request.h"
#include "engine/platform/native_file_dialog.h"
#include "engine/platform/subprocess.h"
#include "tests/support/path_override.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

FileDialogRequest story_request(FileDialogMode mode) {
    FileDialogRequest r;
    r.mode = mode;
    r.title = "Save story";
    r.start_folder = "/home/me/Documents";
    r.suggested_name = "bramblewick-day-3-spring.bwick";
    r.filters = {{"Bramblewick stories", {"*.bwick", "*.txt"}}, {"All files", {"*.*"}}};
    return r;
}

TEST(FileDialogArguments, EachToolGetsTitleStartFolderAndFilters) {
    using V = std::vector<std::string>;
    // Zenity takes one --file-filter per filter with the name first; kdialog takes a single
    // argument with the patterns first and a newline between filters. Saving joins the folder and
    // the suggested name. With no tool the list is empty.
    const struct {
        FileDialogTool tool;
        FileDialogMode mode;
        V argv;
    } cases[] = {
        {FileDialogTool::ZENITY, FileDialogMode::SAVE,
         V{"zenity", "--file-selection", "--title=Save story", "--save", "--confirm-overwrite",
           "--filename=/home/me/Documents/bramblewick-day-3-spring.bwick",
           "--file-filter=Bramblewick stories | *.bwick *.txt", "--file-filter=All files | *.*"}},
        // Opening names no file, and the folder keeps its trailing separator.
        {FileDialogTool::ZENITY, FileDialogMode::OPEN,
         V{"zenity", "--file-selection", "--title=Save story", "--filename=/home/me/Documents/",
           "--file-filter=Bramblewick stories | *.bwick *.txt", "--file-filter=All files | *.*"}},
        {FileDialogTool::KDIALOG, FileDialogMode::SAVE,
         V{"kdialog", "--title", "Save story", "--getsavefilename",
           "/home/me/Documents/bramblewick-day-3-spring.bwick",
           "*.bwick *.txt|Bramblewick stories\n*.*|All files"}},
        {FileDialogTool::KDIALOG, FileDialogMode::OPEN,
         V{"kdialog", "--title", "Save story", "--getopenfilename", "/home/me/Documents/",
           "*.bwick *.txt|Bramblewick stories\n*.*|All files"}},
        {FileDialogTool::NONE, FileDialogMode::OPEN, V{}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(file_dialog_arguments(c.tool, story_request(c.mode)), c.argv)
            << file_dialog_program(c.tool);
    }
}

// A title with quotes and semicolons stays one argument: there is no shell to misread it.
TEST(FileDialogArguments, TitleIsOneArgumentWhateverItHolds) {
    FileDialogRequest r = story_request(FileDialogMode::OPEN);
    r.title = "It's \"mine\"; rm -rf ~";
    auto argv = file_dialog_arguments(FileDialogTool::KDIALOG, r);
    ASSERT_GE(argv.size(), 3u);
    EXPECT_EQ(argv[2], r.title);
}

using test::PathOverride;

void make_program(const std::filesystem::path& file, bool executable = true) {
    std::ofstream(file) << "#!/bin/sh\n";
    // A file made by ofstream has no execute permission, so leaving this step out gives a tool
    // that cannot run.
    if (executable) std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

TEST(FileDialogTool, ZenityFirstThenKdialogThenNone) {
    test::TempDir a, b;
    make_program(a.path() / "zenity", false);  // a file that cannot run is no tool
    make_program(b.path() / "kdialog");
    std::string path = "::" + a.path().string() + ":" + b.path().string();
    {
        PathOverride only_kdialog(path);
        EXPECT_EQ(find_file_dialog_tool(), FileDialogTool::KDIALOG);
    }
    // Both tools now sit in the same folder, so the order of preference decides and not the order
    // of the PATH.
    make_program(b.path() / "zenity");
    {
        PathOverride both(path);
        EXPECT_EQ(find_file_dialog_tool(), FileDialogTool::ZENITY);
    }
    // Folder a holds only the zenity without execute permission, so nothing is found.
    PathOverride neither(a.path().string() + ":/nonexistent");
    EXPECT_EQ(find_file_dialog_tool(), FileDialogTool::NONE);
}

// Runs frames until the dialog has answered, or gives up after a while.
struct DialogRun {
    SceneTree tree;
    // Owned by the tree and gone once the dialog frees itself, so it is usable only until then.
    NativeFileDialog* dialog = nullptr;
    std::vector<std::string> chosen;
    int cancels = 0;
    int failures = 0;

    // Connects the signals before starting the program so that no answer is missed. The handlers
    // hold this, so a DialogRun must stay where it is after opening.
    bool open(std::vector<std::string> argv) {
        dialog = tree.root()->make_child<NativeFileDialog>(std::move(argv));
        dialog->path_chosen.connect([this](const std::string& p) { chosen.push_back(p); });
        dialog->cancelled.connect([this] { ++cancels; });
        dialog->failed.connect([this] { ++failures; });
        return dialog->open();
    }
    void until_answered() {
        // At most 2000 rounds of 2 ms or more, so at least 4 seconds in all; on giving up it
        // returns silently and the caller's checks fail.
        for (int i = 0; i < 2000 && chosen.empty() && cancels == 0 && failures == 0; ++i) {
            tree.frame(SceneTree::FIXED_STEP);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One more frame lets the answered dialog leave the tree, which the child_count checks
        // rely on.
        tree.frame(SceneTree::FIXED_STEP);
    }
};

TEST(NativeFileDialog, ReportsTheChosenPathThenFreesItself) {
    DialogRun run;
    ASSERT_TRUE(run.open({"/bin/sh", "-c", "printf '/home/me/a story.bwick\\n'"}));
    run.until_answered();
    // The newline printed after the path is stripped, while the space inside it stays.
    EXPECT_EQ(run.chosen, std::vector<std::string>{"/home/me/a story.bwick"});
    EXPECT_EQ(run.cancels, 0);
    EXPECT_EQ(run.tree.root()->child_count(), 0u);
}

// Only exit 1 is the player's cancel; any other end without a path is the tool failing,
// and the caller then offers its own picker.
TEST(NativeFileDialog, CancelIsToldApartFromFailure) {
    const struct {
        const char* script;
        int cancels;
        int failures;
    } cases[] = {
        {"exit 1", 1, 0},     {"exit 5", 0, 1},
        {"exit 255", 0, 1},   {"exit 0", 0, 1},  // "chose" but named nothing
        {"kill -9 $$", 0, 1},
    };
    // kill -9 $$ makes the shell end itself by a signal, so there is no exit status to read as a
    // cancel.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        DialogRun run;
        ASSERT_TRUE(run.open({"/bin/sh", "-c", c.script}));
        run.until_answered();
        EXPECT_TRUE(run.chosen.empty());
        EXPECT_EQ(run.cancels, c.cancels);
        EXPECT_EQ(run.failures, c.failures);
        EXPECT_EQ(run.tree.root()->child_count(), 0u);
    }
}

TEST(NativeFileDialog, MissingToolCannotOpen) {
    DialogRun run;
    EXPECT_FALSE(run.open({"/nonexistent/zenity", "--file-selection"}));
    // A frame after the failed start would bring out a late answer; none may come.
    run.tree.frame(SceneTree::FIXED_STEP);
    EXPECT_TRUE(run.chosen.empty());
    EXPECT_EQ(run.cancels, 0);
}

// The frame never waits for the player; a dialog left open ends with its node.
TEST(NativeFileDialog, FramesGoOnWhileItIsOpenAndItClosesWithItsNode) {
    DialogRun run;
    ASSERT_TRUE(run.open({"/bin/sh", "-c", "sleep 30"}));
    auto before = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) run.tree.frame(SceneTree::FIXED_STEP);
    // A frame that waited for the child would take the 30 seconds of its sleep; 5 seconds leaves
    // room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    EXPECT_TRUE(run.dialog->is_open());
    run.dialog->queue_free();
    run.tree.frame(SceneTree::FIXED_STEP);
    EXPECT_EQ(run.tree.root()->child_count(), 0u);
    EXPECT_EQ(run.cancels, 0);
}

TEST(Subprocess, StopEndsARunningProgram) {
    Subprocess p;
    std::string error;
    ASSERT_TRUE(p.start({"sleep", "30"}, error)) << error;
    p.poll();
    EXPECT_TRUE(p.running());
    p.stop();
    EXPECT_FALSE(p.running());
    EXPECT_TRUE(p.finished());
    // An empty argument list names no program, so start refuses it.
    EXPECT_FALSE(p.start({}, error));
}

TEST(DocumentsFolder, ReadsTheXdgEntry) {
    const std::filesystem::path home = "/home/me";
    const struct {
        const char* text;
        const char* folder;
    } cases[] = {
        {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
         "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n",
         "/home/me/Dokumente"},
        {"XDG_DOCUMENTS_DIR=\"/srv/papers\"\n", "/srv/papers"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", ""},  // the home folder: switched off
        {"XDG_DOCUMENTS_DIR=\"$HOME\"\n", ""},
        {"XDG_DOCUMENTS_DIR=$HOME/Documents\n", ""},  // quotes are required
        {"XDG_DOCUMENTS_DIR=\"relative/path\"\n", ""},
        {"XDG_DOCUMENTS_DIR=\"$HOMEWORK\"\n", ""},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        // An empty path means no usable entry. $HOME is replaced only as a whole word, so
        // $HOMEWORK is refused, and other values must be absolute.
        EXPECT_EQ(documents_folder_from(c.text, home), std::filesystem::path(c.folder)) << c.text;
    }
}

}  // namespace
}  // namespace engine
