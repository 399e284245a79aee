#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// Keeps every live instance of T in creation order, so that systems that need all cameras or all canvases
// each frame do not walk every object of the world. T derives from InstanceList<T>.
template <class T> class InstanceList {
public:
    // A copy, so callers may create or destroy instances while they walk it.
    static std::vector<T*> Live() {
        std::vector<T*> live;
        live.reserve(Instances().size());
        for (InstanceList* entry : Instances()) {
            live.push_back(static_cast<T*>(entry));
        }
        return live;
    }

protected:
    // The entry is the base part: the derived object is not built yet while this runs.
    InstanceList() { Instances().push_back(this); }
    ~InstanceList() {
        auto& all = Instances();
        all.erase(std::find(all.begin(), all.end(), this));
    }
    InstanceList(const InstanceList&) = delete;
    InstanceList& operator=(const InstanceList&) = delete;

private:
    static std::vector<InstanceList*>& Instances() {
        static std::vector<InstanceList*> instances;
        return instances;
    }
};

} // namespace engine
