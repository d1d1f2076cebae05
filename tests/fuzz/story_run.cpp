#include "tests/fuzz/story_run.h"

#include "game/boot/service_root.h"
#include "game/guests/character_manager.h"
#include "game/save/save_code.h"
#include "game/save/save_gatherer.h"
#include "game/save/save_slots.h"
#include "game/save/save_system.h"
#include "game/state/item_catalogue.h"

#include <variant>

namespace fuzz {

namespace {

const char* const SLOT = "save_0.json";

}  // namespace

// Only the data a story's load reads: the translations and the art would cost every
// input their parsing and change nothing a slot file can reach.
StoryRun::StoryRun() {
    std::filesystem::create_directories(content_.file("data"));
    for (std::string_view rel : game::ITEM_DATA_FILES)
        std::filesystem::copy_file(source_path(rel), content_.file(rel));
    std::filesystem::copy_file(source_path(game::CHARACTERS_FILE),
                               content_.file(game::CHARACTERS_FILE));
    content_view_ = std::make_unique<engine::Content>(content_.path());
}

StoryRun::~StoryRun() = default;

void StoryRun::put_content(std::string_view rel, std::string_view text) const {
    FUZZ_CHECK(engine::atomic_write(content_.file(rel), text, {.keep_backup = false}));
}

void StoryRun::fresh() {
    services_.reset();
    user_dir_.clear();
    restart();
}

void StoryRun::restart() {
    services_.reset();
    services_ = std::make_unique<game::ServiceRoot>(game::ServiceContext{
        clock_, rng_, content_view_.get(), engine::UserDir(user_dir_.path())});
    services_->start_all();
}

nlohmann::json StoryRun::story() const {
    return game::SaveGatherer(*services_).gather();
}

bool StoryRun::check_slot_round_trip() {
    const auto files_before = files_in(user_dir_.path());
    const nlohmann::json story_before = story();
    if (!services().save_system().load_slot(0)) {
        FUZZ_CHECK(story() == story_before);
        auto files_after = files_in(user_dir_.path());
        // The broken text is kept aside, byte for byte, and the slot itself is left alone.
        const std::string aside = std::string(SLOT) + game::SaveSlots::CORRUPT_SUFFIX;
        if (!files_before.contains(aside) && files_after.contains(aside)) {
            FUZZ_CHECK(files_after[aside] == files_before.at(SLOT));
            files_after.erase(aside);
        }
        FUZZ_CHECK(files_after == files_before);
        return false;
    }
    const nlohmann::json loaded = story();
    FUZZ_CHECK(services().save_system().save());
    const std::string saved = engine::read_file(user_dir_.file(SLOT)).value_or("");

    restart();
    FUZZ_CHECK(services().save_system().load_slot(0));
    FUZZ_CHECK(story() == loaded);
    FUZZ_CHECK(services().save_system().save());
    FUZZ_CHECK(engine::read_file(user_dir_.file(SLOT)).value_or("") == saved);
    return true;
}

void StoryRun::check_import(std::string_view text) {
    const auto decoded = game::SaveCode::decode(text);
    const auto files_before = files_in(user_dir_.path());
    const nlohmann::json story_before = story();
    const int result = game::SaveCode(services()).import_code(text);
    FUZZ_CHECK(story() == story_before);
    if (const int* refused = std::get_if<int>(&decoded)) {
        FUZZ_CHECK(result == *refused);
        FUZZ_CHECK(files_in(user_dir_.path()) == files_before);
        return;
    }
    const std::string& carried = std::get<std::string>(decoded);
    FUZZ_CHECK(result == 0);
    FUZZ_CHECK(engine::read_file(user_dir_.file(SLOT)) == carried);
    const auto again = game::SaveCode::decode(game::SaveCode::encode(carried));
    FUZZ_CHECK(std::holds_alternative<std::string>(again) && std::get<std::string>(again) == carried);
    FUZZ_CHECK(check_slot_round_trip());
}

}  // namespace fuzz
