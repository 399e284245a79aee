#include "server/Content.h"

#include "server/ContentRows.h"
#include "server/Sha256.h"
#include "server/StartupError.h"
#include "server/TableText.h"

#include "engine/io/resources/Resources.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <sstream>

namespace zereziv::server {

namespace {

// More save slots of one kind than the save panels can show.
constexpr int kMaxSlotsPerKind = 10;

// Outfit slots may cost diamonds, gold or an outfit video; room slots diamonds, gold or a room video.
// Tickets are left out: the client compares them against gold.
bool CostTypeAllowed(int kind, int costType) {
    return costType == 0 || costType == 1 || costType == (kind == 0 ? 2 : 3);
}

} // namespace

Content Content::Load(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        throw StartupError("content folder not found: " + folder.string());
    }
    Content content;
    content.LoadCountries(folder);
    content.CheckSaveSlots(folder);
    return content;
}

bool Content::IsCountry(std::string_view name) const {
    return countries_.find(name) != countries_.end();
}

std::string Content::ReadTable(const std::filesystem::path& folder, std::string_view table) {
    engine::Resources resources(folder);
    auto file = resources.Resolve(table, engine::TextAsset::Extensions());
    if (!file) {
        throw StartupError(fmt::format("table \"{}\" is missing from {}", table, folder.string()));
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        throw StartupError(fmt::format("table \"{}\": cannot read {}", table, file->string()));
    }
    std::string bytes = text.str();
    files_.push_back({std::string(table), file->string(), Sha256::Hex(Sha256::Of(bytes))});
    return bytes;
}

void Content::LoadCountries(const std::filesystem::path& folder) {
    for (auto& row : TableText::ReadLineTable<Country>("language", ReadTable(folder, "language"))) {
        if (!countries_.insert(row.country).second) {
            throw StartupError(
                fmt::format("table \"language\": country \"{}\" is listed twice", row.country));
        }
    }
}

void Content::CheckSaveSlots(const std::filesystem::path& folder) {
    std::array<int, 2> count{};
    for (const auto& row :
         TableText::ReadArrayTable<UnlockGrid>("bag_unlock", ReadTable(folder, "bag_unlock"))) {
        if (row.type != 0 && row.type != 1) {
            throw StartupError(
                fmt::format("table \"bag_unlock\": slot {} has type {}, not 0 or 1", row.id, row.type));
        }
        int& slots = count[static_cast<std::size_t>(row.type)];
        if (row.id != slots + 1) {
            throw StartupError(fmt::format(
                "table \"bag_unlock\": slot {} of type {} breaks the order 1, 2, 3, ...", row.id, row.type));
        }
        if (!CostTypeAllowed(row.type, row.costType)) {
            throw StartupError(fmt::format("table \"bag_unlock\": slot {} of type {} has cost type {}",
                                           row.id, row.type, row.costType));
        }
        ++slots;
    }
    for (int kind = 0; kind < 2; ++kind) {
        int slots = count[static_cast<std::size_t>(kind)];
        // Slot 1 of each kind is open from the start, so it must exist.
        if (slots < 1 || slots > kMaxSlotsPerKind) {
            throw StartupError(fmt::format("table \"bag_unlock\": type {} has {} slots, not 1 to {}", kind,
                                           slots, kMaxSlotsPerKind));
        }
    }
}

} // namespace zereziv::server
