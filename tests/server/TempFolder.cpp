#include "TempFolder.h"

#include "server/SecureRandom.h"

#include <fstream>
#include <string>

namespace zereziv::server::test {

TempFolder::TempFolder()
    : path_(std::filesystem::temp_directory_path() /
            ("zereziv-server-test-" + SecureRandom::Token().substr(0, 12))) {
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(std::string_view name, std::string_view text) const {
    std::ofstream out(path_ / std::string(name), std::ios::binary | std::ios::trunc);
    out << text;
}

} // namespace zereziv::server::test
