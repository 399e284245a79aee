#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The folders the game may write to: the persistent data folder and the device root, a sandbox
// standing in for the device's own storage (the camera folder). The engine owns one instance and
// binds it as the current one; tests bind their own temporary folders.
class DataFolders {
public:
    // dataDir is the --data-dir value; empty means DefaultDataPath(productName). deviceRoot empty means
    // <data>/device. Both are made absolute and created when missing.
    explicit DataFolders(std::string_view dataDir = {}, std::string_view deviceRoot = {},
                         std::string_view productName = {});
    ~DataFolders();
    DataFolders(const DataFolders&) = delete;
    DataFolders& operator=(const DataFolders&) = delete;

    // $XDG_DATA_HOME/<name> when that is absolute, else ~/.local/share/<name>, the name being the product's
    // name in lower case ("game" without one).
    static std::string DefaultDataPath(std::string_view productName);

    // Absolute and without a trailing "/": callers append "/name".
    const std::string& persistentDataPath() const { return dataPath_; }
    const std::string& deviceRoot() const { return deviceRoot_; }

    // Where an absolute path named by the game really is. A path inside the data folder or the
    // device root stays as it is; any other absolute path is placed under the device root.
    // ".." is resolved first and never climbs above "/", so the result stays in the sandbox.
    // A trailing "/" is kept. A relative or empty path is refused with one error line.
    std::optional<std::string> MapDevicePath(std::string_view path) const;

    // The instance game-facing calls use; nullptr when none is bound. Unbind clears the binding
    // only when it is that instance; a destroyed instance unbinds itself.
    static DataFolders* Current();
    static void Bind(DataFolders& folders);
    static void Unbind(const DataFolders& folders);

private:
    std::string dataPath_;
    std::string deviceRoot_;
};

} // namespace engine
