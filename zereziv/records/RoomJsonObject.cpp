/*
 * Copies a room record into a new, separately owned one.
 */
#include "zereziv/records/RoomJsonObject.h"

namespace zereziv {

std::shared_ptr<RoomJsonObject> RoomJsonObject::Clone() const {
    return std::make_shared<RoomJsonObject>(*this);
}

} // namespace zereziv
