#pragma once

#include "device/Journal.h"
#include "device/ShareSheet.h"

#include <string>

namespace engine {
class DataFolders;
}

namespace engine::device {

// The desktop's share sheet: a shared picture is copied into the "outbox" folder of the data
// folder. A file that does not exist (yet) is only journaled: callers wait for it first.
class LocalShareSheet final : public ShareSheet {
public:
    static constexpr const char* Sink = "share";
    static constexpr const char* OutboxFolder = "outbox";

    // folders may be null: shares are then only journaled.
    LocalShareSheet(Journal& journal, const DataFolders* folders);

    void Share(const ShareRequest& request) override;
    // The maker's tool class's share: "shareImage"(file path, title, link).
    void ShareImage(const std::string& filePath, const std::string& title, const std::string& link);

    // Empty without a data folder.
    std::string OutboxPath() const;

private:
    void CopyToOutbox(const std::string& filePath);

    Journal& journal_;
    const DataFolders* folders_;
};

} // namespace engine::device
