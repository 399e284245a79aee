/*
 * Plays the device side of a publisher service. Register binds static methods of a fake Java class
 * to handlers that unpack the arguments and call the methods below. Init stores the object and
 * method that receive answers, and both it and AsynInitAppConfig end in ScheduleAnswer, which
 * builds a text and sends it there after a delay. The handlers and the delayed callback hold this
 * object's address, so it must outlive them.
 */
#include "device/LocalPublisherService.h"

#include "device/JavaArguments.h"
#include "engine/core/Debug.h"

#include <fmt/format.h>
#include <utility>

namespace engine::device {
namespace {

// A missing map reads "null" and an empty one "{}". The size test spots the first entry, when only
// the brace is there: a=1 and b=2 give "{a=1, b=2}".
std::string DescribeMap(const std::optional<JavaMapEntries>& entries) {
    if (!entries) {
        return "null";
    }
    std::string text = "{";
    for (const auto& [key, value] : *entries) {
        text += (text.size() > 1 ? ", " : "") + key + "=" + value;
    }
    return text + "}";
}

} // namespace

LocalPublisherService::LocalPublisherService(Journal& journal, Dispatcher& dispatcher,
                                             const DeviceMessages& messages)
    : journal_(journal), dispatcher_(dispatcher), messages_(messages) {}

void LocalPublisherService::Register(FakeAndroidBridge& bridge) {
    FakeJavaClass basic;
    basic.StaticMethod("init", [this](const JavaArgs& args) -> JavaValue {
        // The count is checked first in each handler, so the indexes used after it are in range.
        JavaArguments::ExpectCount(args, 3, BasicClass, "init");
        // Called for its check alone: the object is not used, but an argument of another kind is
        // still refused.
        JavaArguments::ObjectAt(args, 0, BasicClass, "init");
        Init(JavaArguments::TextAt(args, 1, BasicClass, "init"),
             JavaArguments::TextAt(args, 2, BasicClass, "init"));
        return std::monostate{};
    });
    basic.StaticMethod("asynInitAppConfig", [this, &bridge](const JavaArgs& args) -> JavaValue {
        JavaArguments::ExpectCount(args, 2, BasicClass, "asynInitAppConfig");
        const bool once = JavaArguments::BooleanAt(args, 1, BasicClass, "asynInitAppConfig");
        // The argument is only a handle, so the bridge has to look up the map's entries.
        AsynInitAppConfig(bridge.MapEntries(args[0]), once);
        return std::monostate{};
    });
    basic.StaticMethod("onEvent", [this](const JavaArgs& args) -> JavaValue {
        JavaArguments::ExpectCount(args, 2, BasicClass, "onEvent");
        OnEvent(JavaArguments::TextAt(args, 0, BasicClass, "onEvent"),
                JavaArguments::TextAt(args, 1, BasicClass, "onEvent"));
        return std::monostate{};
    });
    basic.StaticMethod("setGamePlayerId", [this](const JavaArgs& args) -> JavaValue {
        JavaArguments::ExpectCount(args, 1, BasicClass, "setGamePlayerId");
        SetGamePlayerId(JavaArguments::TextAt(args, 0, BasicClass, "setGamePlayerId"));
        return std::monostate{};
    });
    bridge.RegisterClass(BasicClass, std::move(basic));
    // The game makes a handle of the user service but calls none of its methods.
    bridge.RegisterClass(UserClass, FakeJavaClass());
}

void LocalPublisherService::Init(const std::string& object, const std::string& method) {
    journal_.Record(Sink, "init", {object, method});
    // Set before scheduling, which needs a receiver. A repeated init replaces it, while answers
    // already scheduled keep their own copy.
    receiver_.emplace(object, method);
    ScheduleAnswer();
}

void LocalPublisherService::AsynInitAppConfig(const std::optional<JavaMapEntries>& entries,
                                              bool requestOnce) {
    // requestOnce is journaled but does not alter the answer.
    journal_.Record(Sink, "asynInitAppConfig", {DescribeMap(entries), requestOnce ? "true" : "false"});
    ScheduleAnswer();
}

void LocalPublisherService::OnEvent(const std::string& name, const std::string& properties) {
    journal_.Record(Sink, "onEvent", {name, properties});
}

void LocalPublisherService::SetGamePlayerId(const std::string& playerId) {
    journal_.Record(Sink, "setGamePlayerId", {playerId});
    playerId_ = playerId;
}

void LocalPublisherService::SetAnswer(const PublisherAnswer& answer) {
    answer_ = answer;
    // A leftover raw text would take precedence over the new answer.
    rawAnswer_.reset();
    answering_ = true;
}

void LocalPublisherService::SetRawAnswer(std::string text) {
    // Wins over answer_ until SetAnswer clears it.
    rawAnswer_ = std::move(text);
    answering_ = true;
}

void LocalPublisherService::ScheduleAnswer() {
    if (!answering_) {
        return;
    }
    if (!receiver_) {
        Debug::LogWarning("Publisher service: configuration asked for before init; no answer");
        return;
    }
    std::string text;
    if (rawAnswer_) {
        text = *rawAnswer_;
    } else {
        // Works on a copy, so the changed action does not stick in answer_. With actionOneLeft_ at
        // 2, the next two answers carry action 1 and the third has its own again; raw answers do
        // not use up the count.
        PublisherAnswer answer = answer_;
        if (actionOneLeft_ > 0) {
            --actionOneLeft_;
            answer.action = 1;
        }
        text = answer.ToJsonText();
    }
    // Receiver and text are fixed now, so a later SetAnswer does not change an answer already
    // under way.
    dispatcher_.PostAfterSeconds(delaySeconds_, [this, receiver = *receiver_, text = std::move(text)] {
        messages_.Send(receiver.first, receiver.second, text);
    });
}

} // namespace engine::device
