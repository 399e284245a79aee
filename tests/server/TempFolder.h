#pragma once

#include <filesystem>
#include <string>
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
    // Writes a file, making its folders.
    void Write(std::string_view name, std::string_view text) const;
    std::string Read(std::string_view name) const;
    // Copies every file of a folder into this one.
    void CopyFrom(const std::filesystem::path& folder) const;

private:
    std::filesystem::path path_;
};

} // namespace zereziv::server::test
