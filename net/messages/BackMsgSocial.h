#pragma once

#include "engine/io/json/Json.h"
#include "zereziv/records/BodyJsonObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zereziv::BackMsg {

// Replies of the outfit upload, the likes, the rankings and the honour list.

struct UpPicture {
    struct Data {
        // Outfit uploads left today.
        std::int32_t count = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct Like {
    struct Data {
        std::int32_t ticket = 0;
        // Free likes left.
        std::int32_t like = 0;
        std::int32_t otherId = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct LikeRank {
    struct Data {
        // One ranked player with the outfit they uploaded.
        struct Rank {
            std::int32_t pid = 0;
            std::string name;
            std::string country;
            std::string avatar;
            std::string box;
            // Likes received.
            std::int32_t good = 0;
            std::vector<BodyJsonObject> picture;
        };

        std::vector<Rank> ranks;
        // The player's own place, 0 = not ranked.
        std::int32_t owen = 0;
        std::int32_t maxPage = 0;
        std::int32_t page = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct LikeRankFind {
    struct Data {
        // Null: no player was found.
        std::shared_ptr<LikeRank::Data::Rank> info;
        std::int32_t ranking = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct OneRank {
    struct Data {
        std::shared_ptr<LikeRank::Data::Rank> info;
        std::int32_t ranking = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

// The honour list: one entry a week, as a list rather than an object.
struct Honor {
    struct Data {
        struct Info {
            std::int32_t pid = 0;
            std::string name;
            std::string country;
            std::string avatar;
            std::string box;
            std::int32_t good = 0;
        };

        std::int32_t week = 0;
        std::vector<Info> info;
    };

    std::int32_t code = 0;
    std::vector<Data> data;
};

ZZ_JSON_RECORD(UpPicture::Data, count)
ZZ_JSON_RECORD(UpPicture, code, data)
ZZ_JSON_RECORD(Like::Data, ticket, like, otherId)
ZZ_JSON_RECORD(Like, code, data)
ZZ_JSON_RECORD(LikeRank::Data::Rank, pid, name, country, avatar, box, good, picture)
ZZ_JSON_RECORD(LikeRank::Data, ranks, owen, maxPage, page)
ZZ_JSON_RECORD(LikeRank, code, data)
ZZ_JSON_RECORD(LikeRankFind::Data, info, ranking)
ZZ_JSON_RECORD(LikeRankFind, code, data)
ZZ_JSON_RECORD(OneRank::Data, info, ranking)
ZZ_JSON_RECORD(OneRank, code, data)
ZZ_JSON_RECORD(Honor::Data::Info, pid, name, country, avatar, box, good)
ZZ_JSON_RECORD(Honor::Data, week, info)
ZZ_JSON_RECORD(Honor, code, data)

} // namespace zereziv::BackMsg
