#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/Canvas.h"

#include "engine/scene/Find.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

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

} // namespace

void LayoutRebuilder::Rebuild(World& world) {
    // Layouts live under canvases: walk the trees of the active root canvases only.
    Controllers controllers;
    for (Canvas* canvas : Canvas::Live()) {
        if (&canvas->world() == &world && canvas->gameObject().activeInHierarchy() && canvas->isRootCanvas()) {
            CollectBelow(canvas->transform(), controllers);
        }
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
