#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A template or scene file: a tree of object descriptions in JSON.
//   object:    {"name", "active", "tag", "layer", "transform": {...}, "components": [...], "children": [...]}
//   component: {"type": "<registered name>", "enabled": true, "fields": {"<field>": value}}
//   a scene:   {"roots": [object, ...]}
// References to objects of the same file are {"ref": "path"}: in a template relative to its root ("" is the
// root), in a scene starting with a root's name.
class Template {
public:
    Template(std::string source, nlohmann::json document);

    // The file's name for error lines.
    const std::string& source() const { return source_; }
    const std::string& name() const { return name_; }
    bool isScene() const { return isScene_; }
    // The object descriptions at the top: the roots of a scene, or a template's one root.
    const std::vector<const nlohmann::json*>& roots() const { return roots_; }

    static const std::vector<std::string>& Extensions();
    // An object description's name: "GameObject" when it has none that is a string, or is no object.
    static std::string NameOf(const nlohmann::json& description);
    // Reads and checks the file; a malformed one gives one error line naming the file and the place.
    static std::shared_ptr<Template> LoadFromFile(const std::filesystem::path& file, const std::string& name);
    // The same check of a file's text; source names the file in error lines.
    static std::shared_ptr<Template> FromText(std::string_view text, const std::string& source,
                                              const std::string& name);

private:
    std::string source_;
    std::string name_;
    nlohmann::json document_;
    bool isScene_ = false;
    std::vector<const nlohmann::json*> roots_;
};

} // namespace engine
