/*
 * Checks, creates and lists folders through std::filesystem, using its error-code overloads so
 * that file system failures come back as values. Listing filters the entry names with a small
 * wildcard matcher that steps over whole UTF-8 characters.
 */
#include "engine/io/files/Directory.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>

namespace engine {
namespace {

// Length of the UTF-8 sequence that starts with this byte; a stray byte counts as one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) {
        return 4;
    }
    if (lead >= 0xE0) {
        return lead < 0xF0 ? 3 : 1;
    }
    return lead >= 0xC0 ? 2 : 1;
}

// On a mismatch the last "*" takes in one more character and matching resumes behind it. With
// "*ab" and "aab", the star first takes nothing, "b" fails against the second "a", the star then
// takes one "a", and "ab" matches the rest.
bool Matches(std::string_view pattern, std::string_view name) {
    // Backtracking over the last "*" is enough for patterns made only of "*" and "?".
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starP = std::string_view::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            // The clamp keeps a sequence cut off at the end of the name from pushing n past it.
            n = std::min(name.size(), n + SequenceLength(static_cast<unsigned char>(name[n])));
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            starN += SequenceLength(static_cast<unsigned char>(name[starN]));
            n = std::min(name.size(), starN);
        } else {
            return false;
        }
    }
    // The name is used up, so what remains of the pattern may only be stars, which match nothing.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

} // namespace

bool Directory::Exists(std::string_view path) {
    std::error_code ignored;
    return std::filesystem::is_directory(std::filesystem::path(path), ignored);
}

bool Directory::CreateDirectory(std::string_view path) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path), error);
    // The folder's presence decides the result, not the error code, so one that already existed
    // counts as success.
    if (Exists(path)) {
        return true;
    }
    Debug::LogError(fmt::format("Directory.CreateDirectory: '{}': {}", path,
                                error ? error.message() : std::string("a file is in the way")));
    return false;
}

std::optional<std::vector<std::string>> Directory::GetFiles(std::string_view folder,
                                                            std::string_view pattern) {
    std::error_code error;
    std::filesystem::directory_iterator it(std::filesystem::path(folder), error);
    std::vector<std::string> files;
    const std::string prefix = folder.ends_with('/') ? std::string(folder) : std::string(folder) + "/";
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        // A separate code keeps a failed type check on one entry from ending the loop; that entry
        // is just left out.
        std::error_code ignored;
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(ignored) && Matches(pattern, name)) {
            files.push_back(prefix + name);
        }
    }
    // Catches both a folder that could not be opened and a failure midway, so a partial list is
    // not returned.
    if (error) {
        Debug::LogError(fmt::format("Directory.GetFiles: '{}': {}", folder, error.message()));
        return std::nullopt;
    }
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace engine
