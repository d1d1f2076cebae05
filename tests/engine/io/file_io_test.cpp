/*
 * Tests the file helpers against a real file system, with temporary folders for whatever touches
 * the disk. Most of the weight is on atomic_write: a reader must find either the whole old text or
 * the whole new one, and a failed write must leave the folder as it was. Its fault hook is called
 * with the step at hand, which lets the tests make a chosen step fail or look at the target in
 * between. The rest covers reading with a size limit, creating and copying without overwriting,
 * and recognising temporary files by name.
 */
#include "engine/io/file_io.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sorted because directory iteration has no fixed order. Comparing the full list of names also
// catches temporary files left behind, which checks on single files would miss.
std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

AtomicWriteOptions failing_at(WriteStep failing) {
    AtomicWriteOptions options;
    // Returning false from the hook makes the write fail at that step, and true lets it go on. The
    // step is captured by value because the hook is used after this function has returned.
    options.fault_hook = [failing](WriteStep step) { return step != failing; };
    return options;
}

TEST(FileIo, ReadFileReturnsExactBytesAndRefusesNonFiles) {
    test::TempDir dir;
    auto path = dir.path() / "data.bin";
    // The explicit length of 6 keeps the zero byte and what follows it. The line ending and the
    // 0xFF byte would show any text conversion on the way.
    std::string bytes("a\0b\r\n\xFF", 6);
    std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_EQ(read_file(path), bytes);
    EXPECT_EQ(read_file(path, 6), bytes);
    // The limit is inclusive: six bytes pass with a limit of 6, and with 5 the file is refused,
    // not cut short.
    EXPECT_FALSE(read_file(path, 5).has_value());
    EXPECT_FALSE(read_file(dir.path() / "missing").has_value());
    EXPECT_FALSE(read_file(dir.path()).has_value());
    std::ofstream(dir.path() / "empty");
    // An empty file gives an empty string, which differs from the missing value returned for a
    // missing file or a folder.
    EXPECT_EQ(read_file(dir.path() / "empty"), std::string());
}

TEST(FileIo, AtomicWriteCreatesReplacesAndKeepsTheBackup) {
    test::TempDir dir;
    auto path = dir.path() / "save_0.json";
    ASSERT_TRUE(atomic_write(path, "first"));
    EXPECT_EQ(read_file(path), "first");
    EXPECT_FALSE(fs::exists(backup_path(path)));

    ASSERT_TRUE(atomic_write(path, "second"));
    EXPECT_EQ(read_file(path), "second");
    EXPECT_EQ(read_file(backup_path(path)), "first");

    ASSERT_TRUE(atomic_write(path, "third"));
    EXPECT_EQ(read_file(path), "third");
    // Only one earlier version is kept: the third write replaces "first" in the backup with
    // "second".
    EXPECT_EQ(read_file(backup_path(path)), "second");
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"save_0.json", "save_0.json.bak"}));
}

TEST(FileIo, BackupIsASeparateFileNotALinkToTheNewText) {
    test::TempDir dir;
    auto path = dir.path() / "slot.json";
    ASSERT_TRUE(atomic_write(path, "old"));
    ASSERT_TRUE(atomic_write(path, "new"));
    // Opening with trunc rewrites the same file in place. If the backup were a hard link to it,
    // the backup would now hold the edited text as well.
    std::ofstream(path, std::ios::trunc) << "edited in place";
    EXPECT_EQ(read_file(backup_path(path)), "old");
}

TEST(FileIo, AFailureAtAnyStepLeavesTheOldFileAndBackupIntact) {
    for (WriteStep step : {WriteStep::create_temp, WriteStep::write_data, WriteStep::sync_data,
                           WriteStep::keep_backup, WriteStep::replace_target}) {
        test::TempDir dir;
        auto path = dir.path() / "save_3.json";
        // Two writes are needed first, so that there is both a current file and a backup to lose.
        ASSERT_TRUE(atomic_write(path, "version one"));
        ASSERT_TRUE(atomic_write(path, "version two"));

        EXPECT_FALSE(atomic_write(path, "version three", failing_at(step)));
        EXPECT_EQ(read_file(path), "version two") << static_cast<int>(step);
        // This is strictest for replace_target: the new backup must not stay in place when the
        // target was not replaced, or both names would hold "version two" and "version one" would
        // be gone.
        EXPECT_EQ(read_file(backup_path(path)), "version one") << static_cast<int>(step);
        EXPECT_EQ(names_in(dir.path()),
                  (std::vector<std::string>{"save_3.json", "save_3.json.bak"}))
            << static_cast<int>(step);
    }
}

TEST(FileIo, AWriterStoppedMidwayNeverShowsAHalfFile) {
    test::TempDir dir;
    auto path = dir.path() / "save_1.json";
    ASSERT_TRUE(atomic_write(path, "complete old text"));
    // Look at the folder at each step, as a crash at that moment would leave it.
    AtomicWriteOptions options;
    std::vector<std::string> seen;
    options.fault_hook = [&](WriteStep) {
        // The placeholder makes a moment without any file at the path fail the comparison, such as
        // one where the old file had been moved away to become the backup. The new text may not
        // show at the last hook call either.
        seen.push_back(read_file(path).value_or("<missing>"));
        return true;
    };
    ASSERT_TRUE(atomic_write(path, "complete new text", options));
    for (const std::string& text : seen) EXPECT_EQ(text, "complete old text");
    EXPECT_EQ(read_file(path), "complete new text");
}

TEST(FileIo, RealFileSystemFailuresReturnFalse) {
    test::TempDir dir;
    EXPECT_FALSE(atomic_write(dir.path() / "no_such_folder" / "file", "x"));
    // Joining an empty name leaves a path that ends in a separator and has no file name to write
    // to.
    EXPECT_FALSE(atomic_write(dir.path() / "", "x"));

    // A folder standing where the file should go cannot be replaced.
    fs::create_directory(dir.path() / "taken");
    fs::create_directory(dir.path() / "taken" / "inner");
    EXPECT_FALSE(atomic_write(dir.path() / "taken", "x"));
    EXPECT_TRUE(fs::is_directory(dir.path() / "taken" / "inner"));

    // A backup name held by a non-empty folder makes the write fail, old text untouched.
    auto path = dir.path() / "save.json";
    ASSERT_TRUE(atomic_write(path, "old"));
    fs::create_directories(dir.path() / "save.json.bak" / "inner");
    EXPECT_FALSE(atomic_write(path, "new"));
    EXPECT_EQ(read_file(path), "old");
    // The failed writes above left no temporary files and did not create no_such_folder.
    EXPECT_EQ(names_in(dir.path()),
              (std::vector<std::string>{"save.json", "save.json.bak", "taken"}));
}

TEST(FileIo, WithoutBackupNoBakFileAppears) {
    test::TempDir dir;
    auto path = dir.path() / "settings.cfg";
    AtomicWriteOptions options;
    options.keep_backup = false;
    ASSERT_TRUE(atomic_write(path, "a", options));
    // The second write is the one that matters, since a first write has no earlier text to back
    // up.
    ASSERT_TRUE(atomic_write(path, "b", options));
    EXPECT_EQ(read_file(path), "b");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"settings.cfg"});
}

// Only a name in use is "taken": a caller that tries the next name on that answer must
// not try a hundred on a disk that refuses every write.
TEST(FileIo, CreateExclusiveNeverOverwritesAndSaysWhyItFailed) {
    test::TempDir dir;
    auto path = dir.path() / "save_0.json";
    ASSERT_EQ(create_file_exclusive(path, "legacy"), CreateOutcome::created);
    EXPECT_EQ(create_file_exclusive(path, "other"), CreateOutcome::name_taken);
    EXPECT_EQ(read_file(path), "legacy");
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"save_0.json"});
    std::filesystem::create_directory(dir.path() / "folder");
    // A folder occupies the name just as a file does, while a missing parent folder is a failure
    // that another name would not cure.
    EXPECT_EQ(create_file_exclusive(dir.path() / "folder", "x"), CreateOutcome::name_taken);
    EXPECT_EQ(create_file_exclusive(dir.path() / "missing" / "f", "x"), CreateOutcome::failed);
}

TEST(FileIo, CopyExclusiveCopiesWholeAndNeverOverwrites) {
    test::TempDir dir;
    // Large enough to need several rounds of a usual copy buffer: a copy that stopped after one 64
    // KiB block would hold 65536 of the 200000 bytes.
    const std::string big(200000, 'x');
    std::ofstream(dir.path() / "photo.png", std::ios::binary) << big;
    ASSERT_EQ(copy_file_exclusive(dir.path() / "photo.png", dir.path() / "copy.png"),
              CreateOutcome::created);
    EXPECT_EQ(read_file(dir.path() / "copy.png"), big);
    std::ofstream(dir.path() / "mine.png", std::ios::binary) << "mine";
    EXPECT_EQ(copy_file_exclusive(dir.path() / "photo.png", dir.path() / "mine.png"),
              CreateOutcome::name_taken);
    EXPECT_EQ(read_file(dir.path() / "mine.png"), "mine");
    // With no source to read, the target must not be left behind as an empty file; new.png is
    // absent from the list below.
    EXPECT_EQ(copy_file_exclusive(dir.path() / "gone.png", dir.path() / "new.png"),
              CreateOutcome::failed);
    EXPECT_EQ(names_in(dir.path()),
              (std::vector<std::string>{"copy.png", "mine.png", "photo.png"}));
}

TEST(FileIo, AWritesTemporaryFileIsKnownByItsName) {
    struct Case {
        const char* name;
        bool temp;
        const char* target;
        long pid;
    };
    // The accepted form is a dot, the target name, .tmp., the process id, a dot and a further
    // number. The target may contain dots itself, so .save_12.json.bak.tmp.7.31 gives
    // save_12.json.bak and 7. A missing leading dot, an empty target, a non-numeric id or a
    // missing last number is refused.
    const Case cases[] = {
        {".save_0.json.tmp.4242.0", true, "save_0.json", 4242},
        {".save_12.json.bak.tmp.7.31", true, "save_12.json.bak", 7},
        {".settings.cfg.tmp.1.2", true, "settings.cfg", 1},
        {"save_0.json", false, "", 0},
        {"save_0.json.tmp.4242.0", false, "", 0},
        {".save_0.json.tmp.42", false, "", 0},
        {".save_0.json.tmp.x.0", false, "", 0},
        {".save_0.json.tmp.1.", false, "", 0},
        {".tmp.1.2", false, "", 0},
    };
    for (const Case& c : cases) {
        const std::optional<WriteTemp> temp = parse_write_temp(c.name);
        ASSERT_EQ(temp.has_value(), c.temp) << c.name;
        if (!temp) continue;
        EXPECT_EQ(temp->target, c.target) << c.name;
        EXPECT_EQ(temp->pid, c.pid) << c.name;
    }
}

TEST(FileIo, OnlyAnotherLiveProcessKeepsItsTemporaryFileInUse) {
    // This process is alive too, but its own id does not count as in use. The parent stands in for
    // another live process, and 0 names no single process.
    EXPECT_FALSE(write_temp_in_use({"save_0.json", static_cast<long>(::getpid())}));
    EXPECT_TRUE(write_temp_in_use({"save_0.json", static_cast<long>(::getppid())}));
    EXPECT_FALSE(write_temp_in_use({"save_0.json", 0}));
}

}  // namespace
}  // namespace engine
