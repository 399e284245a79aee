#pragma once

#include <functional>
#include <string>

namespace engine::device {

// Messages the phone's side sends to a named object and method of the game. The runtime queues
// them for the next frame (the engine's World::PostMessage).
class DeviceMessages {
public:
    using TextSink =
        std::function<void(const std::string& object, const std::string& method, const std::string& text)>;
    using PairSink = std::function<void(const std::string& object, const std::string& method,
                                        const std::string& first, const std::string& second)>;

    // pair may be empty: two-text messages are then dropped with an error line.
    explicit DeviceMessages(TextSink text, PairSink pair = {});

    void Send(const std::string& object, const std::string& method, const std::string& text) const;
    void Send(const std::string& object, const std::string& method, const std::string& first,
              const std::string& second) const;

private:
    TextSink text_;
    PairSink pair_;
};

} // namespace engine::device
