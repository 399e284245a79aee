#pragma once

#include <filesystem>
#include <string_view>
#include <sys/types.h>

namespace zereziv::server {

// Whole-file writes for files that launchers and tests wait for (the port file, the test key):
// written to a temporary file with the given mode, synced, then renamed into place, so a reader
// never sees half a file. Throws StartupError.
class PrivateFile {
public:
    static void Write(const std::filesystem::path& file, std::string_view text, mode_t mode);
};

} // namespace zereziv::server
