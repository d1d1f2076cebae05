/*
 * Runs untrusted save text through two complete sets of game services that share one scratch user
 * folder. The constructor writes a reduced copy of the shipped data, opens it as content and
 * starts both runs; fresh() then has to come before each input, so that no story or file is left
 * from the last one. The slot check loads the input into the first run, saves it, and has the
 * second run load and save that result. The import check first compares the import with a plain
 * decode, then hands an accepted story on to the slot check.
 */
#include "tests/fuzz/story_run.h"

#include "engine/io/json_util.h"
#include "game/boot/service_root.h"
#include "game/guests/character_manager.h"
#include "game/progress/quest_book.h"
#include "game/save/save_code.h"
#include "game/save/save_gatherer.h"
#include "game/save/save_slots.h"
#include "game/save/save_system.h"
#include "game/save/save_upgrades.h"
#include "game/state/item_catalogue.h"

#include <set>
#include <variant>

namespace fuzz {

namespace {

const char* const SLOT = "save_0.json";
// Records kept of each list: enough for the references between files to hold.
constexpr std::size_t KEPT_RECORDS = 6;
// Counted for each batch, not for the whole file, so every batch keeps its first guests.
constexpr std::size_t KEPT_GUESTS = 2;

// The ids that the upgrades of older files rewrite into.
std::set<std::string, std::less<>> upgrade_targets() {
    // Records with these ids survive the cut wherever they stand in their list, so an upgraded id
    // still finds its record.
    std::set<std::string, std::less<>> ids{std::string(game::FARM_EXPANSION_ID),
                                           std::string(game::BEE_SEED)};
    for (const auto& set : game::SET_PIECE_MIGRATIONS)
        for (const auto& piece : set.pieces) ids.emplace(piece.piece);
    for (const auto& variant : game::VARIANT_ID_MIGRATIONS) ids.emplace(variant.base_id);
    return ids;
}

// The first guests of every batch.
std::string cut_guests(engine::OrderedJson data) {
    for (auto& batch : data["batches"]) {
        auto& guests = batch["characters"];
        if (guests.is_array() && guests.size() > KEPT_GUESTS)
            guests.erase(guests.begin() + KEPT_GUESTS, guests.end());
    }
    return engine::dump_json(data, ' ', 1);
}

// The first records of every list, the upgrades' targets, every seed (the garden's
// plot bands depend on the seeds' habitats) and every quest (a day draws one of each
// difficulty).
std::string cut(std::string_view rel, const std::string& text) {
    // Text that does not parse to an object comes back unchanged, as do the seeds and quests. For
    // the rest, a list of 10 records whose index 8 is an upgrade target keeps 0 to 5 and 8, in
    // their old order.
    auto data = engine::parse_ordered_json(text);
    if (!data || !data->is_object() || rel == "data/seeds.json" || rel == game::QUESTS_FILE)
        return text;
    if (rel == game::CHARACTERS_FILE) return cut_guests(std::move(*data));
    static const auto keep = upgrade_targets();
    for (auto& [key, list] : data->items()) {
        // Members that are not lists stay as they are.
        if (!list.is_array()) continue;
        engine::OrderedJson kept = engine::OrderedJson::array();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string id = engine::get_string(list[i], "id");
            if (i < KEPT_RECORDS || keep.contains(id)) kept.push_back(list[i]);
        }
        list = std::move(kept);
    }
    return engine::dump_json(*data, ' ', 1);
}

}  // namespace

// The order matters: the cut files are written before the content view opens on their folder, and
// restart() passes that view to both runs.
StoryRun::StoryRun() {
    std::filesystem::create_directories(content_.file("data"));
    std::vector<std::string_view> files(game::ITEM_DATA_FILES.begin(), game::ITEM_DATA_FILES.end());
    files.push_back(game::CHARACTERS_FILE);
    files.push_back(game::QUESTS_FILE);
    for (std::string_view rel : files) {
        // value() throws when a shipped file cannot be read, so the target stops at start-up and
        // does not fuzz with partial data.
        const std::string text = cut(rel, engine::read_file(source_path(rel)).value());
        shipped_.emplace(std::string(rel), text);
        put_content(rel, text);
    }
    content_view_ = std::make_unique<engine::Content>(content_.path());
    restart();
}

StoryRun::~StoryRun() = default;

// Leaves shipped_ alone, so shipped() still answers with the constructor's text after a file is
// replaced.
void StoryRun::put_content(std::string_view rel, std::string_view text) const {
    FUZZ_CHECK(engine::atomic_write(content_.file(rel), text, {.keep_backup = false}));
}

// The path has to be one of those the constructor stored.
const std::string& StoryRun::shipped(std::string_view rel) const {
    return shipped_.find(rel)->second;
}

std::unique_ptr<game::Services> StoryRun::start_run() {
    auto run = std::make_unique<game::ServiceRoot>(
        game::ServiceContext{clock_, rng_, content_view_.get(), engine::UserDir(user_dir_.path())});
    run->start_all();
    return run;
}

void StoryRun::restart() {
    // Both old runs are destroyed before a new one starts. Assigning directly would start the new
    // run while the old one still lived on the same folder.
    game_.reset();
    next_.reset();
    game_ = start_run();
    next_ = start_run();
}

void StoryRun::fresh() {
    user_dir_.clear();
    // An empty object loads as a new story. The file only serves to reset the two runs, and the
    // second clear removes it with anything the loads wrote.
    FUZZ_CHECK(engine::atomic_write(user_dir_.file(SLOT), "{}", {.keep_backup = false}));
    FUZZ_CHECK(game_->save_system().load_slot(0) && next_->save_system().load_slot(0));
    user_dir_.clear();
}

// Expects a slot file in the folder and a first run whose present story may be replaced.
bool StoryRun::check_slot_round_trip() {
    const auto files_before = files_in(user_dir_.path());
    const nlohmann::json story_before = game::SaveGatherer(*game_).gather();
    if (!game_->save_system().load_slot(0)) {
        FUZZ_CHECK(game::SaveGatherer(*game_).gather() == story_before);
        auto files_after = files_in(user_dir_.path());
        // The broken text is kept aside, byte for byte, and the slot itself is left alone.
        const std::string aside = std::string(SLOT) + game::SaveSlots::CORRUPT_SUFFIX;
        // Only a copy that appeared during this load is compared and taken out of the listing. One
        // that was there before has to stay unchanged like any other file.
        if (!files_before.contains(aside) && files_after.contains(aside)) {
            FUZZ_CHECK(files_after[aside] == files_before.at(SLOT));
            files_after.erase(aside);
        }
        FUZZ_CHECK(files_after == files_before);
        return false;
    }
    const nlohmann::json loaded = game::SaveGatherer(*game_).gather();
    FUZZ_CHECK(game_->save_system().save());
    const std::string saved = engine::read_file(user_dir_.file(SLOT)).value_or("");

    // The second run reads what the first one saved, not the input. Saving again has to give the
    // same text, so a story that was upgraded on loading does not change further on the next load.
    FUZZ_CHECK(next_->save_system().load_slot(0));
    FUZZ_CHECK(game::SaveGatherer(*next_).gather() == loaded);
    FUZZ_CHECK(next_->save_system().save());
    FUZZ_CHECK(engine::read_file(user_dir_.file(SLOT)).value_or("") == saved);
    return true;
}

void StoryRun::check_import(std::string_view text) {
    const auto decoded = game::SaveCode::decode(text);
    const auto files_before = files_in(user_dir_.path());
    const nlohmann::json story_before = game::SaveGatherer(*game_).gather();
    const int result = game::SaveCode(*game_).import_code(text);
    // Holds for accepted codes too: an import writes the slot but leaves the running story alone
    // until the slot is loaded.
    FUZZ_CHECK(game::SaveGatherer(*game_).gather() == story_before);
    // A decode gives either a refusal number or the carried text, and the import has to answer
    // with that same number.
    if (const int* refused = std::get_if<int>(&decoded)) {
        FUZZ_CHECK(result == *refused);
        FUZZ_CHECK(files_in(user_dir_.path()) == files_before);
        return;
    }
    const std::string& carried = std::get<std::string>(decoded);
    FUZZ_CHECK(result == 0);
    FUZZ_CHECK(engine::read_file(user_dir_.file(SLOT)) == carried);
    const auto again = game::SaveCode::decode(game::SaveCode::encode(carried));
    FUZZ_CHECK(std::holds_alternative<std::string>(again) &&
               std::get<std::string>(again) == carried);
    // An accepted code must also load, so a refused slot counts as a failure here. This step
    // replaces the first run's story.
    FUZZ_CHECK(check_slot_round_trip());
}

}  // namespace fuzz
