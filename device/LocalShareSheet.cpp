/*
 * Journals each share before trying to copy its file, so a request leaves a trace even when no
 * copy follows. Both entry points end in CopyToOutbox, whose result shows only as a later
 * "Missing" or "Outbox" entry.
 */
#include "device/LocalShareSheet.h"

#include "engine/io/files/DataFolders.h"
#include "engine/io/files/Directory.h"
#include "engine/io/files/File.h"

#include <filesystem>

namespace engine::device {

LocalShareSheet::LocalShareSheet(Journal& journal, const DataFolders* folders)
    : journal_(journal), folders_(folders) {}

void LocalShareSheet::Share(const ShareRequest& request) {
    journal_.Record(Sink, "Share",
                    {request.text, request.filePath, request.link.value_or("null"), request.subject,
                     request.mimeType, request.useChooser ? "true" : "false", request.chooserTitle});
    CopyToOutbox(request.filePath);
}

void LocalShareSheet::ShareImage(const std::string& filePath, const std::string& title,
                                 const std::string& link) {
    journal_.Record(Sink, "shareImage", {filePath, title, link});
    CopyToOutbox(filePath);
}

std::string LocalShareSheet::OutboxPath() const {
    return folders_ ? folders_->persistentDataPath() + "/" + OutboxFolder : std::string();
}

void LocalShareSheet::CopyToOutbox(const std::string& filePath) {
    if (folders_ == nullptr || filePath.empty()) {
        return;
    }
    // The game names device paths; they live in the sandbox.
    const auto source = folders_->MapDevicePath(filePath);
    // An unmappable path and an absent file end alike, journaled under the path the caller gave.
    if (!source || !File::Exists(*source)) {
        journal_.Record(Sink, "Missing", {filePath});
        return;
    }
    const auto bytes = File::ReadAllBytes(*source);
    const std::string outbox = OutboxPath();
    // Only the file name survives: "shots/day1/a.png" becomes "a.png" in the outbox, so equal
    // names from different folders share one target.
    const std::string target = outbox + "/" + std::filesystem::path(*source).filename().string();
    // The order matters: the folder must exist before the write, and "Outbox" is journaled only
    // once the write has succeeded.
    if (bytes && Directory::CreateDirectory(outbox) && File::WriteAllBytes(target, *bytes)) {
        journal_.Record(Sink, "Outbox", {target});
    }
}

} // namespace engine::device
