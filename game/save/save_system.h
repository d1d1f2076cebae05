#pragma once
// game/save: the story on disk (slots, the save file's keys, upgrades of older files,
// save codes and the move of an older install's folder).
//
// Keeps each story in a numbered slot file of the per-user folder: writes the whole
// story at the game's save points, reads it back into every service before the rooms
// start, lists and deletes slots and hands out the lowest free one.

#include "engine/io/file_io.h"
#include "game/save/save_slots.h"
#include "game/state/folder_migration.h"
#include "game/state/global_service.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace game {

class SaveSystem : public GlobalService, public FolderMigration {
  public:
    static constexpr int MAX_SLOTS = SaveSlots::MAX_SLOTS;
    static constexpr const char* SLOT_PREFIX = SaveSlots::SLOT_PREFIX;
    static constexpr const char* LEGACY_SAVE = "save.json";
    // Written once the legacy save has been brought into slot 0, so that deleting that
    // story does not bring it back at the next start.
    static constexpr const char* LEGACY_SAVE_MARKER = "save.json.copied";
    // `ImportResult.NO_FREE_SLOT`.
    static constexpr int NO_FREE_SLOT = -4;

    explicit SaveSystem(Services& services);

    // The slot that `save` and `load_save` use; only the title screen changes it.
    int current_slot = 0;

    // Brings the per-user folder of an older install forward; GameState calls it first
    // thing, before any service reads the folder. Answers whether anything was copied.
    bool migrate_legacy_folder() override;

    std::filesystem::path slot_path(int slot) const { return slots_.path(slot); }
    // Writes the whole story to the current slot's file; false when it could not.
    bool save();
    // Reads the current slot's file into every service; false for a new story (no
    // file) and for a file that could not be read, which leaves everything as it was.
    bool load_save();
    bool load_slot(int slot);
    // Makes the lowest free slot current and answers it, or NO_FREE_SLOT.
    int start_new_slot();
    // -1 when every slot is in use.
    int lowest_free_slot() const { return slots_.lowest_free(); }
    bool delete_slot(int slot);
    // Another slot's story as it lies on disk (save_slots.h).
    std::optional<nlohmann::json> peek_slot(int slot) const { return slots_.peek(slot); }
    // Highest slot first.
    std::vector<SaveSummary> list_saves() { return slots_.list(); }
    // Slots whose broken file was replaced by its backup this run, for the title screen.
    const std::vector<int>& restored_slots() const { return slots_.restored(); }
    void clear_restored_slots() { slots_.clear_restored(); }
    // Broken slots that no backup could bring back, with where their text was kept.
    const std::vector<SaveSlots::KeptAside>& kept_aside_slots() const {
        return slots_.kept_aside();
    }

    // Test seam: fails the atomic write at the step where it answers false.
    void set_write_fault_hook(std::function<bool(engine::WriteStep)> hook) {
        slots_.write_fault_hook = std::move(hook);
    }

  protected:
    void start() override;

  private:
    void copy_legacy_save();

    SaveSlots slots_;
};

}  // namespace game
