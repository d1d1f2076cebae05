/*
 * Joins the slot files to the running game: saving gathers the state of the services into JSON
 * text and writes it to the current slot, and loading reads that slot and hands the data to the
 * loader. Both work on current_slot, so it must be set before either is called. At start, a single
 * save of the older layout is copied into slot 0.
 */
#include "game/save/save_system.h"

#include "engine/core/log.h"
#include "engine/io/json_util.h"
#include "game/save/save_gatherer.h"
#include "game/save/save_loader.h"
#include "game/save/user_dir_migration.h"
#include "game/state/services.h"

namespace game {

namespace {

constexpr const char* LOG = "SaveSystem";

}  // namespace

SaveSystem::SaveSystem(Services& services)
    : GlobalService(services, "SaveSystem"), slots_(services.user_dir()) {}

bool SaveSystem::migrate_legacy_folder() {
    const std::filesystem::path& dir = services().user_dir().path();
    if (dir.empty()) return false;
    return UserDirMigration(dir).migrate() > 0;
}

void SaveSystem::start() {
    copy_legacy_save();
}

void SaveSystem::copy_legacy_save() {
    const engine::UserDir& dir = services().user_dir();
    if (!dir.has_file(LEGACY_SAVE) || dir.has_file(LEGACY_SAVE_MARKER)) return;
    // A story already in slot 0 is not replaced, yet the marker below is still written, so the
    // legacy save is not tried again later.
    if (!slots_.in_use(0)) {
        const auto text = engine::read_file(dir.file(LEGACY_SAVE), SaveSlots::MAX_SAVE_BYTES);
        // Leaving without the marker means the copy is tried again at the next start.
        if (!text) return;
        if (engine::create_file_exclusive(slots_.path(0), *text) !=
            engine::CreateOutcome::created) {
            engine::log_warn(LOG, "could not copy the legacy save into slot 0");
            return;
        }
    }
    engine::create_file_exclusive(dir.file(LEGACY_SAVE_MARKER), "0\n");
}

bool SaveSystem::save() {
    const std::string text = engine::dump_json(SaveGatherer(services()).gather(), '\t', 1);
    if (!slots_.write(current_slot, text)) {
        engine::log_warn(LOG, "could not open save file for writing");
        return false;
    }
    return true;
}

bool SaveSystem::load_save() {
    SaveSlots::ReadResult read = slots_.read(current_slot);
    switch (read.status) {
        case SaveSlots::ReadStatus::missing:
            return false;
        case SaveSlots::ReadStatus::unreadable:
            engine::log_warn(LOG, "could not open save file for reading");
            return false;
        case SaveSlots::ReadStatus::corrupted:
            engine::log_warn(LOG, "save file is corrupted");
            return false;
        case SaveSlots::ReadStatus::ok:
            break;
    }
    if (read.restored) engine::log_warn(LOG, "save file was corrupted; loaded its backup");
    // The services are touched only here, after the whole file has parsed.
    SaveLoader(services()).load(read.data);
    return true;
}

bool SaveSystem::load_slot(int slot) {
    // The slot stays current even when the load fails.
    current_slot = slot;
    return load_save();
}

// Creates no file: until save() writes one, the slot still counts as free and a second call
// answers the same number.
int SaveSystem::start_new_slot() {
    const int slot = slots_.lowest_free();
    if (slot < 0) return NO_FREE_SLOT;
    current_slot = slot;
    return slot;
}

bool SaveSystem::delete_slot(int slot) {
    return slots_.remove(slot);
}

}  // namespace game
