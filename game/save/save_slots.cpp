#include "game/save/save_slots.h"

#include "engine/core/log.h"
#include "engine/io/browser_storage.h"
#include "engine/io/json_util.h"
#include "game/save/save_values.h"

#include <system_error>

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr const char* LOG = "SaveSystem";
// Copies set aside beyond this many of one slot are not kept.
constexpr int MAX_CORRUPT_COPIES = 100;

bool is_file(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

}  // namespace

SaveSlots::SaveSlots(engine::UserDir dir) : dir_(std::move(dir)) {}

std::string SaveSlots::file_name(int slot) {
    return SLOT_PREFIX + std::to_string(slot) + SLOT_SUFFIX;
}

fs::path SaveSlots::path(int slot) const {
    if (!valid_slot(slot)) return {};
    return dir_.file(file_name(slot));
}

bool SaveSlots::in_use(int slot) const {
    const fs::path p = path(slot);
    std::error_code ec;
    return !p.empty() && fs::exists(p, ec);
}

SaveSlots::ReadResult SaveSlots::read(int slot) {
    ReadResult result;
    const fs::path p = path(slot);
    if (p.empty() || !in_use(slot)) return result;
    const auto text = engine::read_file(p, MAX_SAVE_BYTES);
    if (!text) {
        result.status = ReadStatus::unreadable;
        return result;
    }
    if (auto data = parse_save_object(*text)) {
        result.status = ReadStatus::ok;
        result.data = std::move(*data);
        return result;
    }
    result.status = ReadStatus::corrupted;
    // Without a copy aside, restoring the backup would lose the broken text for good.
    if (set_aside(p, *text)) restore_backup(slot, result);
    return result;
}

bool SaveSlots::set_aside(const fs::path& file, const std::string& text) const {
    for (int n = 0; n < MAX_CORRUPT_COPIES; ++n) {
        fs::path aside = file;
        aside += CORRUPT_SUFFIX;
        if (n > 0) aside += "." + std::to_string(n);
        if (engine::create_file_exclusive(aside, text)) return true;
        // The same text already set aside needs no second copy.
        if (is_file(aside) && engine::read_file(aside, MAX_SAVE_BYTES) == text) return true;
    }
    engine::log_warn(LOG, "could not keep a copy of " + file.filename().string());
    return false;
}

bool SaveSlots::restore_backup(int slot, ReadResult& result) {
    const fs::path p = path(slot);
    const fs::path bak = engine::backup_path(p);
    const auto text = is_file(bak) ? engine::read_file(bak, MAX_SAVE_BYTES) : std::nullopt;
    auto data = text ? parse_save_object(*text) : std::nullopt;
    if (!data) return false;
    engine::AtomicWriteOptions options;
    // The broken text is already set aside; the backup stays the backup.
    options.keep_backup = false;
    if (!engine::atomic_write(p, *text, options)) return false;
    engine::log_info(LOG, "slot " + std::to_string(slot) + " restored from its backup");
    result.status = ReadStatus::ok;
    result.data = std::move(*data);
    result.restored = true;
    restored_.push_back(slot);
    return true;
}

bool SaveSlots::write(int slot, std::string_view text) const {
    const fs::path p = path(slot);
    if (p.empty() || !dir_.ensure_exists()) return false;
    const fs::path bak = engine::backup_path(p);
    std::error_code ec;
    // A backup without its file belongs to a story that is gone, not to this one.
    if (!fs::exists(p, ec) && is_file(bak)) fs::remove(bak, ec);
    engine::AtomicWriteOptions options;
    options.fault_hook = write_fault_hook;
    return engine::atomic_write(p, text, options);
}

bool SaveSlots::remove(int slot) const {
    const fs::path p = path(slot);
    if (p.empty() || !in_use(slot)) return false;
    std::error_code ec;
    bool removed = fs::remove(p, ec);
    if (!removed) removed = dir_.remove_file(file_name(slot));
    if (removed) dir_.remove_file(file_name(slot) + ".bak");
    if (removed) engine::flush_browser_storage();
    return removed;
}

std::vector<SaveSummary> SaveSlots::list() {
    std::vector<SaveSummary> out;
    for (int slot = MAX_SLOTS - 1; slot >= 0; --slot) {
        ReadResult r = read(slot);
        if (r.status != ReadStatus::ok) continue;
        out.push_back(
            {slot, engine::get_int(r.data, "day", 1), engine::get_string(r.data, "season")});
    }
    return out;
}

int SaveSlots::lowest_free() const {
    for (int slot = 0; slot < MAX_SLOTS; ++slot) {
        if (!in_use(slot)) return slot;
    }
    return -1;
}

}  // namespace game
