/*
 * Writes the fields as compact JSON, action at the top and the rest under data, in the order
 * listed.
 */
#include "device/PublisherAnswer.h"

#include <nlohmann/json.hpp>

namespace engine::device {

std::string PublisherAnswer::ToJsonText() const {
    const nlohmann::ordered_json answer{
        {"action", action},
        {"data", {{"pay", pay}, {"calssify", calssify}, {"notice", notice}, {"H5", H5}, {"adRule", adRule}}}};
    return answer.dump();
}

} // namespace engine::device
