#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace zereziv {

// The award pop-up is not built yet: showing an award only reports that it is missing.
class AwardPanel : public engine::MonoBehaviour {
public:
    static void ShowAward(const std::string& sprite, int num, bool showLine, bool Scale, float scalex,
                          float scaley);
};

} // namespace zereziv
