/*
 * Turns each attribution call into one journal record and keeps nothing between calls, so no call
 * depends on an earlier one.
 */
#include "device/LocalAttribution.h"

namespace engine::device {
namespace {

std::string Flag(bool value) {
    return value ? "true" : "false";
}

} // namespace

void LocalAttribution::SetDeveloperKey(const std::string& key) {
    journal_.Record(Sink, "SetDeveloperKey", {key});
}

void LocalAttribution::SetDebug(bool debug) {
    journal_.Record(Sink, "SetDebug", {Flag(debug)});
}

void LocalAttribution::SetCollectImei(bool collect) {
    journal_.Record(Sink, "SetCollectImei", {Flag(collect)});
}

void LocalAttribution::SetCollectAndroidId(bool collect) {
    journal_.Record(Sink, "SetCollectAndroidId", {Flag(collect)});
}

void LocalAttribution::SetAppId(const std::string& packageId) {
    journal_.Record(Sink, "SetAppId", {packageId});
}

void LocalAttribution::Init(const std::string& key) {
    journal_.Record(Sink, "Init", {key});
}

void LocalAttribution::SendRichEvent(const std::string& name, const JavaMapEntries& values) {
    std::vector<std::string> arguments{name};
    // The event name leads, then one text per entry in the given order, and repeated keys are
    // kept: "level" with (a, 1) and (a, 2) gives ["level", "a=1", "a=2"].
    for (const auto& [key, value] : values) {
        arguments.push_back(key + "=" + value);
    }
    journal_.Record(Sink, "SendRichEvent", std::move(arguments));
}

} // namespace engine::device
