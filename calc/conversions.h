#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace calc {

enum class ErrorKind { Overflow, DivisionByZero };

/// @brief The one error that stops a calculation; it carries its kind and nothing else.
class CalculationError : public std::exception {
public:
    explicit CalculationError(ErrorKind kind);
    ErrorKind kind() const noexcept { return kind_; }
    const char* what() const noexcept override;

private:
    ErrorKind kind_;
};

/// @brief The value of the decimal number with which a box's text begins; 0 when there is none.
///
/// Grammar: blanks, sign ('+' or '-'), digits with at most one '.', then an optional exponent
/// ('E' or 'e', sign, digits). Blanks are space, tab, LF, CR, U+00A0 and U+202F; they are skipped
/// before the number and anywhere inside it, so "1 000" is 1000. Only ASCII digits, no radix
/// prefixes, no "inf" or "nan". Reading stops at the first character that cannot continue the
/// number. A magnitude beyond the double range raises Overflow; one too small reads as 0 or as
/// the nearest subnormal.
double NumberFromText(std::string_view utf8);

/// @brief Rounds to the nearest integer, ties to even; Overflow outside -32768..32767.
std::int16_t RoundToInteger(double value);

/// @brief The exact 16-bit product; Overflow instead of wrapping.
std::int16_t CheckedProduct(std::int16_t left, std::int16_t right);

/// @brief dividend / divisor; DivisionByZero for x / 0, Overflow for 0 / 0 or an infinite result.
double CheckedQuotient(double dividend, double divisor);

/// @brief Plain decimal digits, '-' before a negative value, nothing else.
std::string IntegerToText(std::int16_t value);

} // namespace calc
