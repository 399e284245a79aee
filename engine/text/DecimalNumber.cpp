/*
 * Rounds and lays out numbers on their decimal digits, so no binary rounding creeps in. A value
 * enters as a digit string or as the full expansion of a double, is optionally rounded, and is
 * then written in general, fixed or whole form. Layout does not round, so callers round first.
 * Each change to the digits ends in Normalise, which keeps one form per value: no trailing zeros,
 * and zero without digits, sign or scale.
 */
#include "engine/text/DecimalNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {

// Exponent form starts below this decimal exponent (0.000001 -> "1E-06").
constexpr int LowestFixedExponent = -5;

// Pads the exponent to at least two digits: -6 gives "E-06" and 123 gives "E+123".
std::string ExponentText(char letter, int exponent) {
    std::string text(1, letter);
    text += exponent < 0 ? '-' : '+';
    const std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2) {
        text += '0';
    }
    return text + digits;
}

} // namespace

DecimalNumber DecimalNumber::FromDigits(bool negative, std::string_view magnitudeDigits) {
    DecimalNumber number;
    // Empty or all-zero input finds no digit, and min turns that into the full length, so the
    // substring is empty.
    const std::size_t first = std::min(magnitudeDigits.find_first_not_of('0'), magnitudeDigits.size());
    number.digits_ = std::string(magnitudeDigits.substr(first));
    // The scale must be taken before trailing zeros go. "00120" becomes "120" with scale 3, then
    // "12" with scale 3, which is 0.12 x 10^3.
    number.scale_ = static_cast<int>(number.digits_.size());
    number.negative_ = negative;
    number.Normalise();
    return number;
}

DecimalNumber DecimalNumber::FromDouble(double value) {
    // A double is m * 2^(e - 53) with a 53-bit m, so 53 - e fractional digits
    // hold its decimal expansion exactly.
    int binaryExponent = 0;
    std::frexp(value, &binaryExponent);
    const int fractionDigits = std::max(0, 53 - binaryExponent);
    // The largest double has 309 digits before the point, so 330 leaves room for them and the
    // point beside the fraction.
    std::string text(static_cast<std::size_t>(fractionDigits) + 330, '\0');
    const auto result = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                                      std::chars_format::fixed, fractionDigits);
    if (result.ec != std::errc()) {
        throw std::logic_error("decimal expansion does not fit its buffer");
    }
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));

    const std::size_t point = text.find('.');
    const std::size_t integerDigits = point == std::string::npos ? text.size() : point;
    if (point != std::string::npos) {
        text.erase(point, 1);
    }
    DecimalNumber number = FromDigits(std::signbit(value), text);
    // FromDigits read the text as a whole number, so the fraction's length is taken off the scale.
    // For 2.5 there are 51 fraction digits: scale 52 becomes 1, and "25" means 0.25 x 10^1.
    number.scale_ -= static_cast<int>(text.size() - integerDigits);
    // Needed for zero, whose scale the subtraction has just moved away from 0.
    number.Normalise();
    return number;
}

void DecimalNumber::RoundToSignificant(int count) {
    if (count < static_cast<int>(digits_.size())) {
        KeepDigits(count);
    }
}

void DecimalNumber::RoundToDecimals(int decimals) {
    // Counts the digits kept from the first significant one. Rounding 0.006 to two decimals has
    // scale -2 and keeps 0, yet still rounds up to 0.01.
    const int keep = scale_ + decimals;
    // The value is under a tenth of the last kept place, so it rounds to zero.
    if (keep < 0) {
        digits_.clear();
        Normalise();
    } else if (keep < static_cast<int>(digits_.size())) {
        KeepDigits(keep);
    }
}

// Needs count from 0 to one less than the digits held, because the first dropped digit is read.
// That digit alone decides the rounding.
void DecimalNumber::KeepDigits(int count) {
    const bool roundUp = digits_[static_cast<std::size_t>(count)] >= '5';
    digits_.resize(static_cast<std::size_t>(count));
    if (roundUp) {
        std::size_t i = digits_.size();
        // Nines carry leftwards. 9.96 to one decimal keeps "99", which turns to "00", gains a
        // leading "1" and a scale of 2, and so reads 10.
        while (i > 0 && digits_[i - 1] == '9') {
            digits_[--i] = '0';
        }
        if (i == 0) {
            digits_.insert(digits_.begin(), '1');
            ++scale_;
        } else {
            ++digits_[i - 1];
        }
    }
    Normalise();
}

void DecimalNumber::Normalise() {
    while (!digits_.empty() && digits_.back() == '0') {
        digits_.pop_back();
    }
    if (digits_.empty()) {
        // Clearing the sign keeps a value rounded to zero from printing as "-0".
        negative_ = false;
        scale_ = 0;
    }
}

std::string DecimalNumber::ToGeneral(int precision, char exponentLetter) const {
    if (digits_.empty()) {
        return "0";
    }
    std::string text = negative_ ? "-" : "";
    // The scale puts the point before the first digit, while exponent form puts it after, hence
    // one less.
    const int exponent = scale_ - 1;
    if (exponent >= precision || exponent < LowestFixedExponent) {
        text += digits_[0];
        if (digits_.size() > 1) {
            text += '.';
            text.append(digits_, 1);
        }
        return text + ExponentText(exponentLetter, exponent);
    }
    const auto size = static_cast<int>(digits_.size());
    // Three places for the point: "5" with scale -1 gives "0.05", "12" with scale 3 gives "120",
    // and "125" with scale 1 gives "1.25".
    if (scale_ <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-scale_), '0');
        text += digits_;
    } else if (scale_ >= size) {
        text += digits_;
        text.append(static_cast<std::size_t>(scale_ - size), '0');
    } else {
        text.append(digits_, 0, static_cast<std::size_t>(scale_));
        text += '.';
        text.append(digits_, static_cast<std::size_t>(scale_));
    }
    return text;
}

std::string DecimalNumber::ToFixed(int decimals, bool grouped) const {
    // Positions outside the held digits read as zero, which fills both stripped trailing zeros and
    // gaps after the point.
    const auto digitAt = [this](int index) {
        return index >= 0 && index < static_cast<int>(digits_.size()) ? digits_[static_cast<std::size_t>(index)]
                                                                       : '0';
    };
    std::string whole;
    // Values below 1 still get one "0" before the point.
    for (int i = 0; i < std::max(scale_, 1); ++i) {
        whole += scale_ > 0 ? digitAt(i) : '0';
    }
    std::string text = negative_ ? "-" : "";
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // Counts the digits still to come: 1234567 gets commas with 6 and 3 left, giving
        // "1,234,567".
        if (grouped && i > 0 && (whole.size() - i) % 3 == 0) {
            text += ',';
        }
        text += whole[i];
    }
    if (decimals > 0) {
        text += '.';
        for (int i = 0; i < decimals; ++i) {
            // Digits beyond the requested decimals are simply cut off here.
            text += digitAt(scale_ + i);
        }
    }
    return text;
}

std::string DecimalNumber::ToWholeDigits(int minDigits) const {
    std::string whole = ToFixed(0, false);
    const bool negative = whole.front() == '-';
    const auto digitCount = static_cast<int>(whole.size()) - (negative ? 1 : 0);
    if (digitCount < minDigits) {
        // Zeros go in after the sign: -7 with three digits gives "-007".
        whole.insert(negative ? 1U : 0U, static_cast<std::size_t>(minDigits - digitCount), '0');
    }
    return whole;
}

} // namespace engine
