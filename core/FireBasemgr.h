#pragma once

#include "core/FireBaseEventType.h"
#include "core/SingleTon.h"

#include <string>

namespace zereziv {

// The general analytics sink every feature reports to. The game sends it nothing further: its
// event forms take the names and drop them.
class FireBasemgr : public SingleTon<FireBasemgr> {
public:
    void FirebaseEvnet(const std::string& EventName);
    void FirebaseEvnet(const std::string& EventName, FireBaseEventType fireBaseEventType);

    // Whether an event of this kind should count now. A once-only event is answered from the
    // stored preference under its name: missing becomes "0" and "0" becomes "1", both answering
    // true; any other stored text answers false.
    bool CheckEventType(const std::string& CustomEventType, FireBaseEventType fireBaseEventType);
};

} // namespace zereziv
