#pragma once

#include "core/EventType.h"

#include <optional>
#include <string>

namespace zereziv {

// The address of every server request: the base address followed directly by the request's path. The
// base ends with a slash and every path begins with one, so each address has two slashes in a row
// before the path; they are sent as built.
//
// The base is the game's setting: the server given on the command line (`--server`), else "serverUrl"
// of the settings file "Settings/server". The fields are built when the class is first used, and again
// when the configured base is no longer the one they were built from (another game started).
class URL {
public:
    static constexpr const char* SettingsFile = "Settings/server";

    URL() = delete;

    // The base address.
    static const std::string& Url();
    // Kept for the server-address reply; the base stays the configured setting.
    static void Url(const std::string& value);
    // Builds every path field again from the base; `geturl` is not changed.
    static void Init();
    // The address of a request type; none for the local events.
    static std::optional<std::string> GetUrl(EventType type);

    static inline std::string code;
    static inline std::string heart;
    static inline std::string login;
    static inline std::string bind;
    static inline std::string modifyName;
    static inline std::string modifyAvatar;
    static inline std::string modifyCountry;
    static inline std::string save;
    static inline std::string guide;
    static inline std::string sign;
    static inline std::string createOrder;
    static inline std::string notify;
    static inline std::string buy;
    static inline std::string friendList;
    static inline std::string unlockItem;
    static inline std::string unlockGird;
    static inline std::string emailList;
    static inline std::string emailReward;
    static inline std::string emailQuickGet;
    static inline std::string emailQuickDel;
    static inline std::string exchange;
    static inline std::string upPicture;
    static inline std::string like;
    static inline std::string likeRank;
    static inline std::string likeRankFind;
    static inline std::string oneRank;
    static inline std::string honor;
    static inline std::string subscribe;
    static inline std::string watchAd;
    static inline std::string feedback;
    static inline std::string relogin;
    static inline std::string logout;
    static inline std::string greenSign;
    static inline std::string turnTable;
    static inline std::string wish;
    static inline std::string wishInfo;
    static inline std::string drawWheels;
    static inline std::string suitDiscount;
    static inline std::string orderList;
    static inline std::string orderReward;
    static inline std::string taskUpdate;
    static inline std::string list;
    static inline std::string listReward;
    static inline std::string report;
    static inline std::string barInfo;
    static inline std::string income;
    static inline std::string food;
    static inline std::string unlock;
    static inline std::string use;
    static inline std::string getIncome;
    static inline std::string exchangeList;
    static inline std::string exchangeCatCoin;
    static inline std::string orderFood;
    static inline std::string payFood;
    static inline std::string foodEarning;
    static inline std::string guideBar;
    // The publisher's server-address service: "geturl" of the settings file, not built from the base.
    static inline std::string geturl;

private:
    struct Settings {
        std::string serverUrl;
        std::string geturl;
    };

    static Settings Configured();
    static void EnsureBuilt();
    static void Build(const std::string& base);

    static inline std::string base_;
    static inline bool built_ = false;
};

} // namespace zereziv
