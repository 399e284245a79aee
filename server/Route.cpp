/*
 * Decides whether a request may pass with a recently expired token; the body matters only for
 * WhenTypeIsOne, where a missing or non-integer type means no.
 */
#include "server/Route.h"

namespace zereziv::server {

bool Route::GraceFor(const nlohmann::ordered_json* body) const {
    switch (grace) {
    case Grace::Always:
        return true;
    case Grace::WhenTypeIsOne: {
        if (body == nullptr || !body->is_object()) {
            return false;
        }
        auto type = body->find("type");
        return type != body->end() && type->is_number_integer() && *type == 1;
    }
    case Grace::Never:
        break;
    }
    return false;
}

} // namespace zereziv::server
