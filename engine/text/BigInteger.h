#pragma once

#include <gmpxx.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed integer of any size, over GMP. Division truncates toward zero and
// the remainder takes the sign of the dividend; dividing by zero throws
// std::domain_error.
class BigInteger {
public:
    BigInteger() = default;

    // Implicit, so that built-in integers mix freely in arithmetic.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    BigInteger(T value) {
        static_assert(sizeof(T) <= sizeof(long), "long holds every built-in integer here");
        if constexpr (std::is_signed_v<T>) {
            value_ = static_cast<long>(value);
        } else {
            value_ = static_cast<unsigned long>(value);
        }
    }

    // Optional white space around, an optional "+" or "-", then decimal digits.
    static std::optional<BigInteger> TryParse(std::string_view text);

    // Decimal digits with a leading "-" when negative.
    std::string ToString() const;

    // The value when it fits an int64.
    std::optional<std::int64_t> TryToInt64() const;

    BigInteger operator-() const;

    BigInteger& operator+=(const BigInteger& other);
    BigInteger& operator-=(const BigInteger& other);
    BigInteger& operator*=(const BigInteger& other);
    BigInteger& operator/=(const BigInteger& other);
    BigInteger& operator%=(const BigInteger& other);

    friend BigInteger operator+(BigInteger left, const BigInteger& right) { return left += right; }
    friend BigInteger operator-(BigInteger left, const BigInteger& right) { return left -= right; }
    friend BigInteger operator*(BigInteger left, const BigInteger& right) { return left *= right; }
    friend BigInteger operator/(BigInteger left, const BigInteger& right) { return left /= right; }
    friend BigInteger operator%(BigInteger left, const BigInteger& right) { return left %= right; }

    friend bool operator==(const BigInteger& left, const BigInteger& right) {
        return cmp(left.value_, right.value_) == 0;
    }
    friend std::strong_ordering operator<=>(const BigInteger& left, const BigInteger& right) {
        return cmp(left.value_, right.value_) <=> 0;
    }

private:
    mpz_class value_;
};

} // namespace engine
