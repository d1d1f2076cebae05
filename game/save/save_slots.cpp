/*
 * Turns slot numbers into files of the per-user folder and reads, repairs, writes and deletes
 * them. A read parses the slot file; when that fails, the broken file is first set aside and only
 * then does the backup's text go in its place. What happened is remembered in two lists, one of
 * restored slots and one of broken slots that stayed broken. Listing goes through the same read,
 * so it can repair files too and is not const. Occupancy is judged by the name on disk alone,
 * whatever lies behind it.
 */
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

// The status is taken without following links, so a link to a folder does not count as one. An
// error reads as "not a folder" and does not throw.
bool is_folder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(p, ec));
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
    // A slot out of range reads as missing, the same as a slot with no file.
    if (p.empty() || !in_use(slot)) return result;
    if (is_folder(p)) {
        // Nothing to read, but the backup may still hold the story: the folder goes
        // aside whole, never removed, and the backup takes its place.
        result.status = ReadStatus::unreadable;
        // The backup is checked before the folder is touched: with nothing to put in its place,
        // the folder stays where it is and the slot stays unreadable.
        if (auto backup = good_backup(slot)) {
            const fs::path aside = move_aside(p);
            if (!aside.empty()) put_back(slot, std::move(*backup), result);
        }
        return result;
    }
    const auto text = engine::read_file(p, MAX_SAVE_BYTES);
    if (!text) {
        // A file that cannot be read, or is over 8 MiB, ends here with no copy aside and no
        // restore, since there is no text to keep.
        result.status = ReadStatus::unreadable;
        return result;
    }
    if (auto data = parse_save_object(*text)) {
        result.status = ReadStatus::ok;
        result.data = std::move(*data);
        return result;
    }
    // Set before the repair, so each early way out reports the damage; put_back turns it into ok
    // once the backup is written.
    result.status = ReadStatus::corrupted;
    // Without a copy aside, restoring the backup would lose the broken text for good.
    const fs::path aside = copy_aside(p, *text);
    if (aside.empty()) return result;
    if (auto backup = good_backup(slot)) put_back(slot, std::move(*backup), result);
    // This also covers a good backup whose write failed, since restored is set only after a
    // successful write.
    if (!result.restored) keep_aside_note(slot, aside);
    return result;
}

// The first of "<file>.corrupt", "<file>.corrupt.1", ... that `place` does not find taken.
template <class Place>
fs::path SaveSlots::first_free_aside(const fs::path& file, Place&& place) const {
    // Tries ".corrupt", then ".corrupt.1" up to ".corrupt.99", 100 names in all. Only a taken name
    // moves on to the next one; a failure ends the search, and the caller gets an empty path.
    for (int n = 0; n < MAX_CORRUPT_COPIES; ++n) {
        fs::path aside = file;
        aside += CORRUPT_SUFFIX;
        if (n > 0) aside += "." + std::to_string(n);
        switch (place(aside)) {
            case engine::CreateOutcome::created:
                return aside;
            case engine::CreateOutcome::name_taken:
                continue;
            case engine::CreateOutcome::failed:
                engine::log_warn(LOG, "could not keep a copy of " + file.filename().string());
                return {};
        }
    }
    engine::log_warn(LOG, "no free name to keep a copy of " + file.filename().string());
    return {};
}

// A slot that stays broken comes through here on each read, also from list(). Answering "created"
// for an identical copy stops those reads from using up the 100 names.
fs::path SaveSlots::copy_aside(const fs::path& file, const std::string& text) const {
    return first_free_aside(file, [&](const fs::path& aside) {
        const engine::CreateOutcome made =
            engine::create_file_exclusive(aside, text, write_fault_hook);
        // The same text already set aside needs no second copy.
        if (made == engine::CreateOutcome::name_taken && is_file(aside) &&
            engine::read_file(aside, MAX_SAVE_BYTES) == text)
            return engine::CreateOutcome::created;
        return made;
    });
}

// Looks at the name itself, not at what a link points to, so a dangling link also counts as taken.
fs::path SaveSlots::move_aside(const fs::path& folder) const {
    return first_free_aside(folder, [&](const fs::path& aside) {
        std::error_code ec;
        // A plain rename would replace an empty folder of that name.
        if (fs::exists(fs::symlink_status(aside, ec))) return engine::CreateOutcome::name_taken;
        fs::rename(folder, aside, ec);
        if (ec) return engine::CreateOutcome::failed;
        engine::flush_browser_storage();
        return engine::CreateOutcome::created;
    });
}

std::optional<nlohmann::json> SaveSlots::peek(int slot) const {
    const fs::path file = path(slot);
    if (file.empty() || !is_file(file)) return std::nullopt;
    auto text = engine::read_file(file, MAX_SAVE_BYTES);
    return text ? parse_save_object(*text) : std::nullopt;
}

// Keeps the text beside the parsed data: put_back writes the text back exactly as it was, and the
// caller gets the data without a second parse.
std::optional<SaveSlots::Backup> SaveSlots::good_backup(int slot) const {
    const fs::path bak = engine::backup_path(path(slot));
    auto text = is_file(bak) ? engine::read_file(bak, MAX_SAVE_BYTES) : std::nullopt;
    auto data = text ? parse_save_object(*text) : std::nullopt;
    if (!data) return std::nullopt;
    return Backup{std::move(*text), std::move(*data)};
}

void SaveSlots::put_back(int slot, Backup backup, ReadResult& result) {
    engine::AtomicWriteOptions options;
    // The broken file is already set aside; the backup stays the backup.
    options.keep_backup = false;
    // A failed write leaves the result as the caller set it, unreadable or corrupted, and records
    // nothing.
    if (!engine::atomic_write(path(slot), backup.text, options)) return;
    engine::log_info(LOG, "slot " + std::to_string(slot) + " restored from its backup");
    result.status = ReadStatus::ok;
    result.data = std::move(backup.data);
    result.restored = true;
    // Not checked for duplicates: a slot restored twice is listed twice until clear_restored().
    restored_.push_back(slot);
}

// A slot seen again keeps its position in the list and only has its path replaced by the latest
// copy.
void SaveSlots::keep_aside_note(int slot, const fs::path& aside) {
    for (KeptAside& kept : kept_aside_) {
        if (kept.slot != slot) continue;
        kept.copy = aside;
        return;
    }
    kept_aside_.push_back({slot, aside});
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
    // The backup goes only after the slot file is gone, so a failed removal does not cost a
    // remaining story its backup.
    if (removed) dir_.remove_file(file_name(slot) + engine::BACKUP_SUFFIX);
    if (removed) engine::flush_browser_storage();
    return removed;
}

// "save_7.json.bak" loses ".bak", then "save_" and ".json", and "7" gives slot 7. "save_64.json"
// is out of range, and "save_07.json" is refused because 7 is written back as "7", so each slot
// has just one accepted spelling.
std::optional<int> SaveSlots::slot_of(std::string_view file_name) {
    if (file_name.ends_with(engine::BACKUP_SUFFIX))
        file_name.remove_suffix(std::string_view(engine::BACKUP_SUFFIX).size());
    if (!file_name.starts_with(SLOT_PREFIX) || !file_name.ends_with(SLOT_SUFFIX))
        return std::nullopt;
    file_name.remove_prefix(std::string_view(SLOT_PREFIX).size());
    file_name.remove_suffix(std::string_view(SLOT_SUFFIX).size());
    // At most two digits reach stoi, so it can neither throw nor overflow.
    if (file_name.empty() || file_name.size() > 2 ||
        file_name.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const int slot = std::stoi(std::string(file_name));
    if (!valid_slot(slot) || file_name != std::to_string(slot)) return std::nullopt;
    return slot;
}

void SaveSlots::sweep_write_temps() const {
    int swept = 0;
    for (const std::string& name : dir_.list_files()) {
        const std::optional<engine::WriteTemp> temp = engine::parse_write_temp(name);
        // Three tests guard the removal: the name parses as a write's temporary, its target is a
        // slot file, and no write is still using it. Other files in the folder are left alone.
        if (!temp || !slot_of(temp->target) || engine::write_temp_in_use(*temp)) continue;
        if (dir_.remove_file(name)) ++swept;
    }
    if (swept > 0)
        engine::log_info(LOG, "removed " + std::to_string(swept) +
                                  " temporary file(s) left by interrupted saves");
}

std::vector<SaveSummary> SaveSlots::list() {
    sweep_write_temps();
    std::vector<SaveSummary> out;
    for (int slot = MAX_SLOTS - 1; slot >= 0; --slot) {
        ReadResult r = read(slot);
        // A broken slot is missing from the list but still in use, so lowest_free() does not offer
        // it.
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
