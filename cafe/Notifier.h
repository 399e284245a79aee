#pragma once

#include "cafe/Command.h"

#include <any>
#include <optional>
#include <string>

namespace zereziv::cafe {

// One message on the cafe's bus: a command and an optional body, made by the sender for each dispatch.
// The body's kind depends on the command; a whole number may come as the number or as its text.
class Notifier {
public:
    explicit Notifier(Command command) : cmd(command) {}
    Notifier(Command command, std::any value) : cmd(command), body(std::move(value)) {}

    Command cmd;
    std::any body;

    // The body as the given kind, or null when it is absent or of another kind.
    template <class T> const T* BodyAs() const { return std::any_cast<T>(&body); }

    // The body read as a whole number through its text form: an integer, or a text that is one.
    // None when there is no body or it does not read as a whole number.
    std::optional<long long> BodyNumber() const;
    // The body's text form: a text as it stands, a whole number in decimal; none for other kinds.
    std::optional<std::string> BodyText() const;
};

} // namespace zereziv::cafe
