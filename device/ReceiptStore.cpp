/*
 * Keeps the receipts in a vector and mirrors them to a JSON file. The constructor reads the file
 * once through Load; after that memory leads, and Put, Remove and NextTransactionId rewrite the
 * whole file through Save when they change something. Without a data folder path_ stays empty, so
 * Load is skipped and Save does nothing.
 */
#include "device/ReceiptStore.h"

#include "engine/core/Debug.h"
#include "engine/io/files/DataFolders.h"
#include "engine/io/files/File.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine::device {
namespace {

// These words must match the two that Load accepts, or the next start would treat the file as
// damaged.
const char* StateName(ReceiptStore::State state) {
    return state == ReceiptStore::State::Owned ? "owned" : "pending";
}

} // namespace

ReceiptStore::ReceiptStore(const DataFolders* folders) {
    if (folders != nullptr) {
        path_ = folders->persistentDataPath() + "/" + FileName;
        Load();
    }
}

// The pointer leads into receipts_, so a later Put or Remove can leave it dangling.
const ReceiptStore::Receipt* ReceiptStore::Find(const std::string& productId) const {
    for (const auto& receipt : receipts_) {
        if (receipt.productId == productId) {
            return &receipt;
        }
    }
    return nullptr;
}

void ReceiptStore::Put(Receipt receipt) {
    bool replaced = false;
    for (auto& existing : receipts_) {
        if (existing.productId == receipt.productId) {
            // Copied, not moved: the loop runs on and still compares receipt.productId.
            existing = receipt;
            replaced = true;
        }
    }
    if (!replaced) {
        receipts_.push_back(std::move(receipt));
    }
    Save();
}

bool ReceiptStore::Remove(const std::string& productId) {
    const auto removed = std::erase_if(receipts_, [&](const Receipt& r) { return r.productId == productId; });
    if (removed > 0) {
        Save();
    }
    return removed > 0;
}

std::string ReceiptStore::NextTransactionId() {
    // Zero-padded to eight digits: a counter of 1 gives LOCAL-00000001 and becomes 2. Saving
    // before the id is returned lets the next run go on from the raised counter.
    const auto id = fmt::format("LOCAL-{:08}", nextTransaction_++);
    Save();
    return id;
}

void ReceiptStore::Load() {
    if (!File::Exists(path_)) {
        return;
    }
    const auto text = File::ReadAllText(path_);
    // With exceptions off, bad JSON parses to a discarded value. An unreadable file gets the same
    // value, so both fail the is_object check below.
    const auto tree = text ? nlohmann::json::parse(*text, nullptr, false)
                           : nlohmann::json(nlohmann::json::value_t::discarded);
    // Also drops the items read before the bad one, so a file is taken whole or not at all.
    auto damaged = [&] {
        Debug::LogWarning(fmt::format("Store receipts '{}' are damaged; starting without receipts", path_));
        receipts_.clear();
        nextTransaction_ = 1;
    };
    // The contains checks come first because a const tree may only be indexed with a key it has. A
    // negative or fractional counter counts as damage too.
    if (!tree.is_object() || !tree.contains("receipts") || !tree["receipts"].is_array() ||
        !tree.contains("nextTransaction") || !tree["nextTransaction"].is_number_unsigned()) {
        damaged();
        return;
    }
    nextTransaction_ = tree["nextTransaction"].get<std::uint64_t>();
    for (const auto& item : tree["receipts"]) {
        // A missing key yields the null default, which is no string, so it fails like a wrong
        // type.
        const bool wellFormed = item.is_object() && item.value("product", nlohmann::json()).is_string() &&
                                item.value("transactionId", nlohmann::json()).is_string() &&
                                item.value("receipt", nlohmann::json()).is_string() &&
                                item.value("state", nlohmann::json()).is_string();
        if (!wellFormed) {
            damaged();
            return;
        }
        const auto state = item["state"].get<std::string>();
        if (state != "owned" && state != "pending") {
            damaged();
            return;
        }
        receipts_.push_back({item["product"].get<std::string>(), item["transactionId"].get<std::string>(),
                             item["receipt"].get<std::string>(),
                             state == "owned" ? State::Owned : State::Pending});
    }
}

void ReceiptStore::Save() const {
    if (path_.empty()) {
        return;
    }
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& receipt : receipts_) {
        list.push_back({{"product", receipt.productId},
                        {"transactionId", receipt.transactionId},
                        {"receipt", receipt.receipt},
                        {"state", StateName(receipt.state)}});
    }
    const nlohmann::ordered_json tree{{"nextTransaction", nextTransaction_}, {"receipts", std::move(list)}};
    File::WriteAllText(path_, tree.dump(2));
}

} // namespace engine::device
