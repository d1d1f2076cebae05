#include "engine/io/file_io.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/io/browser_storage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void warn(const std::string& message) {
    log_warn("FileIO", message);
}

std::string describe_errno() {
    return std::strerror(errno);
}

class FileHandle {
  public:
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { close(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    bool close() {
        if (fd_ < 0) return true;
        int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0;
    }

  private:
    int fd_;
};

bool write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

fs::path folder_of(const fs::path& path) {
    fs::path dir = path.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

constexpr std::string_view TEMP_MARK = ".tmp.";

// A fresh name next to `path`; the counter and pid keep concurrent writers apart, and
// O_EXCL settles any remaining clash.
fs::path temp_name_for(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    std::string name = "." + path.filename().string() + std::string(TEMP_MARK) +
                       std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1));
    return folder_of(path) / name;
}

bool all_digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Opens a new temporary file next to `path`; its name is returned through `temp`.
int create_temp(const fs::path& path, fs::path& temp) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = temp_name_for(path);
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void sync_folder(const fs::path& dir) {
    flush_browser_storage();
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems cannot flush a folder at all; that is not worth a warning.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
        warn("could not flush folder " + dir.string() + ": " + describe_errno());
    }
    ::close(fd);
}

bool is_regular(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A complete, flushed temporary copy of `data` next to `path`; empty on failure.
fs::path write_temp(const fs::path& path, std::string_view data,
                    const std::function<bool(WriteStep)>& allow) {
    fs::path temp;
    if (!allow(WriteStep::create_temp)) return {};
    FileHandle fd(create_temp(path, temp));
    if (!fd.valid()) {
        warn("cannot create a file in " + folder_of(path).string() + ": " + describe_errno());
        return {};
    }
    bool ok = allow(WriteStep::write_data) && write_all(fd.get(), data);
    ok = ok && allow(WriteStep::sync_data) && ::fsync(fd.get()) == 0;
    ok = fd.close() && ok;
    if (!ok) {
        warn("cannot write " + temp.string() + ": " + describe_errno());
        ::unlink(temp.c_str());
        return {};
    }
    return temp;
}

bool link_unsupported(int err) {
    return err == EPERM || err == EXDEV || err == ENOTSUP || err == ENOSYS || err == EMLINK;
}

// A second name for the current `path`, ready to become its backup: a hard link when the
// file system has them, a flushed copy otherwise. Empty on failure.
fs::path stage_backup(const fs::path& path) {
    fs::path bak = backup_path(path);
    // Only a file or a link can be replaced by the backup; anything else would fail the
    // final rename after the target had already been replaced.
    struct stat st {};
    if (::lstat(bak.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        errno = EISDIR;
        return {};
    }
    fs::path staged = temp_name_for(bak);
    if (::link(path.c_str(), staged.c_str()) == 0) return staged;
    if (!link_unsupported(errno)) return {};
    auto current = read_file(path);
    if (!current) return {};
    return write_temp(bak, *current, [](WriteStep) { return true; });
}

}  // namespace

fs::path backup_path(const fs::path& path) {
    fs::path bak = path;
    bak += BACKUP_SUFFIX;
    return bak;
}

std::optional<std::string> read_file(const fs::path& path, std::size_t max_bytes) {
    FileHandle fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) return std::nullopt;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    auto size = static_cast<std::size_t>(st.st_size);
    if (size > max_bytes) return std::nullopt;
    std::string text;
    text.reserve(size);
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        // The file may grow while it is read; the cap still holds.
        if (static_cast<std::size_t>(n) > max_bytes - text.size()) return std::nullopt;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

bool atomic_write(const fs::path& path, std::string_view data, const AtomicWriteOptions& options) {
    if (path.filename().empty()) return false;
    auto allow = [&](WriteStep step) { return !options.fault_hook || options.fault_hook(step); };
    fs::path temp = write_temp(path, data, allow);
    if (temp.empty()) return false;
    // The old backup is replaced only once the new text is in place, so a failed write
    // leaves both the file and its backup as they were.
    fs::path staged;
    if (options.keep_backup && is_regular(path)) {
        if (allow(WriteStep::keep_backup)) staged = stage_backup(path);
        if (staged.empty()) {
            warn("cannot keep a backup of " + path.string() + ": " + describe_errno());
            ::unlink(temp.c_str());
            return false;
        }
    }
    if (!allow(WriteStep::replace_target) || ::rename(temp.c_str(), path.c_str()) != 0) {
        warn("cannot replace " + path.string() + ": " + describe_errno());
        ::unlink(temp.c_str());
        if (!staged.empty()) ::unlink(staged.c_str());
        return false;
    }
    if (!staged.empty() && ::rename(staged.c_str(), backup_path(path).c_str()) != 0) {
        warn("wrote " + path.string() + " but could not update its backup: " + describe_errno());
        ::unlink(staged.c_str());
    }
    sync_folder(folder_of(path));
    return true;
}

namespace {

// Puts a complete, flushed temporary file in place under `path` without replacing
// anything there; the temporary name goes either way. Where the file system has no
// links, `rewrite` writes the file under its own name instead.
CreateOutcome link_into_place(const fs::path& temp, const fs::path& path,
                              const std::function<bool(int fd)>& rewrite) {
    bool created = ::link(temp.c_str(), path.c_str()) == 0;
    int err = errno;
    ::unlink(temp.c_str());
    if (!created && link_unsupported(err)) {
        FileHandle fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        err = errno;
        if (fd.valid()) {
            created = rewrite(fd.get()) && ::fsync(fd.get()) == 0;
            created = fd.close() && created;
            if (!created) ::unlink(path.c_str());
        }
    }
    if (created) {
        sync_folder(folder_of(path));
        return CreateOutcome::created;
    }
    return err == EEXIST ? CreateOutcome::name_taken : CreateOutcome::failed;
}

bool name_in_use(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool copy_all(int from, int to) {
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (!write_all(to, std::string_view(buffer, static_cast<size_t>(n)))) return false;
    }
}

}  // namespace

CreateOutcome create_file_exclusive(const fs::path& path, std::string_view data,
                                    const std::function<bool(WriteStep)>& fault_hook) {
    if (path.filename().empty()) return CreateOutcome::failed;
    // Taken names are found before anything is written; the link settles a race.
    if (name_in_use(path)) return CreateOutcome::name_taken;
    fs::path temp =
        write_temp(path, data, [&](WriteStep step) { return !fault_hook || fault_hook(step); });
    if (temp.empty()) return CreateOutcome::failed;
    return link_into_place(temp, path, [&](int fd) { return write_all(fd, data); });
}

CreateOutcome copy_file_exclusive(const fs::path& from, const fs::path& to) {
    if (to.filename().empty()) return CreateOutcome::failed;
    if (name_in_use(to)) return CreateOutcome::name_taken;
    FileHandle in(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (!in.valid() || ::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return CreateOutcome::failed;
    fs::path temp;
    bool ok = false;
    {
        FileHandle out(create_temp(to, temp));
        if (!out.valid()) {
            warn("cannot create a file in " + folder_of(to).string() + ": " + describe_errno());
            return CreateOutcome::failed;
        }
        ok = copy_all(in.get(), out.get()) && ::fsync(out.get()) == 0;
        ok = out.close() && ok;
    }
    if (!ok) {
        warn("cannot copy " + from.string() + " to " + temp.string() + ": " + describe_errno());
        ::unlink(temp.c_str());
        return CreateOutcome::failed;
    }
    return link_into_place(temp, to, [&](int fd) {
        return ::lseek(in.get(), 0, SEEK_SET) == 0 && copy_all(in.get(), fd);
    });
}

std::optional<WriteTemp> parse_write_temp(std::string_view name) {
    if (name.size() < 2 || name.front() != '.') return std::nullopt;
    const size_t mark = name.rfind(TEMP_MARK);
    if (mark == std::string_view::npos || mark < 2) return std::nullopt;
    const std::string_view numbers = name.substr(mark + TEMP_MARK.size());
    const size_t dot = numbers.find('.');
    if (dot == std::string_view::npos || !all_digits(numbers.substr(0, dot)) ||
        !all_digits(numbers.substr(dot + 1)) || dot > 9)
        return std::nullopt;
    WriteTemp temp;
    temp.target = std::string(name.substr(1, mark - 1));
    temp.pid = std::stol(std::string(numbers.substr(0, dot)));
    return temp;
}

bool write_temp_in_use(const WriteTemp& temp) {
#ifdef __EMSCRIPTEN__
    // One page, one thread: no write of its own is under way while it looks.
    (void)temp;
    return false;
#else
    if (temp.pid <= 0 || temp.pid == static_cast<long>(::getpid())) return false;
    return ::kill(static_cast<pid_t>(temp.pid), 0) == 0 || errno == EPERM;
#endif
}

}  // namespace engine
