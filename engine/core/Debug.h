#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The engine's log: plain lines to stderr, to an optional log file and to an
// in-memory journal that tests read and count. Callers never pass secrets.
class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);

    static const std::vector<LogEntry>& Journal();
    static std::size_t Count(LogLevel level);
    static void ClearJournal();

    // Appends every later line to this file as well; an empty path stops it.
    static void SetLogFile(const std::filesystem::path& file);
    static void SetEchoToStderr(bool echo);

private:
    static void Write(LogLevel level, std::string_view text);
};

} // namespace engine
