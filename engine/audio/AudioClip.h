#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound among the resources: its name (the file's base name) and length in seconds. The samples are
// decoded only when the sound is played.
class AudioClip {
public:
    AudioClip(std::string name, float length, std::filesystem::path file)
        : name_(std::move(name)), length_(length), file_(std::move(file)) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    const std::filesystem::path& file() const { return file_; }

    static const std::vector<std::string>& Extensions();
    static std::shared_ptr<AudioClip> LoadFromFile(const std::filesystem::path& file,
                                                   const std::string& name);

private:
    std::string name_;
    float length_;
    std::filesystem::path file_;
};

} // namespace engine
