/*
 * Walks the object trees of a world depth first and answers searches by path or tag. The searches
 * pass a visitor to VisitObjects, and a true result from it unwinds the whole walk. A path is
 * compared from the candidate object upward, which lets an unanchored path begin at any depth.
 */
#include "engine/scene/Find.h"

namespace engine {
namespace {

bool VisitTree(GameObject& obj, bool activeOnly, const std::function<bool(GameObject&)>& visit) {
    if (activeOnly && !obj.activeInHierarchy()) {
        return false;
    }
    if (visit(obj)) {
        return true;
    }
    auto& t = obj.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        if (VisitTree(t.GetChild(i).gameObject(), activeOnly, visit)) {
            return true;
        }
    }
    return false;
}

bool MatchesUpward(const GameObject& obj, const std::vector<std::string_view>& segments, bool anchored) {
    const Transform* t = &obj.transform();
    // For "a/b/c" this compares "c" with the object, "b" with its parent and "a" with its
    // grandparent. t does not move after segment 0, so the anchor test below looks at the parent
    // of the object that matched "a".
    for (std::size_t i = segments.size(); i-- > 0;) {
        if (t == nullptr || t->gameObject().name() != segments[i]) {
            return false;
        }
        if (i > 0) {
            t = t->parent();
        }
    }
    return !anchored || t->parent() == nullptr;
}

} // namespace

std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> segments;
    while (!path.empty()) {
        auto slash = path.find('/');
        // Segments are views into the caller's text, which must outlive them. Without a further
        // slash, substr takes the rest.
        auto segment = path.substr(0, slash);
        if (!segment.empty()) {
            segments.push_back(segment);
        }
        if (slash == std::string_view::npos) {
            break;
        }
        path.remove_prefix(slash + 1);
    }
    return segments;
}

void VisitObjects(World& world, bool activeOnly, const std::function<bool(GameObject&)>& visit) {
    for (Scene* scene : world.scenesInFindOrder()) {
        auto roots = scene->roots();
        for (GameObject* root : roots) {
            if (VisitTree(*root, activeOnly, visit)) {
                return;
            }
        }
    }
}

GameObject* FindGlobal(World& world, std::string_view path) {
    const bool anchored = !path.empty() && path.front() == '/';
    const auto segments = SplitPath(path);
    // Paths such as "" and "/" end here; with no segments MatchesUpward would compare no names and
    // accept the first root.
    if (segments.empty()) {
        return nullptr;
    }
    GameObject* found = nullptr;
    VisitObjects(world, true, [&](GameObject& obj) {
        if (MatchesUpward(obj, segments, anchored)) {
            found = &obj;
            return true;
        }
        return false;
    });
    return found;
}

std::vector<GameObject*> FindAllWithTag(World& world, std::string_view tag, bool firstOnly) {
    std::vector<GameObject*> found;
    VisitObjects(world, true, [&](GameObject& obj) {
        if (obj.CompareTag(tag)) {
            found.push_back(&obj);
            return firstOnly;
        }
        return false;
    });
    return found;
}

} // namespace engine
