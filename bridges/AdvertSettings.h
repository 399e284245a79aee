#pragma once

#include <string>

namespace zereziv {

// The advert mediation's keys, shared by the dress-up game's advert manager and the merge game's
// advert back end: the mediation's application key (8 hexadecimal digits) and the advert network's
// numeric application id. They come from the settings file "Settings/adverts".
struct AdvertSettings {
    static constexpr const char* SettingsFile = "Settings/adverts";

    std::string applicationKey;
    std::string networkApplicationId;

    // Reads the file of the current world's resources. A missing file, or a key of the wrong form, is
    // one error line and leaves that value empty: the mediation then serves no adverts.
    static AdvertSettings Read();
};

} // namespace zereziv
