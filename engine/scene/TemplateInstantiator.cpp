/*
 * Turns JSON descriptions into live game objects in separate steps. Build walks one description
 * depth first, makes each object with its transform and components, and queues their field values
 * in pending_. ApplyFields then reads the queued values, when the objects that a path can name
 * already exist, and Activate refreshes the hierarchy below each root. The calls need that order:
 * Build for each top-level description, then ApplyFields, then Activate. places_ and pending_
 * point into the JSON, so the descriptions must stay alive and unchanged until the fields are
 * applied. Bad input is logged with its place, and the rest is still built.
 */
#include "engine/scene/TemplateInstantiator.h"

#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <string_view>

namespace engine {
namespace {

// The values of several keys of a JSON object (nullptr where absent), found in one pass over it: each find on
// its map compares key strings on the way down, and a template asks each object for up to seven keys.
template <std::size_t N>
std::array<const nlohmann::json*, N> ValuesOf(const nlohmann::json& object,
                                              const std::array<std::string_view, N>& keys) {
    std::array<const nlohmann::json*, N> values{};
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string_view key = it.key();
        for (std::size_t i = 0; i < N; ++i) {
            if (key == keys[i]) {
                // The result points into the object itself, so it is valid only while the JSON is
                // neither changed nor destroyed.
                values[i] = &*it;
                break;
            }
        }
    }
    return values;
}

} // namespace

TemplateInstantiator::TemplateInstantiator(World& world, std::string source, bool sceneFile)
    : world_(world), plainTransformType_(ComponentRegistry::Global().Find(typeid(Transform))),
      source_(std::move(source)), sceneFile_(sceneFile) {
    // The callback captures this, so a copied or moved instantiator would still search through the
    // one it came from.
    context_.findObject = [this](const std::string& path) { return FindByPath(path); };
    context_.resources = &world_.resources();
}

void TemplateInstantiator::Error(const std::string& place, const std::string& message) const {
    Debug::LogError(fmt::format("{}: {}: {}", source_, place, message));
}

// FindByPath parses this text back with sscanf, so the two formats must change together. Slot 12
// with generation 3 gives "#outside:12:3".
std::string TemplateInstantiator::OutsideReference(const GameObject& object) {
    return fmt::format("#outside:{}:{}", object.slotIndex(), object.slotGeneration());
}

// A parent's place is recorded before those of its children, so the recursion goes to ever smaller
// indexes and ends at kNoPlace.
std::string TemplateInstantiator::PlaceText(std::size_t place) const {
    const Place& at = places_[place];
    const std::string name = Template::NameOf(*at.description);
    return at.parent == kNoPlace ? name : PlaceText(at.parent) + "/" + name;
}

std::string TemplateInstantiator::ComponentPlaceText(std::size_t place, std::size_t componentIndex) const {
    return fmt::format("{} component {}", PlaceText(place), componentIndex);
}

std::string TemplateInstantiator::PendingPlaceText(const PendingFields& pending) const {
    // Tested first because kTransformFields is the largest size_t and would otherwise be printed
    // as a component number.
    if (pending.componentIndex == kTransformFields) {
        return PlaceText(pending.place) + " transform";
    }
    return fmt::format("{} ({})", ComponentPlaceText(pending.place, pending.componentIndex),
                       pending.type->name);
}

GameObject* TemplateInstantiator::Build(const nlohmann::json& description, Transform* parent, Scene* scene) {
    GameObject* root = BuildObject(description, kNoPlace);
    if (root == nullptr) {
        return nullptr;
    }
    if (parent != nullptr) {
        // The link is made by hand because SetParent would refresh the hierarchy at once, before
        // the fields have been read. Both sides, parent_ and children_, must be set.
        root->transform().parent_ = parent;
        Transform::PoseChanged();
        parent->children_.push_back(&root->transform());
    } else {
        // The scene counts only for an object without a parent; with none given, the object goes
        // to the active scene.
        world_.AddRoot(scene != nullptr ? *scene : *world_.activeScene(), *root);
    }
    roots_.push_back(root);
    return root;
}

// Returns nullptr only when the description is not an object. Other bad values are logged and
// replaced by defaults or skipped, so one mistake does not lose the subtree.
GameObject* TemplateInstantiator::BuildObject(const nlohmann::json& description, std::size_t parentPlace) {
    const std::size_t place = places_.size();
    // Recorded before the type check so that the error below can name the place. The place is kept
    // as an index, since building children grows places_ and would invalidate a reference.
    places_.push_back({parentPlace, &description});
    if (!description.is_object()) {
        Error(PlaceText(place), "expected an object description");
        return nullptr;
    }
    // The names on the left take their values by position, so they must stay in the same order as
    // the keys.
    const auto [nameValue, tagValue, activeValue, layerValue, transformValue, componentsValue,
                childrenValue] =
        ValuesOf<7>(description, {"name", "tag", "active", "layer", "transform", "components", "children"});
    auto text = [&](const char* key, const nlohmann::json* value, std::string fallback) {
        if (value == nullptr) {
            return fallback;
        }
        if (!value->is_string()) {
            Error(PlaceText(place), fmt::format("\"{}\" must be a string", key));
            return fallback;
        }
        return value->get<std::string>();
    };

    // The transform's type comes first, since the object is made with it.
    std::unique_ptr<Transform> transform;
    const ComponentTypeInfo* transformType = nullptr;
    const nlohmann::json* transformTypeValue = nullptr;
    if (transformValue != nullptr && transformValue->is_object()) {
        if (const auto it = transformValue->find("type"); it != transformValue->end()) {
            transformTypeValue = &*it;
        }
    }
    if (transformTypeValue != nullptr) {
        const auto& typeField = *transformTypeValue;
        const auto typeName = typeField.is_string() ? typeField.get<std::string>() : std::string();
        const auto* type = ComponentRegistry::Global().Find(typeName);
        auto made = type != nullptr && type->create ? type->create() : nullptr;
        // Ownership moves only after the cast has succeeded. If the created component is not a
        // Transform, made still owns it and deletes it, and the object gets the plain transform
        // below.
        if (auto* asTransform = dynamic_cast<Transform*>(made.get())) {
            made.release();
            transform.reset(asTransform);
            transformType = type;
        } else {
            Error(PlaceText(place), fmt::format("unknown transform type '{}'", typeName));
        }
    }
    if (!transform) {
        transform = std::make_unique<Transform>();
        transformType = plainTransformType_;
    }
    auto owned = std::unique_ptr<GameObject>(
        new GameObject(world_, text("name", nameValue, "GameObject"), std::move(transform)));
    GameObject& obj = *owned;
    world_.Register(std::move(owned));

    obj.SetTag(text("tag", tagValue, "Untagged"));
    if (activeValue != nullptr) {
        if (activeValue->is_boolean()) {
            // Only the flag is written here; the hierarchy refresh waits for Activate.
            obj.activeSelf_ = activeValue->get<bool>();
        } else {
            Error(PlaceText(place), "\"active\" must be a bool");
        }
    }
    if (layerValue != nullptr) {
        // A number written as 3.0 is parsed as floating point and is rejected here; 3 is accepted.
        if (layerValue->is_number_integer()) {
            obj.SetLayer(layerValue->get<int>());
        } else {
            Error(PlaceText(place), "\"layer\" must be an integer");
        }
    }
    if (transformValue != nullptr) {
        if (transformValue->is_object()) {
            // Queued before the components and children, so fields are later applied from the top
            // down: an object's transform, its components in list order, then its children.
            pending_.push_back({Ref<Object>(&obj.transform()), &obj.transform(), transformType,
                                transformValue, place, kTransformFields});
        } else {
            Error(PlaceText(place), "\"transform\" must be an object");
        }
    }
    if (componentsValue != nullptr) {
        BuildComponents(obj, *componentsValue, place);
    }
    if (childrenValue != nullptr) {
        if (!childrenValue->is_array()) {
            Error(PlaceText(place), "\"children\" must be an array");
        } else {
            obj.transform().children_.reserve(childrenValue->size());
            for (const auto& child : *childrenValue) {
                // A child that fails to build leaves no gap. If the second of three entries is not
                // an object, the third gets child index 1, and "@" paths count it that way.
                if (GameObject* built = BuildObject(child, place)) {
                    built->transform().parent_ = &obj.transform();
                    Transform::PoseChanged();
                    obj.transform().children_.push_back(&built->transform());
                }
            }
        }
    }
    return &obj;
}

// Attaches the listed components and queues their fields. The index in messages is the position in
// the JSON list, which differs from the position on the object once an entry has been skipped.
void TemplateInstantiator::BuildComponents(GameObject& obj, const nlohmann::json& list, std::size_t place) {
    if (!list.is_array()) {
        Error(PlaceText(place), "\"components\" must be an array");
        return;
    }
    obj.components_.reserve(obj.components_.size() + list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& entry = list[i];
        // An entry that is not an object yields three null pointers and so ends in the error just
        // below.
        const auto [typeValue, enabledValue, fieldsValue] =
            entry.is_object() ? ValuesOf<3>(entry, {"type", "enabled", "fields"})
                              : std::array<const nlohmann::json*, 3>{};
        if (typeValue == nullptr || !typeValue->is_string()) {
            Error(ComponentPlaceText(place, i), "expected {\"type\": name, \"fields\": {...}}");
            continue;
        }
        const auto& typeName = typeValue->get_ref<const std::string&>();
        const auto* type = ComponentRegistry::Global().Find(typeName);
        if (type == nullptr || !type->create) {
            Error(ComponentPlaceText(place, i), fmt::format("unknown component type '{}'", typeName));
            continue;
        }
        Component& component = obj.AttachSilently(type->create());
        if (enabledValue != nullptr) {
            auto* behaviour = component.AsBehaviour();
            // When the value is refused, the error is logged but the component stays attached and
            // its fields are still queued.
            if (enabledValue->is_boolean() && behaviour != nullptr) {
                behaviour->enabled_ = enabledValue->get<bool>();
            } else {
                Error(ComponentPlaceText(place, i), "\"enabled\" must be a bool on a behaviour");
            }
        }
        if (fieldsValue != nullptr) {
            if (fieldsValue->is_object()) {
                pending_.push_back({Ref<Object>(&component), &component, type, fieldsValue, place, i});
            } else {
                Error(ComponentPlaceText(place, i), "\"fields\" must be an object");
            }
        }
    }
}

void TemplateInstantiator::ApplyFields() {
    // Reading a field must not lead to another Build on this instantiator: a push to pending_
    // could move the entries while the loop refers to them.
    for (auto& pending : pending_) {
        if (!pending.alive) {
            continue;
        }
        Component* component = pending.component;
        for (const auto& [name, value] : pending.fields->items()) {
            // A transform's "type" stands among its fields and was already used by BuildObject. A
            // component's type stands outside "fields", so the key is skipped for transforms only.
            if (name == "type" && dynamic_cast<Transform*>(component) != nullptr) {
                continue;
            }
            const FieldInfo* field = pending.type != nullptr ? pending.type->FindField(name) : nullptr;
            if (field == nullptr) {
                Error(PendingPlaceText(pending), fmt::format("unknown field '{}'", name));
                continue;
            }
            // The codec returns a message on failure; the loop logs it and goes on with the next
            // field.
            if (auto error = field->read(*component, value, context_)) {
                Error(PendingPlaceText(pending), fmt::format("field '{}': {}", name, *error));
            }
        }
    }
    pending_.clear();
}

void TemplateInstantiator::Activate() {
    for (auto& root : roots_) {
        // Roots are held by handle, so one destroyed since it was built is passed over.
        if (GameObject* obj = root.Get()) {
            world_.lifecycle().RefreshHierarchy(*obj);
        }
    }
}

// Resolves the three forms of reference: "#outside:" for a live object beyond the copy, "@" for
// child indexes, and otherwise a path of names. The prefixes are tested first, so a name path that
// begins with one of them is not searched by name.
GameObject* TemplateInstantiator::FindByPath(const std::string& path) const {
    if (path.rfind("#outside:", 0) == 0) {
        unsigned slot = 0;
        unsigned generation = 0;
        if (std::sscanf(path.c_str(), "#outside:%u:%u", &slot, &generation) != 2) {
            return nullptr;
        }
        return dynamic_cast<GameObject*>(Object::Resolve(slot, generation));
    }
    if (path.rfind('@', 0) == 0) {
        // "@i/j/k": child indexes below the first root, as written for copies of live objects.
        GameObject* current = roots_.empty() ? nullptr : roots_.front().Get();
        for (auto segment : SplitPath(std::string_view(path).substr(1))) {
            std::size_t index = 0;
            auto [end, ec] = std::from_chars(segment.data(), segment.data() + segment.size(), index);
            // The whole segment must be a number, so "1x" fails. The range check comes before
            // GetChild, which would throw. "@2/0" means the first child of the first root's third
            // child.
            if (current == nullptr || ec != std::errc() || end != segment.data() + segment.size() ||
                index >= current->transform().childCount()) {
                return nullptr;
            }
            current = &current->transform().GetChild(index).gameObject();
        }
        return current;
    }
    // In a template the path starts below the first root, whose own name is not part of it. In a
    // scene file the first segment names a root.
    if (!sceneFile_) {
        GameObject* root = roots_.empty() ? nullptr : roots_.front().Get();
        Transform* found = root != nullptr ? root->transform().Find(path) : nullptr;
        return found != nullptr ? &found->gameObject() : nullptr;
    }
    auto segments = SplitPath(path);
    if (segments.empty()) {
        return nullptr;
    }
    for (const auto& root : roots_) {
        GameObject* obj = root.Get();
        if (obj != nullptr && obj->name() == segments.front()) {
            // For "A/B/C" the rest is "/B/C"; Find skips the empty segment before the slash. For
            // "A" alone the rest is empty and Find returns the root itself.
            auto rest = std::string_view(path).substr(path.find(segments.front()) + segments.front().size());
            Transform* found = obj->transform().Find(rest);
            // Roots may share a name, so a failed search under one goes on to the next root.
            if (found != nullptr) {
                return &found->gameObject();
            }
        }
    }
    return nullptr;
}

} // namespace engine
