#include "engine/core/Debug.h"

#include <cstdio>
#include <fstream>
#include <memory>

namespace engine {
namespace {

struct LogState {
    std::vector<LogEntry> journal;
    std::unique_ptr<std::ofstream> file;
    bool echo = true;
};

LogState& State() {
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

} // namespace

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

const std::vector<LogEntry>& Debug::Journal() { return State().journal; }

std::size_t Debug::Count(LogLevel level) {
    std::size_t n = 0;
    for (const auto& entry : State().journal) {
        n += entry.level == level ? 1 : 0;
    }
    return n;
}

void Debug::ClearJournal() { State().journal.clear(); }

void Debug::SetLogFile(const std::filesystem::path& file) {
    auto& state = State();
    state.file.reset();
    if (!file.empty()) {
        state.file = std::make_unique<std::ofstream>(file, std::ios::app);
    }
}

void Debug::SetEchoToStderr(bool echo) { State().echo = echo; }

void Debug::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    state.journal.push_back({level, std::string(text)});
    if (state.echo) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    if (state.file && *state.file) {
        *state.file << Prefix(level) << text << '\n';
        state.file->flush();
    }
}

} // namespace engine
