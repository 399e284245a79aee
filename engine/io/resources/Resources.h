#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/io/resources/FolderIndex.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// An asynchronous resource load; asset() is nullptr when the resource is missing.
template <class T> class ResourceRequest final : public AsyncOperation {
public:
    const std::shared_ptr<T>& asset() const { return asset_; }
    void Finish(std::shared_ptr<T> asset) {
        asset_ = std::move(asset);
        Complete();
    }

private:
    std::shared_ptr<T> asset_;
};

// Resources are addressed by a path relative to the resource root, without extension, with "/"
// separators; case is ignored, an exact-case match preferred. There may be several roots, searched in
// order: a path found in one root hides the same path (ignoring case) in the roots after it, so
// generated stand-ins in a later root fill in only what the first one lacks. A resource kind T provides:
//   static const std::vector<std::string>& Extensions();          // tried in order, e.g. {".txt", ".json"}
//   static std::shared_ptr<T> LoadFromFile(const std::filesystem::path& file, const std::string& name);
// where name is the file's base name. LoadFromFile returns nullptr (after one error line) for a bad file.
class Resources {
public:
    explicit Resources(std::filesystem::path root);
    // An empty list resolves nothing.
    explicit Resources(std::vector<std::filesystem::path> roots);

    // The first root (empty when there is none).
    const std::filesystem::path& root() const;
    const std::vector<std::filesystem::path>& roots() const { return roots_; }
    // Searched after every root already there.
    void AddRoot(std::filesystem::path root);

    // The resource, or nullptr when it is missing or of another kind (no error line for a missing one).
    template <class T> std::shared_ptr<T> Load(std::string_view path) {
        auto file = Resolve(path, T::Extensions());
        if (!file) {
            return nullptr;
        }
        auto resource = Cached<T>(*file);
        if (resource) {
            paths_[resource.get()] = std::string(path);
        }
        return resource;
    }

    // Every resource of that kind in the folder and its subfolders, ordered by relative path.
    template <class T> std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& entry : ListEntries(folder, T::Extensions())) {
            if (auto resource = Cached<T>(entry.file)) {
                paths_.try_emplace(resource.get(), entry.path);
                out.push_back(std::move(resource));
            }
        }
        return out;
    }

    // Completes in the next frame; the result may be empty.
    template <class T> std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path) {
        auto request = std::make_shared<ResourceRequest<T>>();
        pendingLoads_.push_back([this, request, p = std::string(path)] { request->Finish(Load<T>(p)); });
        return request;
    }
    // Completes the asynchronous loads requested before this frame.
    void CompletePendingLoads();

    // The path a cached resource was loaded by; nullptr for one this loader did not make.
    const std::string* PathOf(const void* resource) const;

    // Drops cached resources that nothing else holds.
    void UnloadUnusedAssets();

    // The file for a resource path, trying each extension; case-insensitive, exact case preferred.
    std::optional<std::filesystem::path> Resolve(std::string_view path, const std::vector<std::string>& extensions) const;
    // The files of the folder and its subfolders across the roots, ordered by relative path.
    std::vector<std::filesystem::path> ListFolder(std::string_view folder, const std::vector<std::string>& extensions) const;

private:
    struct FolderEntry {
        std::filesystem::path file;
        // The resource path: the folder, "/", the relative path without extension.
        std::string path;
        std::string relative;
    };
    std::vector<FolderEntry> ListEntries(std::string_view folder, const std::vector<std::string>& extensions) const;
    std::optional<std::filesystem::path> ResolveInRoot(const std::filesystem::path& root, std::string_view path,
                                                       const std::vector<std::string>& extensions) const;

    template <class T> std::shared_ptr<T> Cached(const std::filesystem::path& file) {
        auto key = std::make_pair(std::type_index(typeid(T)), file.string());
        if (auto it = cache_.find(key); it != cache_.end()) {
            return std::static_pointer_cast<T>(it->second);
        }
        auto resource = T::LoadFromFile(file, file.stem().string());
        if (resource) {
            cache_[key] = resource;
        }
        return resource;
    }

    std::optional<std::filesystem::path> ResolveIn(const std::filesystem::path& folder,
                                                   std::string_view rest) const;

    std::vector<std::filesystem::path> roots_;
    // Lookups read folders through it; it is a cache, so const lookups fill it.
    mutable FolderIndex folders_;
    // Answers of Resolve by path and extensions, made at folders_'s generation resolvedGeneration_.
    mutable std::map<std::string, std::optional<std::filesystem::path>> resolved_;
    mutable std::uint64_t resolvedGeneration_ = 0;
    std::vector<std::function<void()>> pendingLoads_;
    std::map<const void*, std::string> paths_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
};

// A text or binary file among the resources.
class TextAsset {
public:
    TextAsset(std::string name, std::string bytes) : name_(std::move(name)), bytes_(std::move(bytes)) {}
    const std::string& name() const { return name_; }
    const std::string& text() const { return bytes_; }
    const std::string& bytes() const { return bytes_; }

    static const std::vector<std::string>& Extensions();
    static std::shared_ptr<TextAsset> LoadFromFile(const std::filesystem::path& file, const std::string& name);

private:
    std::string name_;
    std::string bytes_;
};

} // namespace engine
