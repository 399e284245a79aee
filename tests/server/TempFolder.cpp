/*
 * Gives a test its own folder on disk, named with twelve characters of a random token so that
 * folders do not collide.
 */
#include "TempFolder.h"

#include "server/SecureRandom.h"

#include <fstream>
#include <sstream>
#include <string>

namespace zereziv::server::test {

TempFolder::TempFolder()
    : path_(std::filesystem::temp_directory_path() /
            ("zereziv-server-test-" + SecureRandom::Token().substr(0, 12))) {
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure instead of throwing, which would end the
    // program in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(std::string_view name, std::string_view text) const {
    auto file = path_ / std::string(name);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string TempFolder::Read(std::string_view name) const {
    // A file that cannot be opened reads as empty text.
    std::ifstream in(path_ / std::string(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void TempFolder::CopyFrom(const std::filesystem::path& folder) const {
    // Throws if a file of that name is already there.
    std::filesystem::copy(folder, path_, std::filesystem::copy_options::recursive);
}

} // namespace zereziv::server::test
