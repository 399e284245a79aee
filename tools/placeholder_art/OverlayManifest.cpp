/*
 * Stores the record of made files as JSON, an object "files" that maps each relative path to its
 * recipe and checksum. Load gives back either all the entries or none: a single bad one empties
 * the result, so callers get no half-read list. Save writes a second file beside the target and
 * renames it over the old one, so the earlier record stays until the new one is written.
 */
#include "tools/placeholder_art/OverlayManifest.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <system_error>

namespace zereziv::tools {

OverlayManifest OverlayManifest::Load(const std::filesystem::path& file) {
    OverlayManifest manifest;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return manifest;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, a syntax error gives a discarded value, which the test below catches.
    const auto document = nlohmann::json::parse(text.str(), nullptr, false);
    const auto malformed = [&] {
        engine::Debug::LogWarning("placeholder-art: " + file.string() +
                                  " is malformed; every picture is drawn again and none removed");
        return OverlayManifest{};
    };
    if (document.is_discarded() || !document.is_object() || !document.contains("files") ||
        !document["files"].is_object()) {
        return malformed();
    }
    for (const auto& [path, entry] : document["files"].items()) {
        if (!entry.is_object() || !entry.contains("recipe") || !entry["recipe"].is_string() || !entry.contains("crc") ||
            !entry["crc"].is_number_unsigned()) {
            // Entries read so far are dropped too, since malformed returns a fresh manifest.
            return malformed();
        }
        manifest.files_[path] = Entry{entry["recipe"].get<std::string>(), entry["crc"].get<std::uint32_t>()};
    }
    return manifest;
}

bool OverlayManifest::Save(const std::filesystem::path& file) const {
    nlohmann::json files = nlohmann::json::object();
    for (const auto& [path, entry] : files_) {
        files[path] = {{"recipe", entry.recipe}, {"crc", entry.crc}};
    }
    const nlohmann::json document = {{"files", files}};
    auto temporary = file;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document.dump(1) << '\n';
        if (!out) {
            engine::Debug::LogError("placeholder-art: cannot write " + temporary.string());
            return false;
        }
    }
    // The block above has closed the stream by now, so the rename moves a finished file.
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        engine::Debug::LogError("placeholder-art: cannot replace " + file.string() + ": " + error.message());
        return false;
    }
    return true;
}

} // namespace zereziv::tools
