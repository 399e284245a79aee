/*
 * Reads a JSON table of font names into file and face entries and looks names up in it. Load
 * checks each entry as it goes and gives up on the first bad one, so a caller gets a whole map or
 * none.
 */
#include "engine/render/FontMap.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    // The sizes are compared first so that std::equal cannot read past the end of b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return lower(static_cast<unsigned char>(x)) == lower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::optional<FontMap> FontMap::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad JSON comes back as a discarded value, which the check below
    // catches.
    const auto tree = nlohmann::json::parse(text.str(), nullptr, false);
    const auto fail = [&](const std::string& why) {
        Debug::LogError("font map " + file.string() + ": " + why);
        return std::nullopt;
    };
    if (!in || tree.is_discarded() || !tree.is_object()) {
        return fail("not a readable JSON object");
    }
    FontMap map;
    for (const auto& [name, value] : tree.items()) {
        FontFile entry;
        if (value.is_string()) {
            entry.file = value.get<std::string>();
        } else if (value.is_object() && value.contains("file") && value["file"].is_string() &&
                   (!value.contains("face") || value["face"].is_number_integer())) {
            entry.file = value["file"].get<std::string>();
            entry.face = value.value("face", 0L);
        } else {
            return fail("\"" + name + "\" is neither a file nor {\"file\": ..., \"face\": N}");
        }
        if (entry.file.is_relative()) {
            // For a map at conf/fonts.json, the entry "a.ttf" becomes conf/a.ttf.
            entry.file = file.parent_path() / entry.file;
        }
        map.Set(name, std::move(entry));
    }
    return map;
}

std::optional<FontFile> FontMap::Find(std::string_view name) const {
    if (auto it = entries_.find(name); it != entries_.end()) {
        return it->second;
    }
    // Keys are visited in byte order, so the first match wins: with both "ARIAL.TTF" and
    // "Arial.ttf" stored, "arial.ttf" finds "ARIAL.TTF".
    for (const auto& [key, entry] : entries_) {
        if (SameIgnoringCase(key, name)) {
            return entry;
        }
    }
    return std::nullopt;
}

} // namespace engine
