/*
 * Parses integers and floating-point numbers from text without using the locale. The public
 * functions are thin wrappers over two templates, which trim white space, check the grammar by
 * hand and then leave the conversion to std::from_chars. The hand check comes first because
 * from_chars stops quietly at the first character it can't use and has its own rules for signs and
 * special names. Failure is an empty optional, not an exception.
 */
#include "engine/text/NumberParse.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace engine {

namespace {

// The range from '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
bool IsNumberWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) {
    for (const char c : text) {
        if (!IsDigit(c)) {
            return false;
        }
    }
    return !text.empty();
}

template <class T> std::optional<T> TryParseSigned(std::string_view text) {
    text = TrimNumberWhiteSpace(text);
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        digits.remove_prefix(1);
    }
    // Rejects a second sign as in "+-5", and an empty text or lone sign, so text.front() below has
    // a character to read.
    if (!AllDigits(digits)) {
        return std::nullopt;
    }
    // from_chars takes "-" but not "+"; it reports overflow as an error.
    const std::string_view signedDigits = text.front() == '+' ? digits : text;
    T value{};
    const auto result = std::from_chars(signedDigits.data(), signedDigits.data() + signedDigits.size(), value);
    if (result.ec != std::errc() || result.ptr != signedDigits.data() + signedDigits.size()) {
        return std::nullopt;
    }
    return value;
}

template <class T> std::optional<T> TryParseFloating(std::string_view text) {
    text = TrimNumberWhiteSpace(text);
    // The special names are matched exactly, case included; "nan" goes on to the digit scan and
    // fails there.
    if (text == "NaN") {
        return std::numeric_limits<T>::quiet_NaN();
    }
    if (text == "Infinity" || text == "+Infinity") {
        return std::numeric_limits<T>::infinity();
    }
    if (text == "-Infinity") {
        return -std::numeric_limits<T>::infinity();
    }

    std::string_view rest = text;
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    // The sign stays out of the conversion, since from_chars refuses "+", and is applied at the
    // end.
    const std::string_view body = rest;

    // Validates the grammar and estimates the decimal exponent of the first
    // significant digit, which tells overflow from underflow below.
    std::size_t pos = 0;
    std::size_t mantissaDigits = 0;
    // Power of ten of the first non-zero digit: "123.4" counts up to 2, "0.05" counts down to -2.
    long magnitude = 0;
    bool seenSignificant = false;
    while (pos < rest.size() && IsDigit(rest[pos])) {
        if (seenSignificant) {
            ++magnitude;
        } else if (rest[pos] != '0') {
            seenSignificant = true;
        }
        ++mantissaDigits;
        ++pos;
    }
    if (pos < rest.size() && rest[pos] == '.') {
        ++pos;
        while (pos < rest.size() && IsDigit(rest[pos])) {
            if (!seenSignificant) {
                --magnitude;
                seenSignificant = rest[pos] != '0';
            }
            ++mantissaDigits;
            ++pos;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." fails.
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (pos < rest.size() && (rest[pos] == 'e' || rest[pos] == 'E')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < rest.size() && (rest[pos] == '+' || rest[pos] == '-')) {
            negativeExponent = rest[pos] == '-';
            ++pos;
        }
        const std::size_t exponentStart = pos;
        long exponent = 0;
        while (pos < rest.size() && IsDigit(rest[pos])) {
            // The cap keeps a long exponent from overflowing and still lies far outside the range
            // of a double.
            exponent = std::min(exponent * 10 + (rest[pos] - '0'), 100000L);
            ++pos;
        }
        // An "e" must be followed by digits, so "1e" and "1e+" fail.
        if (pos == exponentStart) {
            return std::nullopt;
        }
        magnitude += negativeExponent ? -exponent : exponent;
    }
    if (pos != rest.size()) {
        return std::nullopt;
    }

    T value{};
    const auto result = std::from_chars(body.data(), body.data() + body.size(), value);
    // from_chars reports too large and too small with this same error, so the estimate decides:
    // "1e400" has magnitude 400 and fails, "1e-400" has -400 and becomes zero.
    if (result.ec == std::errc::result_out_of_range) {
        if (seenSignificant && magnitude > 0) {
            return std::nullopt;
        }
        value = T{0};
    } else if (result.ec != std::errc() || result.ptr != body.data() + body.size()) {
        return std::nullopt;
    }
    // Negating afterwards keeps the sign of zero, so "-0" gives negative zero.
    return negative ? -value : value;
}

} // namespace

std::string_view TrimNumberWhiteSpace(std::string_view text) {
    while (!text.empty() && IsNumberWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsNumberWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<std::int16_t> TryParseInt16(std::string_view text) { return TryParseSigned<std::int16_t>(text); }

std::optional<std::int32_t> TryParseInt32(std::string_view text) { return TryParseSigned<std::int32_t>(text); }

std::optional<std::int64_t> TryParseInt64(std::string_view text) { return TryParseSigned<std::int64_t>(text); }

std::optional<float> TryParseFloat(std::string_view text) { return TryParseFloating<float>(text); }

std::optional<double> TryParseDouble(std::string_view text) { return TryParseFloating<double>(text); }

std::optional<std::int32_t> TryParseVersionNumber(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c != '.') {
            digits += c;
        }
    }
    // Signs and outer white space are still accepted here, and a text of dots alone leaves nothing
    // to parse and fails. Different texts can share a number: "1.23" and "12.3" both give 123.
    return TryParseInt32(digits);
}

} // namespace engine
