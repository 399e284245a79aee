/*
 * Reads and writes whole files with POSIX calls. Both read methods share ReadWhole and both write
 * methods share WriteWhole, passing their own name along for the error line. Writing goes through
 * a temporary file in a fixed order: write, sync, close, rename, then sync the folder. Since later
 * calls can overwrite errno, it is saved before any cleanup.
 */
#include "engine/io/files/File.h"

#include "engine/core/Debug.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

void LogFailure(std::string_view operation, std::string_view path, int error) {
    Debug::LogError(fmt::format("File.{}: '{}': {}", operation, path, std::strerror(error)));
}

// Retries a call interrupted by a signal.
template <class F> auto Retrying(F&& call) {
    // The call has to report failure as -1 with errno set, as the POSIX calls used here do.
    auto result = call();
    while (result == -1 && errno == EINTR) {
        result = call();
    }
    return result;
}

std::optional<std::string> ReadWhole(std::string_view operation, std::string_view path) {
    const std::string name(path);
    int fd = Retrying([&] { return open(name.c_str(), O_RDONLY | O_CLOEXEC); });
    if (fd == -1) {
        LogFailure(operation, path, errno);
        return std::nullopt;
    }
    std::string content;
    struct stat info {};
    // The size is only a hint for reserving memory. The loop below reads until read returns 0, so
    // a file that reports size 0 or grows meanwhile is still read to its end.
    if (fstat(fd, &info) == 0 && info.st_size > 0) {
        content.reserve(static_cast<std::size_t>(info.st_size));
    }
    char buffer[65536];
    for (;;) {
        ssize_t n = Retrying([&] { return read(fd, buffer, sizeof buffer); });
        if (n == 0) {
            break;
        }
        if (n < 0) {
            int error = errno;
            close(fd);
            LogFailure(operation, path, error);
            return std::nullopt;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return content;
}

// write may accept fewer bytes than asked: if 60 of 100 go out, the next round sends 40 from data
// + 60. With size 0 nothing is written and the result is true.
bool WriteFully(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = Retrying([&] { return write(fd, data, size); });
        if (n < 0) {
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself survive a power loss; a file system that cannot sync folders still
// has the new file in place, so a failure here is not reported.
void SyncFolder(const std::string& folder) {
    int fd = Retrying([&] { return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd != -1) {
        fsync(fd);
        close(fd);
    }
}

bool WriteWhole(std::string_view operation, std::string_view path, const char* data, std::size_t size) {
    static unsigned serial = 0;
    const std::filesystem::path target{std::string(path)};
    const std::string name = target.filename().string();
    // An empty path or one ending in "/" has no file name to write to.
    if (name.empty()) {
        LogFailure(operation, path, EISDIR);
        return false;
    }
    // A bare "save.dat" has no parent, so its temporary file goes to "./.save.dat.tmp-" plus
    // process id and serial. Staying in the target's folder keeps the rename within one file
    // system.
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    std::string temporary;
    int fd = -1;
    do {
        temporary = fmt::format("{}/.{}.tmp-{}-{}", folder, name, getpid(), ++serial);
        // O_EXCL makes open fail on an existing name instead of reusing that file; the loop then
        // tries the next serial.
        fd = Retrying([&] { return open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); });
    } while (fd == -1 && errno == EEXIST);
    if (fd == -1) {
        LogFailure(operation, path, errno);
        return false;
    }
    // The data must reach the disk before the rename, or a power loss could leave the new name on
    // incomplete content.
    bool written = WriteFully(fd, data, size) && fsync(fd) == 0;
    int error = errno;
    // close can still report a write error. Its errno is kept only if nothing failed earlier, so
    // the first cause is the one logged.
    if (close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && std::rename(temporary.c_str(), target.c_str()) == 0) {
        SyncFolder(folder);
        return true;
    }
    // If written is still true here, the rename was what failed.
    if (written) {
        error = errno;
    }
    // The target has not been touched at this point; only the temporary file has to go.
    unlink(temporary.c_str());
    LogFailure(operation, path, error);
    return false;
}

} // namespace

bool File::Exists(std::string_view path) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts as one.
    return stat(std::string(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::vector<std::uint8_t>> File::ReadAllBytes(std::string_view path) {
    auto content = ReadWhole("ReadAllBytes", path);
    if (!content) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(content->begin(), content->end());
}

std::optional<std::string> File::ReadAllText(std::string_view path) {
    auto content = ReadWhole("ReadAllText", path);
    if (content && content->starts_with(ByteOrderMark)) {
        content->erase(0, ByteOrderMark.size());
    }
    return content;
}

bool File::WriteAllBytes(std::string_view path, std::span<const std::uint8_t> bytes) {
    return WriteWhole("WriteAllBytes", path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

bool File::WriteAllText(std::string_view path, std::string_view text) {
    return WriteWhole("WriteAllText", path, text.data(), text.size());
}

bool File::Delete(std::string_view path) {
    // ENOENT means the file is already gone, which is the state asked for.
    if (unlink(std::string(path).c_str()) == 0 || errno == ENOENT) {
        return true;
    }
    LogFailure("Delete", path, errno);
    return false;
}

} // namespace engine
