#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name, a build index and its root objects in order.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<GameObject*>& roots() const { return roots_; }
    std::size_t rootCount() const { return roots_.size(); }

private:
    friend class World;
    friend class Transform;
    friend class Lifecycle;
    std::string name_;
    int buildIndex_;
    std::vector<GameObject*> roots_;
};

} // namespace engine
