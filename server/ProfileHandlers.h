#pragma once

#include "server/Call.h"
#include "server/Envelope.h"

namespace zereziv::server {

// The player's own account: the social binding, name, head picture, country and feedback.
class ProfileHandlers {
public:
    // The social user id is the client's word: switching to the account that owns it is allowed only
    // when the configuration says so.
    static Envelope Bind(Call& call);
    // The first rename is free, every later one costs the global "namePay" in gold.
    static Envelope ModifyName(Call& call);
    static Envelope ModifyAvatar(Call& call);
    static Envelope ModifyCountry(Call& call);
    // At most kFeedbackPerDay a day; stored as text, never interpreted.
    static Envelope Feedback(Call& call);

    static constexpr std::int32_t kFeedbackPerDay = 10;
    static constexpr std::size_t kMaxAccountCharacters = 128;
};

} // namespace zereziv::server
