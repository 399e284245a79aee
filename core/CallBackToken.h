#pragma once

namespace zereziv {

// The identity of a callback built from a function object: callbacks built with the same token
// are equal, so a lambda listener can be removed again. Its address is what counts, so it is
// neither copied nor moved; keep it as a member of the listening object.
class CallBackToken {
public:
    CallBackToken() = default;
    CallBackToken(const CallBackToken&) = delete;
    CallBackToken& operator=(const CallBackToken&) = delete;
};

} // namespace zereziv
