/*
 * Sends a log line to an in-memory journal and, when enabled, to stderr and a file. The public
 * calls share one LogState, and the three logging calls differ only in the level they hand to
 * Write. Counts by level run since the last ClearJournal and include lines already trimmed from
 * the journal.
 */
#include "engine/core/Debug.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>

namespace engine {
namespace {

struct LogState {
    std::deque<LogEntry> journal;
    // 0 means no limit.
    std::size_t journalLimit = 0;
    // Indexed by the value of LogLevel, so adding a level means enlarging this array.
    std::array<std::size_t, 3> counts{};
    std::unique_ptr<std::ofstream> file;
    bool echo = true;
};

LogState& State() {
    // Built at the first call, so logging also works from the constructors of other static
    // objects.
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    case LogLevel::Info:
        break;
    }
    return "";
}

void TrimJournal(LogState& state) {
    // With a limit of 100, the 101st line pushes out the oldest.
    while (state.journalLimit != 0 && state.journal.size() > state.journalLimit) {
        state.journal.pop_front();
    }
}

} // namespace

void Debug::Log(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Debug::LogWarning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Debug::LogError(std::string_view text) {
    Write(LogLevel::Error, text);
}

const std::deque<LogEntry>& Debug::Journal() {
    return State().journal;
}

std::size_t Debug::Count(LogLevel level) {
    return State().counts[static_cast<std::size_t>(level)];
}

void Debug::ClearJournal() {
    auto& state = State();
    state.journal.clear();
    state.counts = {};
}

void Debug::SetJournalLimit(std::size_t lines) {
    auto& state = State();
    state.journalLimit = lines;
    TrimJournal(state);
}

void Debug::SetLogFile(const std::string& file) {
    auto& state = State();
    // The old file is closed before another opens, so the same path can be given again; an empty
    // name just ends file logging.
    state.file.reset();
    if (!file.empty()) {
        state.file = std::make_unique<std::ofstream>(file, std::ios::app);
    }
}

void Debug::Flush() {
    if (auto& file = State().file; file && *file) {
        file->flush();
    }
}

void Debug::SetEchoToStderr(bool echo) {
    State().echo = echo;
}

void Debug::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    state.journal.push_back({level, std::string(text)});
    ++state.counts[static_cast<std::size_t>(level)];
    TrimJournal(state);
    if (state.echo) {
        // A string_view need not end in a zero byte, so the length goes along, as the int that
        // %.*s expects.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    if (state.file && *state.file) {
        *state.file << Prefix(level) << text << '\n';
    }
}

} // namespace engine
