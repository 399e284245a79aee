/*
 * Maps resource paths without extension to files under an ordered list of roots, lists the files
 * below a folder, and keeps the bookkeeping for queued loads and cached resources. Resolve asks
 * the roots in turn through ResolveInRoot, which has ResolveIn find the folder and then picks the
 * file by extension. Both read folders through the index folders_, whose generation decides how
 * long remembered answers stay usable. ListEntries uses ResolveIn only to find its starting folder
 * and then walks the disk itself. Loads queued in pendingLoads_ run when CompletePendingLoads is
 * called.
 */
#include "engine/io/resources/Resources.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    return FolderIndex::Lower(text);
}

bool HasExtension(std::string_view extension, const std::vector<std::string>& extensions) {
    const auto ext = Lower(extension);
    return std::any_of(extensions.begin(), extensions.end(), [&](const std::string& e) { return Lower(e) == ext; });
}

} // namespace

Resources::Resources(std::filesystem::path root) {
    roots_.push_back(std::move(root));
}

Resources::Resources(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

// The reference may point into roots_, so a later AddRoot can invalidate it; the static empty path
// gives the case without roots something to refer to.
const std::filesystem::path& Resources::root() const {
    static const std::filesystem::path none;
    return roots_.empty() ? none : roots_.front();
}

void Resources::AddRoot(std::filesystem::path root) {
    roots_.push_back(std::move(root));
    // A path missing from the roots so far may be in this one.
    resolved_.clear();
}

// Only the folders on the way are checked. The last segment is appended as given, whether or not
// such a file exists, so nullopt means that a folder was missing. A trailing slash leaves no
// remainder: "ui/" ends at the segment "ui".
std::optional<std::filesystem::path> Resources::ResolveIn(const std::filesystem::path& folder,
                                                          std::string_view rest) const {
    // Walk one segment at a time so that each folder and the file may differ in case.
    while (!rest.empty() && rest.front() == '/') {
        rest.remove_prefix(1);
    }
    auto slash = rest.find('/');
    const std::string_view segment = rest.substr(0, slash);
    const std::string_view remainder = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    if (remainder.empty()) {
        return folder / std::string(segment);
    }
    // The folder spelled as asked goes first. When the deeper folders are missing below it, the
    // loop further down tries its siblings that differ in case: for "ui/icons/a", a "ui" without
    // "icons" gives way to a "UI" that has it.
    if (const auto* entry = folders_.Find(folder, segment); entry != nullptr && entry->directory) {
        if (auto found = ResolveIn(folder / entry->name, remainder)) {
            return found;
        }
    }
    const auto wanted = Lower(segment);
    for (const auto& entry : folders_.EntriesOf(folder)) {
        // The exact spelling was tried above, so it is left out here.
        if (entry.directory && entry.lowerName == wanted && entry.name != segment) {
            if (auto found = ResolveIn(folder / entry.name, remainder)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        const std::vector<std::string>& extensions) const {
    // The test is on the raw text, so a name such as "a..b" is refused along with a real parent
    // step.
    if (path.empty() || path.find("..") != std::string_view::npos) {
        return std::nullopt;
    }
    folders_.Refresh();
    if (resolvedGeneration_ != folders_.generation()) {
        resolved_.clear();
        resolvedGeneration_ = folders_.generation();
    }
    // The extensions and their order belong to the key, since they decide which file wins. The NUL
    // keeps the parts apart: path "a" with ".txt" differs from path "a.txt" with no extensions.
    std::string key(path);
    for (const auto& extension : extensions) {
        key += '\0';
        key += extension;
    }
    if (const auto known = resolved_.find(key); known != resolved_.end()) {
        return known->second;
    }
    std::optional<std::filesystem::path> file;
    // Root order comes before case: a case-insensitive match in an earlier root wins.
    for (const auto& root : roots_) {
        if ((file = ResolveInRoot(root, path, extensions))) {
            break;
        }
    }
    // A miss is remembered too, as an empty optional. Without a watch on every folder read, a
    // change could pass without a new generation and leave a stale answer, so nothing is stored
    // then.
    if (folders_.onlyWatched()) {
        resolved_.emplace(std::move(key), file);
    }
    return file;
}

std::optional<std::filesystem::path> Resources::ResolveInRoot(const std::filesystem::path& root, std::string_view path,
                                                              const std::vector<std::string>& extensions) const {
    auto base = ResolveIn(root, path);
    if (!base) {
        return std::nullopt;
    }
    // From here on the folder is settled: the exact and the case-insensitive search both stay in
    // it.
    const auto folder = base->parent_path();
    const auto stem = base->filename().string();
    for (const auto& ext : extensions) {
        if (const auto* entry = folders_.Find(folder, stem + ext); entry != nullptr && entry->regularFile) {
            return folder / entry->name;
        }
    }
    // No exact-case file: look for one that differs only in case.
    const auto wanted = Lower(stem);
    std::vector<std::filesystem::path> candidates;
    for (const auto& entry : folders_.EntriesOf(folder)) {
        if (entry.regularFile && entry.lowerStem == wanted && HasExtension(entry.extension, extensions)) {
            candidates.push_back(folder / entry.name);
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    // Folder order is arbitrary, so sorting makes the choice repeatable: of "Foo.txt" and
    // "FOO.txt" the latter wins. The extension order still counts first, so "FOO.json" loses to
    // "Foo.txt" when ".txt" is listed before ".json".
    std::sort(candidates.begin(), candidates.end());
    for (const auto& ext : extensions) {
        for (const auto& candidate : candidates) {
            if (Lower(candidate.extension().string()) == Lower(ext)) {
                return candidate;
            }
        }
    }
    return candidates.front();
}

std::vector<std::filesystem::path> Resources::ListFolder(std::string_view folder,
                                                         const std::vector<std::string>& extensions) const {
    std::vector<std::filesystem::path> files;
    for (auto& entry : ListEntries(folder, extensions)) {
        files.push_back(std::move(entry.file));
    }
    return files;
}

std::vector<Resources::FolderEntry> Resources::ListEntries(std::string_view folder,
                                                           const std::vector<std::string>& extensions) const {
    std::string trimmed(folder);
    while (!trimmed.empty() && trimmed.back() == '/') {
        trimmed.pop_back();
    }
    folders_.Refresh();
    std::vector<FolderEntry> entries;
    // Resource paths (lower case) that an earlier root already gave.
    std::set<std::string> hidden;
    for (const auto& root : roots_) {
        std::filesystem::path dir = root;
        if (!trimmed.empty()) {
            // ResolveIn checks each segment but the last, so the made-up "x" gets the whole folder
            // path matched; its parent is the folder as spelled on disk.
            auto probe = ResolveIn(root, trimmed + "/x");
            if (!probe) {
                continue;
            }
            dir = probe->parent_path();
        }
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec)) {
            continue;
        }
        // Keys of this root are kept apart until it is done, so "a.txt" and "a.json" in one root
        // are both listed, while either hides an "A.txt" in a later root.
        std::set<std::string> found;
        for (const auto& item : std::filesystem::recursive_directory_iterator(dir, ec)) {
            if (!item.is_regular_file(ec) || !HasExtension(item.path().extension().string(), extensions)) {
                continue;
            }
            // For the folder "ui" and the file "sub/a.txt" below it, stem is "sub/a", the resource
            // path "ui/sub/a" and relative "sub/a.txt".
            const auto relative = item.path().lexically_relative(dir);
            const auto stem = (relative.parent_path() / relative.stem()).generic_string();
            auto key = Lower(stem);
            if (hidden.count(key) != 0) {
                continue;
            }
            found.insert(std::move(key));
            entries.push_back({item.path(), trimmed.empty() ? stem : trimmed + "/" + stem, relative.generic_string()});
        }
        hidden.merge(found);
    }
    // Ordinal order of the path relative to the folder.
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.relative < b.relative; });
    return entries;
}

void Resources::CompletePendingLoads() {
    // The queue is emptied before any load runs, so a load that requests another one neither
    // disturbs this loop nor runs in it; the new one waits for the next call.
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (auto& load : loads) {
        load();
    }
}

// The pointer stays valid until UnloadUnusedAssets drops the resource, but a later Load under
// another spelling changes the text it points to.
const std::string* Resources::PathOf(const void* resource) const {
    auto it = paths_.find(resource);
    return it == paths_.end() ? nullptr : &it->second;
}

void Resources::UnloadUnusedAssets() {
    std::erase_if(cache_, [this](const auto& entry) {
        // A count of one means that only cache_ holds the resource. One held by another cached
        // resource may need a further call, if it is visited before its holder is dropped.
        if (entry.second.use_count() != 1) {
            return false;
        }
        // The path goes along with the resource, because a later resource could be created at the
        // same address and would inherit it.
        paths_.erase(entry.second.get());
        return true;
    });
}

const std::vector<std::string>& TextAsset::Extensions() {
    static const std::vector<std::string> extensions{".txt", ".json", ".bytes", ".csv"};
    return extensions;
}

std::shared_ptr<TextAsset> TextAsset::LoadFromFile(const std::filesystem::path& file, const std::string& name) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError("cannot read resource " + file.string());
        return nullptr;
    }
    // An empty file gives an asset with no bytes, not a failure.
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::make_shared<TextAsset>(name, bytes.str());
}

} // namespace engine
