/*
 * Copies templates and live objects along one path: a JSON description is built into a new tree by
 * a TemplateInstantiator. A template already holds such a description, while a live object is
 * first turned into one by DescribeObject, so both kinds of copy end in Make. References to
 * objects inside a described tree are written as paths of sibling indexes, which do not depend on
 * names and hold for the copy as well as the original.
 */
#include "engine/scene/Instantiate.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeName.h"
#include "engine/io/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstantiator.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// position and rotation must be both given or both null, because only position is tested before
// both are read.
GameObject* Make(const nlohmann::json& description, const std::string& source, const std::string& name,
                 Transform* parent, const Vector3* position, const Quaternion* rotation) {
    World& world = World::Current();
    TemplateInstantiator instantiator(world, source, false);
    GameObject* root = instantiator.Build(description, parent, nullptr);
    if (root == nullptr) {
        return nullptr;
    }
    root->SetName(name + "(Clone)");
    // Fields are applied before a given pose, so the pose wins over a transform stored in the
    // description.
    instantiator.ApplyFields();
    if (position != nullptr) {
        root->transform().SetPosition(*position);
        root->transform().SetRotation(*rotation);
    }
    // Activation comes last, so that the hooks it runs see the final name, fields and pose.
    instantiator.Activate();
    return root;
}

// Gathers sibling indexes from target up to root, then writes them in reverse so that the path
// reads downwards. A target with index 1 under a child of root with index 0 gathers 1, 0 and gives
// "@0/1"; root itself gives "@". target must be root or lie below it, since the walk stops only at
// root.
std::string PathFrom(const GameObject& root, const GameObject& target) {
    std::vector<int> indexes;
    for (const Transform* t = &target.transform(); t != &root.transform(); t = t->parent()) {
        indexes.push_back(t->GetSiblingIndex());
    }
    std::string path = "@";
    for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) {
        if (path.size() > 1) {
            path += '/';
        }
        path += std::to_string(*it);
    }
    return path;
}

nlohmann::json DescribeTree(const GameObject& obj, FieldWriteContext& context) {
    nlohmann::json description{{"name", obj.name()}, {"active", obj.activeSelf()}, {"tag", obj.tag()},
                               {"layer", obj.layer()}};
    auto components = nlohmann::json::array();
    for (const auto& component : obj.components()) {
        const auto* type = ComponentRegistry::Global().Of(*component);
        if (type == nullptr) {
            Debug::LogError("Instantiate: component type " + FullTypeName(typeid(*component)) + " on '" + obj.name() +
                            "' is not registered and is not copied");
            continue;
        }
        nlohmann::json fields = nlohmann::json::object();
        for (const auto& field : type->fields) {
            fields[field.name] = field.write(*component, context);
        }
        // The transform goes under its own key instead of into the component list, with its type
        // name placed among its fields.
        if (component.get() == &obj.transform()) {
            fields["type"] = type->name;
            description["transform"] = std::move(fields);
            continue;
        }
        nlohmann::json entry{{"type", type->name}, {"fields", std::move(fields)}};
        if (const auto* behaviour = component->AsBehaviour()) {
            entry["enabled"] = behaviour->enabled();
        }
        components.push_back(std::move(entry));
    }
    description["components"] = std::move(components);
    auto children = nlohmann::json::array();
    // Children are written in their current order, which the sibling indexes in PathFrom's paths
    // rely on.
    for (const Transform* child : obj.transform().children()) {
        children.push_back(DescribeTree(child->gameObject(), context));
    }
    description["children"] = std::move(children);
    return description;
}

} // namespace

GameObject* Instantiate(const Template* source, Transform* parent) {
    if (source == nullptr) {
        Debug::LogError("Instantiate: the template to copy is missing");
        return nullptr;
    }
    return Make(*source->roots().front(), source->source(), source->name(), parent, nullptr, nullptr);
}

GameObject* Instantiate(const Template* source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    if (source == nullptr) {
        Debug::LogError("Instantiate: the template to copy is missing");
        return nullptr;
    }
    return Make(*source->roots().front(), source->source(), source->name(), parent, &position, &rotation);
}

GameObject* Instantiate(std::string_view templatePath, Transform* parent) {
    auto& resources = World::Current().resources();
    auto source = resources.Load<Template>(templatePath);
    if (!source) {
        // Load also gives nothing for a file that exists but cannot be read; Resolve tells the two
        // cases apart, so that one is not reported twice.
        if (!resources.Resolve(templatePath, Template::Extensions())) {
            Debug::LogError("Instantiate: no template at '" + std::string(templatePath) + "' in the resources");
        }
        return nullptr;
    }
    return Instantiate(source.get(), parent);
}

nlohmann::json DescribeObject(const GameObject& root) {
    FieldWriteContext context;
    context.resources = &root.world().resources();
    // The field writers call this for object references. It captures root by reference, so the
    // context must not outlive this call.
    context.referTo = [&root](const GameObject* target) -> nlohmann::json {
        if (target->transform().IsChildOf(root.transform())) {
            return {{"ref", PathFrom(root, *target)}};
        }
        return {{"ref", TemplateInstantiator::OutsideReference(*target)}};
    };
    return DescribeTree(root, context);
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    return Make(DescribeObject(original), "copy of " + original.name(), original.name(), parent, nullptr, nullptr);
}

} // namespace engine
