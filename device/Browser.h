#pragma once

#include <string>

namespace engine::device {

// The system browser. Opening returns at once.
class Browser {
public:
    virtual ~Browser() = default;
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace engine::device
