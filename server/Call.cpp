/*
 * Sends a request's refusals and notes to the journal under its time, player and path, and its
 * task events to the task counts.
 */
#include "server/Call.h"

#include "server/Tasks.h"

namespace zereziv::server {

Envelope Call::Refuse(std::int32_t code, std::string reason) {
    Note("refused", "code " + std::to_string(code) + ": " + reason);
    return Envelope::Code(code);
}

void Call::Note(std::string_view kind, std::string detail) {
    state.journal.Add(now, kind, pid, path, std::move(detail));
}

void Call::CountTask(std::string_view event) {
    Tasks::Count(state.db, state.config, pid, event);
}

} // namespace zereziv::server
