/*
 * Rethrows a captured exception to learn its type, then logs it as one error line.
 */
#include "engine/core/Guard.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeName.h"

#include <fmt/format.h>

namespace engine {

void LogEscapedException(std::string_view where, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // typeid on the reference yields the thrown class, not std::exception.
        Debug::LogError(fmt::format("{}: {}: {}", where, FullTypeName(typeid(e)), e.what()));
    } catch (...) {
        Debug::LogError(fmt::format("{}: unknown exception", where));
    }
}

} // namespace engine
