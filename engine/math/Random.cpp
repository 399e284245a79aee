/*
 * Keeps the one shared source in a function-local static, filled on first use by current() or
 * replaced by SetCurrent().
 */
#include "engine/math/Random.h"

#include <random>
#include <utility>

namespace engine {

namespace {

std::shared_ptr<RandomSource> MakeEntropySeeded() {
    std::random_device device;
    return std::make_shared<RandomSource>(device());
}

std::shared_ptr<RandomSource>& Bound() {
    static std::shared_ptr<RandomSource> source;
    return source;
}

} // namespace

RandomSource& Random::current() {
    auto& source = Bound();
    if (!source) {
        source = MakeEntropySeeded();
    }
    return *source;
}

std::shared_ptr<RandomSource> Random::SetCurrent(std::shared_ptr<RandomSource> source) {
    auto& bound = Bound();
    // Null if nothing was bound yet; handing that back to SetCurrent later binds a fresh source.
    std::shared_ptr<RandomSource> previous = std::move(bound);
    bound = source ? std::move(source) : MakeEntropySeeded();
    return previous;
}

} // namespace engine
