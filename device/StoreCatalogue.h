#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::device {

// What the store sells: a title, a local price and its currency per product id. Read from a
// JSON file of the form
//   {"products": [{"id": "sub", "title": "Subscription", "price": "4.99", "currency": "USD"}, ...]}
// where price is decimal text and currency an ISO 4217 code.
class StoreCatalogue {
public:
    struct Entry {
        std::string id;
        std::string title;
        std::string price;
        std::string currency;
    };

    // The catalogue built in: the game's seven products in US dollars.
    static StoreCatalogue Default();
    // A malformed catalogue is one error line naming origin and an empty result.
    static std::optional<StoreCatalogue> FromText(std::string_view text, std::string_view origin);
    static std::optional<StoreCatalogue> FromFile(const std::string& path);

    const Entry* Find(std::string_view id) const;

private:
    std::vector<Entry> entries_;
};

} // namespace engine::device
