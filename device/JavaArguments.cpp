/*
 * Builds Java argument values, turns them into text for the journal, and checks them for the fake
 * classes. The typed readers go through KindAt, which throws a JavaCallException when an argument
 * is missing or of another type, much as a JVM refuses a call whose signature does not match.
 * TextAt and StringsAt return references into the argument list, so the list must outlive their
 * use.
 */
#include "device/JavaArguments.h"

#include "device/JavaCallException.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace engine::device {
namespace {

[[noreturn]] void WrongKind(std::size_t index, std::string_view javaClass, std::string_view method,
                            std::string_view expected) {
    // Positions in the message count from 0, so a wrong second argument is reported as argument 1.
    throw JavaCallException(
        std::string(javaClass), std::string(method),
        fmt::format("NoSuchMethodError: {}.{}: argument {} must be {}", javaClass, method, index, expected));
}

template <class T>
const T& KindAt(const JavaArgs& args, std::size_t index, std::string_view javaClass, std::string_view method,
                std::string_view expected) {
    // The bound is tested first, so a list that is too short gives the same error as a wrong type
    // and is not read past its end.
    if (index >= args.size() || !std::holds_alternative<T>(args[index])) {
        WrongKind(index, javaClass, method, expected);
    }
    return std::get<T>(args[index]);
}

} // namespace

JavaValue JavaArguments::Text(std::optional<std::string_view> text) {
    // An absent text becomes an empty String, not a Java null; Map below does turn its null
    // pointer into one.
    return std::string(text.value_or(""));
}

JavaValue JavaArguments::Map(AndroidBridge& bridge, const JavaMapEntries* entries) {
    if (entries == nullptr) {
        return std::monostate{};
    }
    // Built through ordinary bridge calls, so it works with any AndroidBridge: two entries make
    // one NewObject and two Calls. An empty list still gives a map object, which keeps it distinct
    // from null.
    JavaObject map = bridge.NewObject("java.util.HashMap");
    for (const auto& [key, value] : *entries) {
        bridge.Call(map, "put", {key, value});
    }
    return map;
}

std::string JavaArguments::Describe(const JavaValue& value) {
    // std::visit needs an answer for each alternative, so a type added to JavaValue needs an
    // overload here.
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(const JavaObject& object) const {
            // The id tells objects of one class apart. On the fake bridge the activity takes id 1,
            // so a map made next reads <java.util.HashMap#2>.
            return fmt::format("<{}#{}>", object.className, object.id);
        }
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(const std::vector<std::string>& texts) const {
            return fmt::format("[{}]", fmt::join(texts, ", "));
        }
    };
    return std::visit(Visitor{}, value);
}

std::vector<std::string> JavaArguments::Describe(const JavaArgs& args) {
    std::vector<std::string> described;
    for (const auto& arg : args) {
        described.push_back(Describe(arg));
    }
    return described;
}

void JavaArguments::ExpectCount(const JavaArgs& args, std::size_t count, std::string_view javaClass,
                                std::string_view method) {
    // The count must match exactly, as the fakes have no overloads or optional arguments. Checking
    // it first also catches surplus arguments, which the typed readers would not notice.
    if (args.size() != count) {
        throw JavaCallException(std::string(javaClass), std::string(method),
                                fmt::format("NoSuchMethodError: {}.{} takes {} arguments, not {}", javaClass,
                                            method, count, args.size()));
    }
}

const std::string& JavaArguments::TextAt(const JavaArgs& args, std::size_t index, std::string_view javaClass,
                                         std::string_view method) {
    return KindAt<std::string>(args, index, javaClass, method, "a String");
}

bool JavaArguments::BooleanAt(const JavaArgs& args, std::size_t index, std::string_view javaClass,
                              std::string_view method) {
    return KindAt<bool>(args, index, javaClass, method, "a Boolean");
}

const std::vector<std::string>& JavaArguments::StringsAt(const JavaArgs& args, std::size_t index,
                                                         std::string_view javaClass,
                                                         std::string_view method) {
    return KindAt<std::vector<std::string>>(args, index, javaClass, method, "a String[]");
}

std::optional<JavaObject> JavaArguments::ObjectAt(const JavaArgs& args, std::size_t index,
                                                  std::string_view javaClass, std::string_view method) {
    // Null is a valid object argument and comes back as nullopt. A missing argument is not treated
    // as null: it falls through to KindAt and throws.
    if (index < args.size() && std::holds_alternative<std::monostate>(args[index])) {
        return std::nullopt;
    }
    return KindAt<JavaObject>(args, index, javaClass, method, "an object");
}

} // namespace engine::device
