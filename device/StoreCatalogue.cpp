/*
 * Turns catalogue JSON into a list of entries that Find searches by id. Default and FromFile both
 * go through FromText, which checks the products in order and stops at the first bad one, so a
 * caller gets a whole catalogue or none. A file that cannot be read gives an empty result before
 * any parsing.
 */
#include "device/StoreCatalogue.h"

#include "engine/core/Debug.h"
#include "engine/io/files/File.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine::device {
namespace {

constexpr std::string_view DefaultCatalogue = R"({"products": [
  {"id": "1_remove_ads", "title": "Remove Ads", "price": "2.99", "currency": "USD"},
  {"id": "sub", "title": "VIP Subscription", "price": "4.99", "currency": "USD"},
  {"id": "3_gold_1.99", "title": "Diamond Pack", "price": "1.99", "currency": "USD"},
  {"id": "4_gold_6.99", "title": "Diamond Bag", "price": "6.99", "currency": "USD"},
  {"id": "5_gold_11.99", "title": "Diamond Box", "price": "11.99", "currency": "USD"},
  {"id": "6_gold_19.99", "title": "Diamond Chest", "price": "19.99", "currency": "USD"},
  {"id": "7_gold_45.99", "title": "Diamond Vault", "price": "45.99", "currency": "USD"}
]})";

// Accepts digits with an optional point that needs digits on both sides. "4.99" splits into "4"
// and "99" and passes; "5." and ".99" fail on their empty part. A second point stays in the
// fraction and fails there, as a sign does in the whole part.
bool IsDecimal(const std::string& text) {
    const auto point = text.find('.');
    const std::string whole = text.substr(0, point);
    // Without a point, substr above took the whole text, and "1" fills in for the fraction so that
    // its check passes.
    const std::string fraction = point == std::string::npos ? "1" : text.substr(point + 1);
    auto digits = [](const std::string& part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) {
            // The cast matters: isdigit is undefined for a negative char, which a non-ASCII byte
            // can be.
            return std::isdigit(static_cast<unsigned char>(c));
        });
    };
    return digits(whole) && digits(fraction);
}

// Exactly three ASCII capitals: "USD" passes, "usd" and "US" do not.
bool IsCurrencyCode(const std::string& text) {
    return text.size() == 3 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The text field of a product, or an error naming it.
std::optional<std::string> TextField(const nlohmann::json& product, const char* name, std::string& error) {
    const auto it = product.find(name);
    if (it == product.end() || !it->is_string()) {
        error = fmt::format("'{}' must be a text", name);
        return std::nullopt;
    }
    return it->get<std::string>();
}

} // namespace

StoreCatalogue StoreCatalogue::Default() {
    // Dereferenced unchecked, so the literal above must pass every check in FromText; take care
    // when editing it.
    return *FromText(DefaultCatalogue, "built-in catalogue");
}

std::optional<StoreCatalogue> StoreCatalogue::FromText(std::string_view text, std::string_view origin) {
    const auto tree = nlohmann::json::parse(text, nullptr, false);
    auto fail = [&](const std::string& why) {
        Debug::LogError(fmt::format("Store catalogue '{}': {}", origin, why));
        return std::optional<StoreCatalogue>();
    };
    if (tree.is_discarded()) {
        return fail("not valid JSON");
    }
    if (!tree.is_object() || !tree.contains("products") || !tree["products"].is_array()) {
        return fail("expected an object with a \"products\" array");
    }
    StoreCatalogue catalogue;
    std::size_t index = 0;
    for (const auto& product : tree["products"]) {
        std::string error;
        if (!product.is_object()) {
            return fail(fmt::format("products[{}] is not an object", index));
        }
        auto id = TextField(product, "id", error);
        // Each field is read only if the one before it was, so error keeps the first failure and
        // currency alone tells whether all four are there. A product without a title leaves price
        // and currency empty too, and the error names 'title'.
        auto title = id ? TextField(product, "title", error) : std::nullopt;
        auto price = title ? TextField(product, "price", error) : std::nullopt;
        auto currency = price ? TextField(product, "currency", error) : std::nullopt;
        if (!currency) {
            return fail(fmt::format("products[{}]: {}", index, error));
        }
        if (!IsDecimal(*price)) {
            return fail(fmt::format("products[{}]: price '{}' is not decimal text", index, *price));
        }
        if (!IsCurrencyCode(*currency)) {
            return fail(fmt::format("products[{}]: currency '{}' is not an ISO code", index, *currency));
        }
        catalogue.entries_.push_back(
            {std::move(*id), std::move(*title), std::move(*price), std::move(*currency)});
        // Counts from 0, so an error about the third product names products[2].
        ++index;
    }
    return catalogue;
}

std::optional<StoreCatalogue> StoreCatalogue::FromFile(const std::string& path) {
    const auto text = File::ReadAllText(path);
    if (!text) {
        return std::nullopt;
    }
    return FromText(*text, path);
}

// The first entry wins if an id occurs twice. The pointer leads into entries_ and is good only
// while this catalogue lives.
const StoreCatalogue::Entry* StoreCatalogue::Find(std::string_view id) const {
    for (const auto& entry : entries_) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace engine::device
