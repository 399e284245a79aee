/*
 * Writes an envelope as JSON text in insertion order, leaving the `data` key out rather than
 * writing null.
 */
#include "server/Envelope.h"

namespace zereziv::server {

std::string Envelope::Text() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["code"] = code_;
    if (data_) {
        body["data"] = *data_;
    }
    return engine::json::WriteText(body);
}

} // namespace zereziv::server
