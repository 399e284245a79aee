#pragma once

#include <string>
#include <string_view>

namespace engine {

// A decimal value as sign, significant digits and the position of the point:
// value = 0.d1d2d3... x 10^scale. Zero has no digits. Number formats round and
// lay out values in this form so that every rounding is decimal and exact.
class DecimalNumber {
public:
    // magnitudeDigits: ASCII digits, leading zeros allowed.
    static DecimalNumber FromDigits(bool negative, std::string_view magnitudeDigits);
    // The exact decimal expansion of a finite double.
    static DecimalNumber FromDouble(double value);

    bool IsZero() const { return digits_.empty(); }
    bool IsNegative() const { return negative_; }
    int SignificantDigits() const { return static_cast<int>(digits_.size()); }

    // Half away from zero, on the digits held.
    void RoundToSignificant(int count);
    void RoundToDecimals(int decimals);

    // "G" layout: exponent form "d.dddE+XX" when the exponent is at least
    // precision or below the lowest fixed exponent, else plain digits.
    std::string ToGeneral(int precision, char exponentLetter) const;
    // Fixed layout with exactly `decimals` digits after the point; the integer
    // digits optionally in groups of three separated by ",".
    std::string ToFixed(int decimals, bool grouped) const;
    // Whole number with at least minDigits digits, zero-padded after the sign.
    std::string ToWholeDigits(int minDigits) const;

private:
    void KeepDigits(int count);
    void Normalise();

    bool negative_ = false;
    std::string digits_;
    int scale_ = 0;
};

} // namespace engine
