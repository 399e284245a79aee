#include "server/Call.h"

namespace zereziv::server {

Envelope Call::Refuse(std::int32_t code, std::string reason) {
    Note("refused", "code " + std::to_string(code) + ": " + reason);
    return Envelope::Code(code);
}

void Call::Note(std::string_view kind, std::string detail) {
    state.journal.Add(now, kind, pid, path, std::move(detail));
}

} // namespace zereziv::server
