#pragma once

#include "server/Call.h"
#include "server/Envelope.h"

namespace zereziv::server {

// Uploaded outfits, likes, the weekly like ranking and the honour list of past weeks.
class SocialHandlers {
public:
    // The upload replaces the player's ranked outfit and keeps the week's likes; five a day.
    static Envelope UpPicture(Call& call);
    // ticket 0: a free like from a ranking row; 1 to 999: that many tickets from the like button.
    static Envelope Like(Call& call);
    // Six players a page; the page asked for is clamped to the pages there are.
    static Envelope LikeRank(Call& call);
    static Envelope LikeRankFind(Call& call);
    // One place of the ranking. The place after the last answers with no player, and anything further is
    // refused, which ends the client's chain of requests for the next place.
    static Envelope OneRank(Call& call);
    // The finished weeks, newest first, each with exactly three players.
    static Envelope Honor(Call& call);

    static constexpr std::int32_t kMaxTicketLike = 999;
    static constexpr int kHonourWeeks = 8;
};

} // namespace zereziv::server
