#pragma once

#include <cstddef>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DataFolders;
}

namespace engine::device {

struct JournalEntry {
    std::string sink;
    std::string operation;
    std::vector<std::string> arguments;

    bool operator==(const JournalEntry&) const = default;
};

// What the stand-ins were asked, in order. Tests read it in memory; with a data folder every
// record is also appended to a JSON-lines file there, so a desktop run leaves a trace.
// Callers put Redacted in place of a receipt, a token or a key.
class Journal {
public:
    static constexpr std::string_view Redacted = "<redacted>";
    static constexpr std::string_view FileName = "device-journal.jsonl";

    // folders may be null: the journal then stays in memory.
    explicit Journal(const DataFolders* folders = nullptr);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void Record(std::string_view sink, std::string_view operation, std::vector<std::string> arguments = {});

    const std::vector<JournalEntry>& Entries() const { return entries_; }
    // The records of one sink, in order.
    std::vector<JournalEntry> EntriesOf(std::string_view sink) const;
    std::size_t Count(std::string_view sink, std::string_view operation) const;
    // Forgets the records in memory; the file keeps them.
    void Clear() { entries_.clear(); }

    // Empty when the journal has no file.
    const std::string& FilePath() const { return filePath_; }

private:
    std::vector<JournalEntry> entries_;
    std::string filePath_;
    std::unique_ptr<std::ofstream> file_;
};

} // namespace engine::device
