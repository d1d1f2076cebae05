#pragma once
// The story files of the per-user folder: one "save_<slot>.json" per slot, written
// atomically with the previous text kept as "<file>.bak". A slot file that no longer
// reads as a JSON object is copied aside (never over an earlier copy) and, when its
// backup still reads, the backup takes its place, so the slot keeps its story.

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

    // Test seam for the atomic write's steps.
    std::function<bool(engine::WriteStep)> write_fault_hook;

  private:
    bool set_aside(const std::filesystem::path& file, const std::string& text) const;
    bool restore_backup(int slot, ReadResult& result);

    engine::UserDir dir_;
    std::vector<int> restored_;
};

}  // namespace game
