/*
 * Builds the messages for event registration and broadcast errors. The three type mismatches throw
 * EventCenterException and never return to the caller, while removing from an unknown event is
 * only logged and execution goes on.
 */
#include "core/EventCenterTexts.h"

#include "core/EventCenterException.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"

namespace zereziv {

void EventCenterTexts::FailAdding(const std::string& eventName, const std::string& stored,
                                  const std::string& added) {
    // The arguments fill {0}, {1} and {2} by position: event name, stored callback type, then the
    // type being added.
    throw EventCenterException(
        engine::Format("尝试为事件{0}添加不同类型的委托，当前事件所对应委托是{1}，要添加的委托类型为{2}",
                       eventName, stored, added));
}

void EventCenterTexts::FailRemoving(const std::string& eventName, const std::string& stored,
                                    const std::string& removed) {
    throw EventCenterException(engine::Format(
        "移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}", eventName,
        stored, removed));
}

void EventCenterTexts::FailBroadcast(const std::string& eventName) {
    throw EventCenterException(engine::Format("广播事件错误：事件{0}对应的委托有不同类型", eventName));
}

void EventCenterTexts::LogNoEntry(const std::string& eventName) {
    engine::Debug::Log(engine::Format("移除监听错误：没有事件码{0}", eventName));
}

} // namespace zereziv
