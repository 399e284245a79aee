#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Folder operations on UTF-8 paths, used as given. A failure is one error line naming the path
// and a false or empty result; nothing is thrown.
class Directory {
public:
    static bool Exists(std::string_view path);

    // Creates the folder and any missing parents; true when the folder exists afterwards.
    static bool CreateDirectory(std::string_view path);

    // The regular files directly in the folder (not in its subfolders) whose names match the
    // pattern, as folder + "/" + name, in ordinal order. In the pattern "*" stands for any run
    // of characters and "?" for one character; case counts, as on the device.
    static std::optional<std::vector<std::string>> GetFiles(std::string_view folder,
                                                            std::string_view pattern);
};

} // namespace engine
