/*
 * Runs a program with posix_spawnp and reads its standard output through a non-blocking pipe.
 * start() sets the process id and the read end; poll() then drains the pipe and asks waitpid
 * whether the child is gone, and stop(), which the destructor also calls, ends one still running.
 * Under Emscripten start() always fails, so the other methods have nothing to do.
 */
#include "engine/platform/subprocess.h"

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;
#endif

namespace engine {

Subprocess::~Subprocess() {
    stop();
}

#ifdef __EMSCRIPTEN__

bool Subprocess::start(const std::vector<std::string>&, std::string& error) {
    error = "a browser runs no programs";
    return false;
}
void Subprocess::poll() {}
void Subprocess::stop() {}
void Subprocess::read_available() {}
void Subprocess::close_pipe() {
    out_fd_ = -1;
}

#else

namespace {

// A dialog answers with one path; anything much longer is not an answer.
constexpr size_t MAX_OUTPUT = 1 << 16;

}  // namespace

bool Subprocess::start(const std::vector<std::string>& argv, std::string& error) {
    // pid_ keeps its value after the program ends, so one object starts at most one program.
    if (pid_ > 0 || argv.empty()) {
        error = pid_ > 0 ? "already started" : "no program named";
        return false;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error = std::string("no pipe: ") + std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copy of the write end, or read() would never return 0 once the
    // child exits.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        error = "cannot run " + argv[0] + ": " + std::strerror(rc);
        return false;
    }
    pid_ = pid;
    out_fd_ = fds[0];
    fcntl(out_fd_, F_SETFL, fcntl(out_fd_, F_GETFL) | O_NONBLOCK);
    return true;
}

void Subprocess::read_available() {
    if (out_fd_ < 0) return;
    char buffer[4096];
    for (;;) {
        ssize_t n = read(out_fd_, buffer, sizeof buffer);
        if (n > 0) {
            // Past the cap, bytes are still read but dropped, so the child can't block on a full
            // pipe.
            if (output_.size() < MAX_OUTPUT) output_.append(buffer, size_t(n));
            continue;
        }
        if (n == 0 || (errno != EAGAIN && errno != EINTR)) close_pipe();
        return;
    }
}

void Subprocess::close_pipe() {
    if (out_fd_ >= 0) close(out_fd_);
    out_fd_ = -1;
}

void Subprocess::poll() {
    if (!running()) return;
    read_available();
    int status = 0;
    pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == 0) return;
    // The program has ended: what it wrote is all in the pipe by now.
    read_available();
    close_pipe();
    finished_ = true;
    // A waitpid error gives -1 too, the same as death by a signal.
    exit_code_ = done == pid_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Subprocess::stop() {
    if (running()) {
        kill(pid_, SIGTERM);
        int status = 0;
        // Blocks until the child has gone; this also reaps it, so no zombie stays behind.
        waitpid(pid_, &status, 0);
        finished_ = true;
        exit_code_ = -1;
    }
    close_pipe();
}

#endif

}  // namespace engine
