#pragma once
// A helper program run beside the game (a file dialog): started from an
// argument vector, never through a shell, and watched without blocking, so
// the frame goes on while it runs. Its standard output is collected.

#include <string>
#include <vector>

namespace engine {

class Subprocess {
  public:
    Subprocess() = default;
    ~Subprocess();
    Subprocess(const Subprocess&) = delete;
    Subprocess& operator=(const Subprocess&) = delete;

    // `argv[0]` is looked up on PATH when it holds no slash. False (and
    // `error` set) when the program cannot be started.
    bool start(const std::vector<std::string>& argv, std::string& error);

    // Collects what output is ready and notices the end; never waits.
    void poll();

    bool running() const { return pid_ > 0 && !finished_; }
    bool finished() const { return finished_; }
    // The exit status once finished; -1 when the program died of a signal.
    int exit_code() const { return exit_code_; }
    const std::string& output() const { return output_; }

    // Ends a program still running (the game quits with a dialog open).
    void stop();

  private:
    void read_available();
    void close_pipe();

    int pid_ = -1;
    int out_fd_ = -1;
    bool finished_ = false;
    int exit_code_ = -1;
    std::string output_;
};

}  // namespace engine
