/*
 * Declares an attribution service whose calls become journal records, with a reference to the
 * journal as its only state.
 */
#pragma once

#include "device/Attribution.h"
#include "device/Journal.h"

namespace engine::device {

// Journals the calls and never fails.
class LocalAttribution final : public Attribution {
public:
    static constexpr const char* Sink = "attribution";

    // Explicit, so a Journal does not convert silently into a service.
    explicit LocalAttribution(Journal& journal) : journal_(journal) {}

    void SetDeveloperKey(const std::string& key) override;
    void SetDebug(bool debug) override;
    void SetCollectImei(bool collect) override;
    void SetCollectAndroidId(bool collect) override;
    void SetAppId(const std::string& packageId) override;
    void Init(const std::string& key) override;
    void SendRichEvent(const std::string& name, const JavaMapEntries& values) override;

private:
    // Not owned: the journal must outlive this object.
    Journal& journal_;
};

} // namespace engine::device
