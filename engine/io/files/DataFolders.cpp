/*
 * Works out the two root folders, creates them, and translates absolute paths into them.
 * Construction makes both roots canonical, and MapDevicePath relies on that form for its plain
 * text comparisons. A file-level pointer, which does not own its target, names the instance in
 * use.
 */
#include "engine/io/files/DataFolders.h"

#include "engine/core/Debug.h"
#include "engine/io/files/Directory.h"

#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

namespace engine {
namespace {

DataFolders* current = nullptr;

// Tries a non-empty HOME, then the user's passwd entry, then the current folder.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    std::error_code ignored;
    return std::filesystem::current_path(ignored).string();
}

// Absolute, lexically normal, without a trailing "/" (except for "/" itself).
std::string CanonicalFolder(std::string_view folder) {
    std::error_code ignored;
    std::string text =
        std::filesystem::absolute(std::filesystem::path(folder), ignored).lexically_normal().string();
    // Stopping at one character keeps "/" from becoming empty.
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

// Both arguments must already be normalized. The character after the prefix is checked so that
// "/data2" does not count as inside "/data": the prefix matches, but the next character is "2".
// The root needs its own case, since its slash is already part of the prefix.
bool IsInside(std::string_view path, std::string_view folder) {
    if (folder == "/") {
        return true;
    }
    return path.substr(0, folder.size()) == folder &&
           (path.size() == folder.size() || path[folder.size()] == '/');
}

} // namespace

// deviceRoot_ may be built from dataPath_, so dataPath_ has to stay declared first in the class.
DataFolders::DataFolders(std::string_view dataDir, std::string_view deviceRoot, std::string_view productName)
    : dataPath_(CanonicalFolder(dataDir.empty() ? DefaultDataPath(productName) : dataDir)),
      deviceRoot_(deviceRoot.empty() ? dataPath_ + "/device" : CanonicalFolder(deviceRoot)) {
    Directory::CreateDirectory(dataPath_);
    Directory::CreateDirectory(deviceRoot_);
}

DataFolders::~DataFolders() {
    Unbind(*this);
}

std::string DataFolders::DefaultDataPath(std::string_view productName) {
    std::string folder = productName.empty() ? "game" : std::string(productName);
    // Only ASCII letters change; the bytes of other UTF-8 characters pass through.
    for (char& c : folder) {
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::string(xdg) + "/" + folder;
    }
    return HomeFolder() + "/.local/share/" + folder;
}

std::optional<std::string> DataFolders::MapDevicePath(std::string_view path) const {
    if (path.empty() || path.front() != '/') {
        Debug::LogError(fmt::format("DataFolders: '{}' is not an absolute path", path));
        return std::nullopt;
    }
    std::string normal = std::filesystem::path(path).lexically_normal().string();
    if (IsInside(normal, dataPath_) || IsInside(normal, deviceRoot_)) {
        return normal;
    }
    // The normalized path starts with "/", so joining needs no separator: "/pics/a.png" under
    // "/data/device" becomes "/data/device/pics/a.png".
    return deviceRoot_ + normal;
}

DataFolders* DataFolders::Current() {
    return current;
}

void DataFolders::Bind(DataFolders& folders) {
    current = &folders;
}

void DataFolders::Unbind(const DataFolders& folders) {
    if (current == &folders) {
        current = nullptr;
    }
}

} // namespace engine
