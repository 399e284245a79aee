#pragma once

#include "device/Browser.h"
#include "device/Journal.h"

#include <string>
#include <sys/types.h>
#include <vector>

namespace engine::device {

// The desktop's browser: journals every address. When asked to, it also hands http and https
// addresses to the desktop's opener, started directly (no shell) with the address as its one
// argument, and does not wait for it.
class LocalBrowser final : public Browser {
public:
    static constexpr const char* Sink = "browser";
    static constexpr const char* DefaultOpener = "xdg-open";

    explicit LocalBrowser(Journal& journal, bool useOpener = false, std::string opener = DefaultOpener);
    ~LocalBrowser() override;
    LocalBrowser(const LocalBrowser&) = delete;
    LocalBrowser& operator=(const LocalBrowser&) = delete;

    void OpenUrl(const std::string& url) override;

private:
    void Launch(const std::string& url);
    // Collects openers that have ended, without waiting for the others.
    void Reap();

    Journal& journal_;
    bool useOpener_;
    std::string opener_;
    std::vector<pid_t> children_;
};

} // namespace engine::device
