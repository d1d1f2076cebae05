#pragma once
// "Component: message" log lines on stderr, or into a sink a test installs.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { INFO, WARN, ERROR };

class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view component, std::string_view message) = 0;
};

// The one process-wide setting of the engine: logging has no owner to pass it through.
// A null sink writes to stderr.
void set_log_sink(LogSink* sink);
LogSink* log_sink();
void set_log_level(LogLevel lowest_shown);
LogLevel log_level();

void log_message(LogLevel level, std::string_view component, std::string_view message);
inline void log_info(std::string_view component, std::string_view message) {
    log_message(LogLevel::INFO, component, message);
}
inline void log_warn(std::string_view component, std::string_view message) {
    log_message(LogLevel::WARN, component, message);
}
inline void log_error(std::string_view component, std::string_view message) {
    log_message(LogLevel::ERROR, component, message);
}

// Collects lines while it lives and puts the previous sink back afterwards.
class LogCapture : public LogSink {
  public:
    struct Line {
        LogLevel level;
        std::string text;  // "Component: message"
    };

    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void write(LogLevel level, std::string_view component, std::string_view message) override;
    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

  private:
    LogSink* previous_;
    std::vector<Line> lines_;
};

}  // namespace engine
