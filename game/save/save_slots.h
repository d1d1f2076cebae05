#pragma once
// The story files of the per-user folder: one "save_<slot>.json" per slot, written
// atomically with the previous text kept as "<file>.bak". A slot file that no longer
// reads as a JSON object is copied aside (never over an earlier copy) and, when its
// backup still reads, the backup takes its place, so the slot keeps its story; a folder
// standing where the file belongs is moved aside the same way.

#include "engine/io/file_io.h"
#include "engine/io/user_dir.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct SaveSummary {
    int slot = 0;
    int day = 1;
    std::string season;

    bool operator==(const SaveSummary&) const = default;
};

class SaveSlots {
  public:
    static constexpr int MAX_SLOTS = 64;
    static constexpr const char* SLOT_PREFIX = "save_";
    static constexpr const char* SLOT_SUFFIX = ".json";
    static constexpr const char* CORRUPT_SUFFIX = ".corrupt";
    // Larger than any story; a file past it is not read at all.
    static constexpr std::size_t MAX_SAVE_BYTES = 8u << 20;

    enum class ReadStatus { missing, unreadable, corrupted, ok };
    struct ReadResult {
        ReadStatus status = ReadStatus::missing;
        nlohmann::json data;
        bool restored = false;
    };

    explicit SaveSlots(engine::UserDir dir);

    static bool valid_slot(int slot) { return slot >= 0 && slot < MAX_SLOTS; }
    static std::string file_name(int slot);
    // Empty for a slot outside 0..63 or a folder that has no path.
    std::filesystem::path path(int slot) const;
    bool in_use(int slot) const;

    // Reads the slot, restoring it from its backup when the file itself is broken.
    ReadResult read(int slot);
    // The slot file's story as it lies on disk, without restoring anything; nothing when
    // it is missing or does not read as a story.
    std::optional<nlohmann::json> peek(int slot) const;
    // Replaces the slot's file; the text it replaces becomes the backup.
    bool write(int slot, std::string_view text) const;
    // Removes the slot's file and its backup; true when the file was removed.
    bool remove(int slot) const;
    std::vector<SaveSummary> list();
    // -1 when every slot is in use.
    int lowest_free() const;

    // The slots brought back from their backup this run, in the order it happened.
    const std::vector<int>& restored() const { return restored_; }
    void clear_restored() { restored_.clear(); }

    // A broken slot that no backup could bring back: its text is kept as `copy`, and
    // the slot stays taken, so nothing is ever written over it.
    struct KeptAside {
        int slot = 0;
        std::filesystem::path copy;
        bool operator==(const KeptAside&) const = default;
    };
    // One entry per such slot read this run, in the order they were first found.
    const std::vector<KeptAside>& kept_aside() const { return kept_aside_; }

    // The slot whose file (or backup) this is; nothing for any other name.
    static std::optional<int> slot_of(std::string_view file_name);

    // Test seam for the steps of the atomic write and of a copy set aside.
    std::function<bool(engine::WriteStep)> write_fault_hook;

  private:
    struct Backup {
        std::string text;
        nlohmann::json data;
    };

    // Temporary files of saves that were killed midway; they are never stories.
    void sweep_write_temps() const;
    template <class Place>
    std::filesystem::path first_free_aside(const std::filesystem::path& file, Place&& place) const;
    // Where the broken text now also lies; empty when it could not be kept.
    std::filesystem::path copy_aside(const std::filesystem::path& file,
                                     const std::string& text) const;
    std::filesystem::path move_aside(const std::filesystem::path& folder) const;
    std::optional<Backup> good_backup(int slot) const;
    void put_back(int slot, Backup backup, ReadResult& result);
    void keep_aside_note(int slot, const std::filesystem::path& aside);

    engine::UserDir dir_;
    std::vector<int> restored_;
    std::vector<KeptAside> kept_aside_;
};

}  // namespace game
