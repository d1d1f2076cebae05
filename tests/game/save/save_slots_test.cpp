// Slot files on disk: the list, the lowest free slot, deleting, interrupted and failed
// writes, broken files and their backups, and the legacy single save.

#include "tests/game/save/save_fixture.h"

#include "engine/core/log.h"
#include "game/save/save_and_quit.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace game::test {
namespace {

namespace fs = std::filesystem;

std::string story(int day, const char* season) {
    return "{\"day\": " + std::to_string(day) + ", \"season\": \"" + season + "\"}";
}

TEST_F(SaveTest, SlotListRunsFromTheHighestSlotAndSkipsBrokenFiles) {
    put("save_0.json", story(4, "summer"));
    put("save_7.json", "{}");
    put("save_3.json", story(12, "winter"));
    put("save_5.json", "[]");
    put("save_6.json", "{\"day\": ");
    put("save_64.json", story(1, "spring"));
    put("save.json", story(2, "spring"));
    const std::vector<SaveSummary> list = saves().list_saves();
    EXPECT_EQ(list, (std::vector<SaveSummary>{{7, 1, ""}, {3, 12, "winter"}, {0, 4, "summer"}}));
    EXPECT_EQ(saves().lowest_free_slot(), 1);
    // Broken files stay where they are.
    EXPECT_EQ(text_of("save_5.json"), "[]");
}

TEST_F(SaveTest, NewStoryTakesTheLowestFreeSlotAndIsRefusedWhenAllAreUsed) {
    saves().current_slot = 9;
    put("save_0.json", "{}");
    put("save_2.json", "{}");
    EXPECT_EQ(saves().start_new_slot(), 1);
    EXPECT_EQ(saves().current_slot, 1);
    for (int slot = 0; slot < SaveSystem::MAX_SLOTS; ++slot) put(SaveSlots::file_name(slot), "{}");
    saves().current_slot = 17;
    EXPECT_EQ(saves().start_new_slot(), SaveSystem::NO_FREE_SLOT);
    EXPECT_EQ(saves().current_slot, 17);
    EXPECT_EQ(saves().lowest_free_slot(), -1);
}

TEST_F(SaveTest, DeletingASlotRemovesItsFileAndBackup) {
    saves().current_slot = 2;
    ASSERT_TRUE(saves().save());
    ASSERT_TRUE(saves().save());
    ASSERT_TRUE(exists("save_2.json.bak"));
    EXPECT_TRUE(saves().delete_slot(2));
    EXPECT_FALSE(exists("save_2.json"));
    EXPECT_FALSE(exists("save_2.json.bak"));
    EXPECT_FALSE(saves().delete_slot(2));
    EXPECT_FALSE(saves().delete_slot(-1));
    EXPECT_FALSE(saves().delete_slot(64));
}

TEST_F(SaveTest, SaveKeepsThePreviousFileAsBackup) {
    state().gold = 10;
    ASSERT_TRUE(saves().save());
    const std::string first = text_of("save_0.json");
    state().gold = 20;
    ASSERT_TRUE(saves().save());
    EXPECT_EQ(text_of("save_0.json.bak"), first);
    EXPECT_NE(text_of("save_0.json"), first);
}

TEST_F(SaveTest, ANewStoryInAFreedSlotDoesNotInheritAnOldBackup) {
    put("save_4.json.bak", story(30, "autumn"));
    saves().current_slot = 4;
    ASSERT_TRUE(saves().save());
    EXPECT_FALSE(exists("save_4.json.bak"));
}

TEST_F(SaveTest, WriteStoppedBeforeTheRenameLeavesTheOldStoryLoadable) {
    state().gold = 111;
    ASSERT_TRUE(saves().save());
    const std::string saved = text_of("save_0.json");
    for (engine::WriteStep step :
         {engine::WriteStep::write_data, engine::WriteStep::sync_data,
          engine::WriteStep::keep_backup, engine::WriteStep::replace_target}) {
        state().gold = 999;
        saves().set_write_fault_hook([step](engine::WriteStep s) { return s != step; });
        EXPECT_FALSE(saves().save());
        EXPECT_EQ(text_of("save_0.json"), saved);
    }
    // A process killed mid-write leaves its torn temporary file behind.
    put(".save_0.json.tmp.4242.0", saved.substr(0, saved.size() / 2));
    restart();
    EXPECT_EQ(saves().list_saves(), (std::vector<SaveSummary>{{0, 1, "spring"}}));
    EXPECT_EQ(saves().lowest_free_slot(), 1);
    ASSERT_TRUE(saves().load_save());
    EXPECT_EQ(state().gold, 111);
}

// The window's close: the story is written before the quit, and a save that fails is
// logged once and does not hold the player in the game.
TEST_F(SaveTest, SaveAndQuitWritesTheStoryThenQuitsEvenWhenTheSaveFails) {
    saves().current_slot = 2;
    state().gold = 321;
    int quits = 0;
    KeptStory kept = save_and_quit(saves(), [&quits] { ++quits; });
    EXPECT_TRUE(kept.saved);
    EXPECT_TRUE(kept.flushed);
    EXPECT_EQ(quits, 1);
    restart();
    saves().current_slot = 2;
    ASSERT_TRUE(saves().load_save());
    EXPECT_EQ(state().gold, 321);

    state().gold = 5;
    int attempts = 0;
    saves().set_write_fault_hook([&attempts](engine::WriteStep step) {
        attempts += step == engine::WriteStep::create_temp;
        return step != engine::WriteStep::replace_target;
    });
    engine::LogCapture log;
    kept = save_and_quit(saves(), [&quits] { ++quits; });
    EXPECT_FALSE(kept.saved);
    EXPECT_EQ(quits, 2);
    EXPECT_EQ(attempts, 1);
    EXPECT_TRUE(log.contains("SaveSystem: the story could not be saved on the way out"));
    restart();
    saves().current_slot = 2;
    ASSERT_TRUE(saves().load_save());
    EXPECT_EQ(state().gold, 321);
}

TEST_F(SaveTest, ABrokenSlotComesBackFromItsBackupAndIsKeptAside) {
    saves().current_slot = 3;
    state().gold = 70;
    state().day = 6;
    ASSERT_TRUE(saves().save());
    state().gold = 80;
    ASSERT_TRUE(saves().save());
    const std::string backup = text_of("save_3.json.bak");
    put("save_3.json", "{\"gold\": 80, \"da");

    restart();
    EXPECT_EQ(saves().list_saves(), (std::vector<SaveSummary>{{3, 6, "spring"}}));
    EXPECT_EQ(saves().restored_slots(), (std::vector<int>{3}));
    EXPECT_EQ(text_of("save_3.json.corrupt"), "{\"gold\": 80, \"da");
    EXPECT_EQ(text_of("save_3.json"), backup);
    saves().current_slot = 3;
    ASSERT_TRUE(saves().load_save());
    EXPECT_EQ(state().gold, 70);

    // A second breakage never replaces the first copy set aside.
    put("save_3.json", "[]");
    ASSERT_TRUE(saves().load_save());
    EXPECT_EQ(text_of("save_3.json.corrupt"), "{\"gold\": 80, \"da");
    EXPECT_EQ(text_of("save_3.json.corrupt.1"), "[]");
    EXPECT_EQ(saves().restored_slots(), (std::vector<int>{3, 3}));
}

TEST_F(SaveTest, ABrokenSlotWithABrokenBackupStaysAsItIsAndIsNotedKeptAside) {
    put("save_0.json", "oops");
    put("save_0.json.bak", "[1]");
    EXPECT_FALSE(saves().load_save());
    EXPECT_EQ(text_of("save_0.json"), "oops");
    EXPECT_EQ(text_of("save_0.json.bak"), "[1]");
    EXPECT_EQ(text_of("save_0.json.corrupt"), "oops");
    EXPECT_TRUE(saves().restored_slots().empty());
    // Read again by every list, it is noted once.
    EXPECT_TRUE(saves().list_saves().empty());
    EXPECT_TRUE(saves().list_saves().empty());
    EXPECT_EQ(saves().kept_aside_slots(),
              (std::vector<SaveSlots::KeptAside>{{0, file("save_0.json.corrupt")}}));
    EXPECT_EQ(saves().lowest_free_slot(), 1);
}

// Another name is tried only while the names are taken; a disk that refuses the copy
// is warned about once, and the broken file stays where it is.
TEST_F(SaveTest, ACopyAsideTriesTheNextNameOnlyWhenTheNameIsTaken) {
    put("save_0.json", "oops");
    put("save_0.json.corrupt", "older");
    fs::create_directory(file("save_0.json.corrupt.1"));
    EXPECT_TRUE(saves().list_saves().empty());
    EXPECT_EQ(text_of("save_0.json.corrupt.2"), "oops");

    put("save_1.json", "also broken");
    engine::LogCapture log;
    saves().set_write_fault_hook(
        [](engine::WriteStep step) { return step != engine::WriteStep::create_temp; });
    EXPECT_TRUE(saves().list_saves().empty());
    int warnings = 0;
    for (const auto& line : log.lines()) warnings += line.level == engine::LogLevel::WARN;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(log.contains("SaveSystem: could not keep a copy of save_1.json"));
    EXPECT_FALSE(exists("save_1.json.corrupt"));
    EXPECT_EQ(text_of("save_1.json"), "also broken");
}

// A folder where the file belongs reads as a broken slot: moved aside whole, it makes
// way for a good backup; without one it stays, and the slot stays taken.
TEST_F(SaveTest, AFolderWhereASlotFileBelongsGivesWayToItsBackup) {
    fs::create_directory(file("save_2.json"));
    std::ofstream(file("save_2.json") / "inside.txt") << "kept";
    put("save_2.json.bak", story(8, "autumn"));
    fs::create_directory(file("save_0.json"));
    EXPECT_EQ(saves().list_saves(), (std::vector<SaveSummary>{{2, 8, "autumn"}}));
    EXPECT_EQ(saves().restored_slots(), std::vector<int>{2});
    EXPECT_EQ(text_of("save_2.json"), story(8, "autumn"));
    EXPECT_EQ(engine::read_file(file("save_2.json.corrupt") / "inside.txt"), "kept");
    EXPECT_TRUE(fs::is_directory(file("save_0.json")));
    EXPECT_EQ(saves().lowest_free_slot(), 1);
}

// Files of saves killed midway are never stories, and the list sweeps them; one that
// another running game may still be writing is left alone.
TEST_F(SaveTest, ListingTheSlotsSweepsTheTemporaryFilesOfKilledSaves) {
    const std::string dead = ".tmp.999999999.";
    const std::string live = ".tmp." + std::to_string(::getppid()) + ".0";
    put("save_1.json", story(3, "summer"));
    put(".save_1.json" + dead + "0", "{\"day\": 9");
    put(".save_1.json.bak" + dead + "1", story(2, "summer"));
    put(".save_4.json" + dead + "2", story(5, "winter"));
    put(".save_6.json" + live, story(7, "winter"));
    put(".settings.cfg" + dead + "3", "[general]");
    EXPECT_EQ(saves().list_saves(), (std::vector<SaveSummary>{{1, 3, "summer"}}));
    EXPECT_EQ(saves().lowest_free_slot(), 0);
    std::vector<std::string> left;
    // The photos folder stands there from the start.
    for (const auto& entry : fs::directory_iterator(user_dir_.path()))
        if (entry.is_regular_file()) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".save_6.json" + live, ".settings.cfg" + dead + "3",
                                              "save_1.json"}));
}

TEST_F(SaveTest, LegacySaveIsCopiedIntoSlotZeroOnlyOnce) {
    put("save.json", story(9, "autumn"));
    restart();
    EXPECT_EQ(text_of("save_0.json"), story(9, "autumn"));
    EXPECT_EQ(text_of("save.json"), story(9, "autumn"));
    ASSERT_TRUE(saves().delete_slot(0));
    restart();
    EXPECT_FALSE(exists("save_0.json"));
}

TEST_F(SaveTest, LegacySaveNeverReplacesAnExistingSlotZero) {
    put("save.json", story(9, "autumn"));
    put("save_0.json", story(2, "summer"));
    restart();
    EXPECT_EQ(text_of("save_0.json"), story(2, "summer"));
    // Nor does it come back after that story is deleted.
    ASSERT_TRUE(saves().delete_slot(0));
    restart();
    EXPECT_FALSE(exists("save_0.json"));
}

}  // namespace
}  // namespace game::test

#if defined(__linux__)
namespace game::test {
namespace {

// The game's own start: the legacy folder comes forward before the save service starts,
// so an old single save in it lands in slot 0 on that very start.
TEST_F(SaveTest, StartBringsTheLegacyFolderForwardBeforeTheSlotsAreRead) {
    engine::test::TempDir data_home;
    const fs::path legacy = data_home.path() / "bwengine" / "app_data" / "Bramblewick";
    fs::create_directories(legacy);
    std::ofstream(legacy / "save.json") << story(21, "winter");
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string kept = old ? old : "";
    setenv("XDG_DATA_HOME", data_home.path().c_str(), 1);
    restart();
    if (old) {
        setenv("XDG_DATA_HOME", kept.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(saves().list_saves(), (std::vector<SaveSummary>{{0, 21, "winter"}}));
}

}  // namespace
}  // namespace game::test
#endif
