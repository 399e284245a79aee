/*
 * Holds the single explicit instantiation matching the header's extern template declaration.
 */
#include "net/messages/BackMsgLogin.h"

template engine::json::Result<zereziv::BackMsg::Login>
engine::json::FromJson<zereziv::BackMsg::Login>(std::string_view text);
