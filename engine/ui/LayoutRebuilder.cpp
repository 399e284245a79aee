#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TreePlace.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

struct Controllers {
    std::vector<ContentSizeFitter*> fitters;
    std::vector<LayoutGroup*> groups;

    void Add(GameObject& obj) {
        for (ContentSizeFitter* fitter : obj.GetComponents<ContentSizeFitter>()) {
            if (fitter->enabled()) {
                fitters.push_back(fitter);
            }
        }
        for (LayoutGroup* group : obj.GetComponents<LayoutGroup>()) {
            if (group->enabled()) {
                groups.push_back(group);
            }
        }
    }
    void FitDeepestFirst() {
        for (auto it = fitters.rbegin(); it != fitters.rend(); ++it) {
            (*it)->Fit();
        }
    }
};

void CollectBelow(Transform& at, Controllers& out) {
    if (!at.gameObject().activeInHierarchy()) {
        return;
    }
    out.Add(at.gameObject());
    for (Transform* child : at.children()) {
        CollectBelow(*child, out);
    }
}

// An object with layout controllers as a walk of the active root canvases' trees meets it: the canvas's
// place among the live canvases, then the object's place in the world.
struct LayoutPlace {
    std::size_t canvas;
    TreePlace place;
    GameObject* object;
};

template <class T> void AddHolders(World& world, std::vector<GameObject*>& holders) {
    for (T* live : T::Live()) {
        GameObject& object = live->gameObject();
        if (&object.world() == &world && object.activeInHierarchy() &&
            std::find(holders.begin(), holders.end(), &object) == holders.end()) {
            holders.push_back(&object);
        }
    }
}

// The root canvases on each object, by their places among the live canvases: looked up once for each object
// however many holders lie below it.
class RootCanvasesOn {
public:
    const std::vector<std::size_t>& operator()(const GameObject& object) {
        auto [found, added] = byObject_.try_emplace(&object);
        if (added) {
            for (Canvas* canvas : object.GetComponents<Canvas>()) {
                if (canvas->isRootCanvas()) {
                    found->second.push_back(static_cast<std::size_t>(
                        std::find(canvases_.begin(), canvases_.end(), canvas) - canvases_.begin()));
                }
            }
        }
        return found->second;
    }

private:
    const std::vector<Canvas*> canvases_ = Canvas::Live();
    std::unordered_map<const GameObject*, std::vector<std::size_t>> byObject_;
};

// Every meeting of an active object holding a fitter or a group in the trees of the active root canvases
// (once for each such canvas above it or on it), in the order walking those trees one by one would meet them.
std::vector<LayoutPlace> LayoutPlaces(World& world) {
    std::vector<GameObject*> holders;
    AddHolders<ContentSizeFitter>(world, holders);
    AddHolders<LayoutGroup>(world, holders);
    std::vector<LayoutPlace> places;
    if (holders.empty()) {
        return places;
    }
    RootCanvasesOn rootCanvasesOn;
    for (GameObject* holder : holders) {
        const std::optional<TreePlace> place = TreePlace::Of(*holder);
        if (!place) {
            continue;
        }
        for (const Transform* t = &holder->transform(); t != nullptr; t = t->parent()) {
            for (const std::size_t canvas : rootCanvasesOn(t->gameObject())) {
                places.push_back({canvas, *place, holder});
            }
        }
    }
    std::sort(places.begin(), places.end(), [](const LayoutPlace& a, const LayoutPlace& b) {
        return a.canvas != b.canvas ? a.canvas < b.canvas : a.place < b.place;
    });
    return places;
}

} // namespace

void LayoutRebuilder::Rebuild(World& world) {
    // Layouts live under canvases: only objects holding layout controllers in the active root canvases'
    // trees.
    Controllers controllers;
    for (const LayoutPlace& place : LayoutPlaces(world)) {
        controllers.Add(*place.object);
    }
    controllers.FitDeepestFirst();
    std::unordered_map<std::uint64_t, std::vector<float>> arranged;
    for (LayoutGroup* group : controllers.groups) {
        const auto id = group->GetInstanceID();
        auto inputs = group->Inputs();
        auto last = arranged_.find(id);
        if (last == arranged_.end() || last->second != inputs) {
            group->Arrange();
            inputs = group->Inputs();
        }
        arranged.emplace(id, std::move(inputs));
    }
    arranged_ = std::move(arranged);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Controllers controllers;
    CollectBelow(root, controllers);
    controllers.FitDeepestFirst();
    for (LayoutGroup* group : controllers.groups) {
        group->Arrange();
    }
}

} // namespace engine
