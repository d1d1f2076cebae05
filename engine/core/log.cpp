/*
 * Drops lines below a process-wide level, then passes the rest to the installed sink or prints
 * them to stderr. LogCapture installs itself as that sink and restores the one it found, so nested
 * captures must end in reverse order.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {

namespace {
// Not owned: a sink has to stay alive for as long as it is installed.
LogSink* g_sink = nullptr;
LogLevel g_level = LogLevel::INFO;
}  // namespace

void set_log_sink(LogSink* sink) {
    g_sink = sink;
}
LogSink* log_sink() {
    return g_sink;
}
void set_log_level(LogLevel lowest_shown) {
    g_level = lowest_shown;
}
LogLevel log_level() {
    return g_level;
}

void log_message(LogLevel level, std::string_view component, std::string_view message) {
    // Compares by enum order and runs before the sink is consulted, so a capture doesn't see
    // filtered lines either.
    if (level < g_level) return;
    if (g_sink) {
        g_sink->write(level, component, message);
        return;
    }
    // Lines that carry their own tag ("[Café] ...") come without a component.
    if (component.empty()) {
        // The explicit length is needed because a string_view need not end in a null character.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        return;
    }
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(component.size()), component.data(),
                 static_cast<int>(message.size()), message.data());
}

LogCapture::LogCapture() : previous_(log_sink()) {
    set_log_sink(this);
}

LogCapture::~LogCapture() {
    set_log_sink(previous_);
}

void LogCapture::write(LogLevel level, std::string_view component, std::string_view message) {
    std::string text;
    text.reserve(component.size() + message.size() + 2);
    if (!component.empty()) text.append(component).append(": ");
    text.append(message);
    lines_.push_back({level, std::move(text)});
}

bool LogCapture::contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
