/*
 * Checks save codes, which carry a story from one device to another as text: JSON packed with
 * gzip, then Base64, behind a fixed prefix. Export reads a slot's file, and import unpacks a code
 * or takes plain JSON, checks it and writes it to the lowest free slot. Import returns that slot,
 * or one of several error results that can be turned into a message for the player. The tests look
 * at the files in a temporary folder, so they see exactly what was written.
 */
#include "game/save/save_code.h"
#include "engine/core/log.h"
#include "engine/io/base64.h"
#include "engine/io/content.h"
#include "engine/io/gzip.h"
#include "game/state/game_state.h"
#include "game/state/locale.h"
#include "tests/game/save/save_fixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace game::test {
namespace {

class SaveCodeTest : public SaveTest {
  protected:
    // Built anew for each call, so it works with the current services even after a test has
    // replaced them.
    SaveCode codes() { return SaveCode(services()); }
    // Other files in the folder are left out. A directory iterator promises no order, so callers
    // use only the number of names.
    std::vector<std::string> slot_files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(user_dir_.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("save_")) names.push_back(name);
        }
        return names;
    }
    // The story's own padding brings its text to exactly `size` bytes.
    static std::string story_of_size(std::size_t size) {
        const std::string head = "{\"day\": 2, \"pad\": \"";
        const std::string tail = "\"}";
        // The size must be at least that of head and tail together, 21 bytes, or the unsigned
        // subtraction wraps round. For a size of 100 the padding is 79 letters.
        return head + std::string(size - head.size() - tail.size(), 'a') + tail;
    }
};

TEST_F(SaveCodeTest, ExportThenImportAddsTheSameStoryInTheNextSlot) {
    state().day = 17;
    state().season = "autumn";
    state().player_name = "Wren";
    ASSERT_TRUE(saves().save());
    const std::string original = text_of("save_0.json");

    const std::string code = codes().export_slot_code(0);
    ASSERT_TRUE(code.starts_with("BWICK1:"));
    // A code holds no white space of its own, so import can drop any that it finds without losing
    // data.
    EXPECT_EQ(code.find_first_of(" \n"), std::string::npos);
    EXPECT_EQ(codes().import_code(code), 1);
    EXPECT_EQ(text_of("save_1.json"), original);
    EXPECT_EQ(text_of("save_0.json"), original);

    // As pasted from a chat: broken over lines, with spaces, wrapped in white space.
    std::string pasted = "\n  ";
    // Cuts the code into pieces of 20 characters. The prefix is shorter than that and stays whole
    // in the first piece.
    for (std::size_t i = 0; i < code.size(); i += 20) pasted += code.substr(i, 20) + " \r\n\t";
    EXPECT_EQ(codes().import_code(pasted), 2);
    EXPECT_EQ(text_of("save_2.json"), original);

    // Changed first, so that the values checked after loading must come from the slot.
    state().player_name.clear();
    state().day = 1;
    ASSERT_TRUE(saves().load_slot(2));
    EXPECT_EQ(state().player_name, "Wren");
    EXPECT_EQ(state().day, 17);
    EXPECT_EQ(state().season, "autumn");
}

TEST_F(SaveCodeTest, PlainSaveTextImportsAsItStands) {
    // Only the white space around the text is removed. Inside it everything stays, the two spaces
    // in the name included, unlike in a code, where white space is dropped throughout.
    EXPECT_EQ(codes().import_code("  \n{\n\t\"day\": 3,\n\t\"name\": \"a  b\"\n}\n\n"), 0);
    EXPECT_EQ(text_of("save_0.json"), "{\n\t\"day\": 3,\n\t\"name\": \"a  b\"\n}");
}

TEST_F(SaveCodeTest, RefusesWhatIsNotAWholeStoryAndWritesNothing) {
    const std::string good = SaveCode::encode("{\"day\": 4}");
    const std::string prefix = SaveCode::CODE_PREFIX;
    struct Case {
        const char* why;
        std::string text;
        int result;
    };
    // The result tells how far the text got. NOT_A_CODE means it starts with neither the prefix
    // nor a brace, INCOMPLETE that it starts well but can't be read or is too large, and
    // WRONG_DATA that it is a sound object without a day. Losing three characters breaks the
    // Base64 groups of four; losing four keeps the groups whole, so the cut has to show up in the
    // gzip data.
    const std::vector<Case> cases = {
        {"empty", "", SaveCode::NOT_A_CODE},
        {"only white space", " \t\r\n ", SaveCode::NOT_A_CODE},
        {"lower-case prefix", "bwick1:" + good.substr(prefix.size()), SaveCode::NOT_A_CODE},
        {"some other text", "hello there", SaveCode::NOT_A_CODE},
        {"a JSON list", "[{\"day\": 1}]", SaveCode::NOT_A_CODE},
        {"prefix alone", prefix, SaveCode::INCOMPLETE},
        {"prefix and white space", prefix + " \n ", SaveCode::INCOMPLETE},
        {"last three characters lost", good.substr(0, good.size() - 3), SaveCode::INCOMPLETE},
        {"last four characters lost", good.substr(0, good.size() - 4), SaveCode::INCOMPLETE},
        {"bad Base64", prefix + "ab*d" + good.substr(prefix.size() + 4), SaveCode::INCOMPLETE},
        {"Base64 of no gzip", prefix + engine::base64_encode("{\"day\": 4}"), SaveCode::INCOMPLETE},
        {"gzip of nothing", prefix + engine::base64_encode(engine::gzip_compress("")),
         SaveCode::INCOMPLETE},
        {"code of a list", SaveCode::encode("[1, 2]"), SaveCode::INCOMPLETE},
        {"code of broken JSON", SaveCode::encode("{\"day\": "), SaveCode::INCOMPLETE},
        {"opening brace alone", "{", SaveCode::INCOMPLETE},
        {"nesting past the save depth",
         "{\"day\": 1, \"x\": " + std::string(200, '[') + std::string(200, ']') + "}",
         SaveCode::INCOMPLETE},
        {"unpacks past 8 MiB", SaveCode::encode(story_of_size(SaveCode::MAX_CODE_BYTES + 1)),
         SaveCode::INCOMPLETE},
        {"plain text past 8 MiB", story_of_size(SaveCode::MAX_CODE_BYTES + 1),
         SaveCode::INCOMPLETE},
        {"good code in more than 16 MiB of spaces",
         prefix + std::string(SaveCode::MAX_IMPORT_TEXT_BYTES, ' ') + good.substr(prefix.size()),
         SaveCode::INCOMPLETE},
        {"empty object", "{}", SaveCode::WRONG_DATA},
        {"code of an object without a day", SaveCode::encode("{\"coins\": 5}"),
         SaveCode::WRONG_DATA},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codes().import_code(c.text), c.result) << c.why;
    }
    // Nothing empties the folder between cases, so one look at the end covers them all.
    EXPECT_TRUE(slot_files().empty());
}

TEST_F(SaveCodeTest, AStoryOfExactlyTheLimitStillImports) {
    // The limit itself is allowed: this size imports, while one byte more is refused in the test
    // above. It applies to the unpacked story, as a run of equal letters makes a far shorter code.
    const std::string story = story_of_size(SaveCode::MAX_CODE_BYTES);
    EXPECT_EQ(codes().import_code(SaveCode::encode(story)), 0);
    EXPECT_EQ(text_of("save_0.json"), story);
}

TEST_F(SaveCodeTest, ImportingWithEverySlotTakenWritesNothing) {
    for (int slot = 0; slot < SaveSlots::MAX_SLOTS; ++slot)
        put("save_" + std::to_string(slot) + ".json", "{\"day\": 1}");
    const auto before = slot_files();
    // The story is valid, so the lack of a slot is the only reason left to refuse it.
    EXPECT_EQ(codes().import_code(SaveCode::encode("{\"day\": 9}")), SaveCode::NO_FREE_SLOT);
    EXPECT_EQ(slot_files().size(), before.size());
    EXPECT_EQ(text_of("save_0.json"), "{\"day\": 1}");
}

TEST_F(SaveCodeTest, ImportTakesTheLowestFreeSlotAndNeverReplacesOne) {
    put("save_0.json", "{\"day\": 1}");
    put("save_2.json", "{\"day\": 2}");
    // Slots 0 and 2 are taken, so the first import fills the gap at 1 and the next must step over
    // 2 to reach 3.
    EXPECT_EQ(codes().import_code("{\"day\": 5}"), 1);
    EXPECT_EQ(codes().import_code("{\"day\": 6}"), 3);
    EXPECT_EQ(text_of("save_2.json"), "{\"day\": 2}");
}

TEST_F(SaveCodeTest, AFolderThatCannotBeWrittenFailsTheImport) {
    const std::filesystem::path not_a_folder = user_dir_.path() / "blocked";
    // A plain file stands where the user folder should be, so nothing can be created beneath it
    // and the write has to fail.
    std::ofstream(not_a_folder) << "a file where the folder should be";
    services_ = std::make_unique<ServiceRoot>(
        ServiceContext{clock_, rng_, nullptr, engine::UserDir(not_a_folder)});
    services_->start_all();
    // Captures from here on, after the services have started, so the message looked for belongs to
    // the import.
    engine::LogCapture log;
    EXPECT_EQ(codes().import_code("{\"day\": 5}"), SaveCode::WRITE_FAILED);
    EXPECT_TRUE(log.contains("SaveSystem: could not write imported save"));
}

TEST_F(SaveCodeTest, ExportOfAMissingSlotIsEmpty) {
    // A slot without a file and numbers just outside the range on both sides give the same empty
    // code.
    EXPECT_EQ(codes().export_slot_code(0), "");
    EXPECT_EQ(codes().export_slot_code(-1), "");
    EXPECT_EQ(codes().export_slot_code(SaveSlots::MAX_SLOTS), "");
}

TEST_F(SaveCodeTest, SuggestsAFileNameFromTheDayAndSeason) {
    // In the third row the text holds one real backslash once C++ and JSON have both unescaped it.
    // That character, the slash, the colon and the question mark each become one underscore. Text
    // that can't be read, or that is not an object, falls back to day 1 without a season.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{\"day\": 12, \"season\": \"autumn\"}", "bramblewick-day-12-autumn.bwick"},
        {"{\"day\": 3}", "bramblewick-day-3.bwick"},
        {"{\"day\": 4, \"season\": \"a/b\\\\c:d?\"}", "bramblewick-day-4-a_b_c_d_.bwick"},
        {"{\"season\": \"winter\"}", "bramblewick-day-1-winter.bwick"},
        {"{\"day\": 5", "bramblewick-day-1.bwick"},
        {"[5]", "bramblewick-day-1.bwick"},
    };
    for (const auto& [text, name] : cases) {
        put("save_0.json", text);
        EXPECT_EQ(codes().suggested_filename(0), name) << text;
    }
    EXPECT_EQ(codes().suggested_filename(7), "bramblewick-day-1.bwick");
}

TEST_F(SaveCodeTest, MessagesFollowTheResultAndTheLanguage) {
    const std::string not_a_code = codes().import_error_message(SaveCode::NOT_A_CODE);
    EXPECT_TRUE(not_a_code.starts_with("That doesn't look like a Bramblewick story"));
    EXPECT_TRUE(codes()
                    .import_error_message(SaveCode::INCOMPLETE)
                    .starts_with("That save code arrived cut off"));
    EXPECT_EQ(codes().import_error_message(SaveCode::WRONG_DATA),
              "That opened cleanly, but it isn't a Bramblewick story.");
    EXPECT_EQ(codes().import_error_message(SaveCode::NO_FREE_SLOT),
              "There's no room for another story — delete one first.");
    EXPECT_EQ(codes().import_error_message(SaveCode::WRITE_FAILED),
              "The story couldn't be written to this device.");
    // Results that are not known errors, among them slot numbers from a successful import, get the
    // same message as text that is no code.
    for (int other : {0, 3, -6}) EXPECT_EQ(codes().import_error_message(other), not_a_code);

    engine::test::TempDir content_dir;
    const auto dict = content_dir.path() / Locale::ZH_DICT_PATH;
    std::filesystem::create_directories(dict.parent_path());
    // The temporary stream closes at the end of this statement, so the dictionary is fully written
    // before it is read.
    std::ofstream(dict)
        << R"({"The story couldn't be written to this device.": "故事没能写入这台设备。"})";
    engine::Content content(content_dir.path());
    restart(&content);
    services().locale().set_language("zh", false);
    EXPECT_EQ(codes().import_error_message(SaveCode::WRITE_FAILED), "故事没能写入这台设备。");
    // The services were given a pointer to the local content. They must go first, because the
    // content and its folder are destroyed when the test returns, before the fixture is.
    services_.reset();
}

}  // namespace
}  // namespace game::test
