/*
 * Turns table amounts into whole big integers, and numbers into short texts. Except at weight 0, a
 * base goes through integer thousandths, so its first three decimals survive before the power of
 * ten is applied. The display cuts the digit string instead of dividing, and takes its unit marks
 * from the data manager's table.
 */
#include "merge/core/Qam_Extension.h"

#include "engine/text/FloatToInt.h"
#include "engine/text/Format.h"
#include "merge/core/Qam_DataManager.h"

#include <cstdint>

namespace zereziv {
namespace {

engine::BigInteger PowerOfTen(int exponent) {
    engine::BigInteger power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

} // namespace

std::int32_t Qam_Extension::Thousandths(float value) {
    const float scaled = value * 1000.0f;
    return engine::FloatToInt32(scaled);
}

engine::BigInteger Qam_Extension::GetBigInt(float value, int weight) {
    if (weight == 0) {
        return engine::FloatToInt32(value);
    }
    const engine::BigInteger thousandths = Thousandths(value);
    // Below 0 the tables never go; the amount is then a fraction of the base, truncated.
    if (weight < 0) {
        return thousandths / PowerOfTen(3 - 3 * weight);
    }
    // The thousandths already hold three powers of ten, hence the 3 taken off: 1.5 with weight 2
    // is 1500 x 10^3 = 1500000, and with weight 1 it is 1500.
    return thousandths * PowerOfTen(3 * weight - 3);
}

engine::BigInteger Qam_Extension::GetIndexValue(float value, const engine::BigInteger& bigInteger) {
    // Multiplying before dividing keeps the fraction to the end: 7 x 1.5 is 7 x 1500 / 1000 = 10.
    return bigInteger * Thousandths(value) / 1000;
}

std::string Qam_Extension::GetString(const engine::BigInteger& value) {
    std::string digits = value.ToString();
    if (value < 1000) {
        return digits;
    }
    // The digits above the last 3k are the shown ones; the next two are the hundredths.
    const int k = static_cast<int>((digits.size() - 1) / 3);
    const auto& marks = Qam_DataManager::Instance()->WeightTable();
    const auto mark = marks.find(k);
    if (mark == marks.end()) {
        return digits;
    }
    // 12345 has k = 1 and two shown digits, which gives "12.34" and the mark.
    const std::size_t shown = digits.size() - static_cast<std::size_t>(3 * k);
    std::string text = digits.substr(0, shown);
    text += '.';
    text.append(digits, shown, 2);
    text += mark->second;
    return text;
}

std::string Qam_Extension::SecondToMin(int value) {
    return engine::Format("{0:d2}:{1:d2}", (value / 60) % 60, value % 60);
}

} // namespace zereziv
