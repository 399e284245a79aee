/*
 * Declares what a share carries and the abstract call that takes it; a request starts as a PNG
 * image with no link and no chooser.
 */
#pragma once

#include <optional>
#include <string>

namespace engine::device {

struct ShareRequest {
    std::string text;
    std::string filePath;
    // No link: nullopt.
    std::optional<std::string> link;
    std::string subject;
    std::string mimeType = "image/png";
    bool useChooser = false;
    std::string chooserTitle;
};

// The system share sheet.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Share(const ShareRequest& request) = 0;
};

} // namespace engine::device
