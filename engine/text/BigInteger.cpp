/*
 * Parses, prints and computes whole numbers of unlimited size by handing the arithmetic to a GMP
 * value. Text is checked here before GMP sees it, and both division operators test the divisor
 * first. The compound operators change the object in place, and the two-operand forms in the
 * header are built on them.
 */
#include "engine/text/BigInteger.h"

#include "engine/text/NumberParse.h"

#include <stdexcept>

namespace engine {

namespace {

void RequireNonZero(const mpz_class& divisor) {
    if (sgn(divisor) == 0) {
        throw std::domain_error("BigInteger division by zero");
    }
}

} // namespace

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    text = TrimNumberWhiteSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // An empty rest covers blank text and a lone sign. The digit check also rejects a second sign
    // or inner spaces, so "+-5" fails.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    BigInteger result;
    if (result.value_.set_str(std::string(text), 10) != 0) {
        return std::nullopt;
    }
    if (negative) {
        result.value_ = -result.value_;
    }
    return result;
}

std::string BigInteger::ToString() const { return value_.get_str(10); }

std::optional<std::int64_t> BigInteger::TryToInt64() const {
    // Without this test, get_si would silently return just the low bits of a larger value.
    if (!value_.fits_slong_p()) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value_.get_si());
}

BigInteger BigInteger::operator-() const {
    BigInteger result;
    result.value_ = -value_;
    return result;
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
    value_ += other.value_;
    return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
    value_ -= other.value_;
    return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
    value_ *= other.value_;
    return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
    // GMP answers a zero divisor with a hardware-style trap, not a C++ exception, so this must run
    // first.
    RequireNonZero(other.value_);
    value_ /= other.value_; // mpz_tdiv_q: truncates toward zero
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
    RequireNonZero(other.value_);
    value_ %= other.value_; // mpz_tdiv_r: the sign of the dividend
    return *this;
}

} // namespace engine
