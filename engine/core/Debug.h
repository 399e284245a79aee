#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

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

    // The lines since the last clear, oldest first; with a limit, only the newest that many.
    static const std::deque<LogEntry>& Journal();
    // Lines of a level since the last clear, also those the limit has let go.
    static std::size_t Count(LogLevel level);
    static void ClearJournal();
    // Keeps only the newest lines in the journal (a long-running game); 0 keeps every line (tests).
    static void SetJournalLimit(std::size_t lines);

    // Appends every later line to this file as well; an empty path stops it. Lines reach the file at
    // each Flush (once a frame) and when it is closed.
    static void SetLogFile(const std::string& file);
    static void Flush();
    static void SetEchoToStderr(bool echo);

private:
    static void Write(LogLevel level, std::string_view text);
};

} // namespace engine
