#pragma once

#include "engine/text/BigInteger.h"

#include <string>

namespace zereziv {

// Coin amounts: table amounts (base x 1000^weight, three decimals of the base counting), the short display
// with a unit mark per power of 1000, and a minutes-and-seconds text.
class Qam_Extension {
public:
    Qam_Extension() = delete;

    // value x 1000^weight; with a weight of 1 or more the first three decimals of value count.
    static engine::BigInteger GetBigInt(float value, int weight);
    // bigInteger x value, value taken to three decimals, truncated.
    static engine::BigInteger GetIndexValue(float value, const engine::BigInteger& bigInteger);
    // Below 1000 the plain digits; else the leading digits, "." and two truncated decimals, then the unit
    // mark of that power of 1000. A power without a mark shows the plain digits.
    static std::string GetString(const engine::BigInteger& value);
    // Whole seconds as "mm:ss" (hours are not shown).
    static std::string SecondToMin(int value);

private:
    // value x 1000 in single precision, truncated and held within 32 bits.
    static std::int32_t Thousandths(float value);
};

} // namespace zereziv
