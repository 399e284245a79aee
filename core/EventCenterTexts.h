#pragma once

#include <string>

namespace zereziv {

// The failures and log lines of an event centre, worded alike for every set of event numbers.
class EventCenterTexts {
public:
    EventCenterTexts() = delete;

    [[noreturn]] static void FailAdding(const std::string& eventName, const std::string& stored,
                                        const std::string& added);
    [[noreturn]] static void FailRemoving(const std::string& eventName, const std::string& stored,
                                          const std::string& removed);
    [[noreturn]] static void FailBroadcast(const std::string& eventName);
    static void LogNoEntry(const std::string& eventName);
};

} // namespace zereziv
