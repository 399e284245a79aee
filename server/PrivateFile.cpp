/*
 * Prepares the content under a random name beside the target, so the final rename stays in one
 * directory and replaces an earlier file in one step.
 */
#include "server/PrivateFile.h"

#include "server/SecureRandom.h"
#include "server/StartupError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace zereziv::server {

void PrivateFile::Write(const std::filesystem::path& file, std::string_view text, mode_t mode) {
    auto temporary = file;
    temporary += "." + SecureRandom::Token().substr(0, 8) + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        throw StartupError(fmt::format("cannot write {}: {}", file.string(), std::strerror(errno)));
    }
    // The umask can strip bits from the mode given to open, so it is set again before any text is
    // written.
    bool written = ::fchmod(fd, mode) == 0;
    std::size_t done = 0;
    while (written && done < text.size()) {
        ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        written = count > 0;
        done += written ? static_cast<std::size_t>(count) : 0;
    }
    written = written && ::fsync(fd) == 0;
    // The close comes first in the expression so that the descriptor is released even after a
    // failed write.
    written = ::close(fd) == 0 && written;
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        // Saved because unlink may overwrite errno.
        int error = errno;
        ::unlink(temporary.c_str());
        throw StartupError(fmt::format("cannot write {}: {}", file.string(), std::strerror(error)));
    }
}

} // namespace zereziv::server
