#pragma once

// Whole-file reads and crash-safe writes. A write goes to a temporary file in the same
// folder, is flushed to disk and then renamed over the target, so at every moment the
// target holds either its old or its new complete text.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The text of a regular file, or nothing when it is missing, unreadable, not a regular
// file, or larger than `max_bytes`.
std::optional<std::string> read_file(
    const std::filesystem::path& path,
    std::size_t max_bytes = std::numeric_limits<std::size_t>::max());

// The steps of an atomic write that can fail before the target is replaced, in order.
enum class WriteStep { create_temp, write_data, sync_data, keep_backup, replace_target };

struct AtomicWriteOptions {
    // Keep the file being replaced as "<path>.bak". Failing to do so fails the write, so
    // the backup is always the version just before the current one.
    bool keep_backup = true;
    // Test seam: called before each step; returning false makes that step fail as a real
    // file system error would.
    std::function<bool(WriteStep)> fault_hook;
};

// Replaces `path` with `data`. On failure the old file and its backup are untouched, no
// temporary file is left behind, and false is returned. Once the new file is in place the
// write counts as done; a failure to flush the folder afterwards is only logged.
bool atomic_write(const std::filesystem::path& path, std::string_view data,
                  const AtomicWriteOptions& options = {});

enum class CreateOutcome { created, name_taken, failed };

// Writes `data` to `path` only if nothing of that name exists: never overwrites, and never
// leaves a partial file under that name. `name_taken` only when something of that name is
// there; any other failure (a full disk, a missing folder) is `failed`.
CreateOutcome create_file_exclusive(const std::filesystem::path& path, std::string_view data,
                                    const std::function<bool(WriteStep)>& fault_hook = {});

// Copies the file at `from` to `to` as create_file_exclusive writes: whole or not at all,
// never over anything of that name.
CreateOutcome copy_file_exclusive(const std::filesystem::path& from,
                                  const std::filesystem::path& to);

// The temporary file a write makes next to its target is named "." + target + ".tmp." +
// the writer's process number + "." + a count; a write killed midway leaves it behind.
struct WriteTemp {
    std::string target;  // the file name it was to become
    long pid = 0;
};
// Nothing for a name that is not such a temporary file.
std::optional<WriteTemp> parse_write_temp(std::string_view file_name);
// Whether its writer may still be at work: another running process has that number.
bool write_temp_in_use(const WriteTemp& temp);

inline constexpr const char* BACKUP_SUFFIX = ".bak";
// "<path>.bak", where atomic_write keeps the previous version.
std::filesystem::path backup_path(const std::filesystem::path& path);

}  // namespace engine
