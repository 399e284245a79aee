/*
 * Turns JSON text into a Template and finds the object descriptions at its top. LoadFromFile hands
 * the file's text to FromText, which parses it, checks the outermost shape and logs an error and
 * returns null on failure. The contents of the single objects are not checked here.
 */
#include "engine/scene/Template.h"

#include "engine/core/Debug.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace engine {

Template::Template(std::string source, nlohmann::json document)
    : source_(std::move(source)), document_(std::move(document)) {
    // roots_ points into document_, so it is filled only after the move into the member, and
    // document_ must not change afterwards.
    if (document_.is_object() && document_.contains("roots")) {
        isScene_ = true;
        for (const auto& root : document_["roots"]) {
            roots_.push_back(&root);
        }
    } else {
        roots_.push_back(&document_);
        name_ = NameOf(document_);
    }
}

std::string Template::NameOf(const nlohmann::json& description) {
    if (!description.is_object()) {
        return "GameObject";
    }
    const auto name = description.find("name");
    return name != description.end() && name->is_string() ? name->get<std::string>() : "GameObject";
}

const std::vector<std::string>& Template::Extensions() {
    static const std::vector<std::string> extensions{".json"};
    return extensions;
}

std::shared_ptr<Template> Template::LoadFromFile(const std::filesystem::path& file, const std::string& name) {
    // Binary mode leaves line ends untouched, so byte positions in parse errors match the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Debug::LogError(fmt::format("{}: cannot be read", file.string()));
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str(), file.string(), name);
}

std::shared_ptr<Template> Template::FromText(std::string_view text, const std::string& source,
                                             const std::string& name) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        Debug::LogError(fmt::format("{}: malformed JSON at byte {}: {}", source, e.byte, e.what()));
        return nullptr;
    } catch (const nlohmann::json::exception& e) {
        // A number beyond every width ("1e400") is refused as out of range, not as a parse error.
        Debug::LogError(fmt::format("{}: malformed JSON: {}", source, e.what()));
        return nullptr;
    }
    // A "roots" that is not an array is refused, so {"roots": 5} is not mistaken for a single
    // object.
    const bool sceneShape = document.is_object() && document.contains("roots") && document["roots"].is_array();
    if (!document.is_object() || (document.contains("roots") && !sceneShape)) {
        Debug::LogError(fmt::format("{}: expected an object description or {{\"roots\": [...]}}", source));
        return nullptr;
    }
    auto result = std::make_shared<Template>(source, std::move(document));
    // The caller's name replaces the one the constructor took from the JSON; a scene's name_ stays
    // empty.
    if (!result->isScene()) {
        result->name_ = name;
    }
    return result;
}

} // namespace engine
