#pragma once

#include <filesystem>
#include <string_view>

namespace zereziv::server::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void Write(std::string_view name, std::string_view text) const;

private:
    std::filesystem::path path_;
};

} // namespace zereziv::server::test
