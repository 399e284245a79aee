#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class DataFolders;
}

namespace engine::device {

// The store's receipts, kept across runs in a file of the data folder (in memory only without
// one). One receipt per product. Receipts are secrets: they never reach the log.
class ReceiptStore {
public:
    static constexpr const char* FileName = "store-receipts.json";

    // Owned: delivered and kept. Pending: bought but not yet answered complete; delivered again
    // at the next initialisation.
    enum class State { Owned, Pending };

    struct Receipt {
        std::string productId;
        std::string transactionId;
        std::string receipt;
        State state = State::Pending;
    };

    // Reads the file; a damaged one is one warning and an empty store.
    explicit ReceiptStore(const DataFolders* folders);

    const Receipt* Find(const std::string& productId) const;
    // Adds the receipt or replaces the product's receipt.
    void Put(Receipt receipt);
    bool Remove(const std::string& productId);
    // A fresh transaction id, unique across runs over the same data folder.
    std::string NextTransactionId();

private:
    void Load();
    void Save() const;

    std::string path_;
    std::vector<Receipt> receipts_;
    std::uint64_t nextTransaction_ = 1;
};

} // namespace engine::device
