/*
 * Keeps an ordered list of calls in memory and, when given a data folder, appends each one to a
 * file as a JSON line. The constructor settles whether there is a file. Record writes the line
 * before it stores the entry, and the lookups scan the list in memory, so they find nothing from
 * earlier runs.
 */
#include "device/Journal.h"

#include "engine/core/Debug.h"
#include "engine/io/files/DataFolders.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine::device {

Journal::Journal(const DataFolders* folders) {
    if (folders == nullptr) {
        return;
    }
    filePath_ = folders->persistentDataPath() + "/" + std::string(FileName);
    // Append mode keeps the lines of earlier runs.
    file_ = std::make_unique<std::ofstream>(filePath_, std::ios::app);
    if (!*file_) {
        Debug::LogError(fmt::format("Journal: cannot open '{}'", filePath_));
        file_.reset();
    }
}

Journal::~Journal() = default;

void Journal::Record(std::string_view sink, std::string_view operation, std::vector<std::string> arguments) {
    JournalEntry entry{std::string(sink), std::string(operation), std::move(arguments)};
    if (file_) {
        nlohmann::ordered_json line{
            {"sink", entry.sink}, {"operation", entry.operation}, {"arguments", entry.arguments}};
        // A text that is not valid UTF-8 must not cost the record.
        *file_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        // Flushed per record, so lines already written survive a crash of the process.
        file_->flush();
    }
    // Moved last, because the JSON line above reads the same entry.
    entries_.push_back(std::move(entry));
}

std::vector<JournalEntry> Journal::EntriesOf(std::string_view sink) const {
    std::vector<JournalEntry> found;
    for (const auto& entry : entries_) {
        if (entry.sink == sink) {
            found.push_back(entry);
        }
    }
    return found;
}

std::size_t Journal::Count(std::string_view sink, std::string_view operation) const {
    std::size_t n = 0;
    for (const auto& entry : entries_) {
        n += entry.sink == sink && entry.operation == operation ? 1 : 0;
    }
    return n;
}

} // namespace engine::device
