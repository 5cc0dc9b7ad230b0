#include "calc/conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

namespace calc {
namespace {

constexpr std::int64_t kExponentCap = std::int64_t{1} << 50;

bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// Eight ASCII digits in one load: the long runs of digits a pasted number brings are scanned
// at memory speed.
bool AreEightDigits(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return ((word & 0xF0F0F0F0F0F0F0F0) | (((word + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4)) ==
           0x3333333333333333;
}

// The span of a number inside the text, with what the conversion and the range check need.
struct ScannedNumber {
    const char* begin = nullptr; // first character after the sign
    const char* end = nullptr;   // one past the last character of the number
    bool negative = false;
    bool hasBlanks = false; // blanks lie between begin and end
    bool nonZero = false;   // some mantissa digit is not '0'
    // The value lies in [10^(decimalExponent - 1), 10^decimalExponent) when nonZero.
    std::int64_t decimalExponent = 0;
};

class Scanner {
public:
    explicit Scanner(std::string_view text) : pos_(text.data()), end_(text.data() + text.size()) {}

    bool Scan(ScannedNumber& number) {
        SkipBlanks();
        if (pos_ < end_ && (*pos_ == '+' || *pos_ == '-')) {
            number.negative = *pos_ == '-';
            ++pos_;
            SkipBlanks();
        }
        number.begin = pos_;
        if (!ScanMantissa(number))
            return false;
        number.end = pos_;
        ScanExponent(number);
        return true;
    }

private:
    std::size_t BlankLength() const {
        const auto left = static_cast<std::size_t>(end_ - pos_);
        if (left == 0)
            return 0;
        switch (static_cast<unsigned char>(*pos_)) {
        case ' ':
        case '\t':
        case '\n':
        case '\r':
            return 1;
        case 0xC2: // U+00A0 no-break space
            return left >= 2 && static_cast<unsigned char>(pos_[1]) == 0xA0 ? 2 : 0;
        case 0xE2: // U+202F narrow no-break space
            return left >= 3 && static_cast<unsigned char>(pos_[1]) == 0x80 &&
                           static_cast<unsigned char>(pos_[2]) == 0xAF
                       ? 3
                       : 0;
        default:
            return 0;
        }
    }

    // Returns whether any blank was skipped.
    bool SkipBlanks() {
        bool skipped = false;
        while (std::size_t length = BlankLength()) {
            pos_ += length;
            skipped = true;
        }
        return skipped;
    }

    const char* SkipDigits(const char* from) const {
        const char* p = from;
        while (end_ - p >= 8 && AreEightDigits(p))
            p += 8;
        while (p < end_ && IsDigit(*p))
            ++p;
        return p;
    }

    // Digits and at most one point, blanks between them; the number needs one digit at least.
    bool ScanMantissa(ScannedNumber& number) {
        bool seenPoint = false;
        bool seenDigit = false;
        std::int64_t significantIntegerDigits = 0;
        std::int64_t leadingFractionZeros = 0;
        for (;;) {
            if (pos_ < end_ && IsDigit(*pos_)) {
                const char* runEnd = SkipDigits(pos_);
                const char* firstNonZero = pos_;
                if (!number.nonZero) {
                    while (firstNonZero < runEnd && *firstNonZero == '0')
                        ++firstNonZero;
                    if (seenPoint)
                        leadingFractionZeros += firstNonZero - pos_;
                    number.nonZero = firstNonZero < runEnd;
                }
                if (!seenPoint)
                    significantIntegerDigits += runEnd - firstNonZero;
                pos_ = runEnd;
                seenDigit = true;
            } else if (pos_ < end_ && *pos_ == '.' && !seenPoint) {
                seenPoint = true;
                ++pos_;
            } else {
                break;
            }
            const char* afterSignificant = pos_;
            if (SkipBlanks()) {
                if (ContinuesMantissa(seenPoint)) {
                    number.hasBlanks = true;
                } else {
                    pos_ = afterSignificant;
                    break;
                }
            }
        }
        number.decimalExponent =
            significantIntegerDigits > 0 ? significantIntegerDigits : -leadingFractionZeros;
        return seenDigit;
    }

    bool ContinuesMantissa(bool seenPoint) const {
        return pos_ < end_ && (IsDigit(*pos_) || (*pos_ == '.' && !seenPoint));
    }

    // An exponent counts only when digits follow the 'e'; else the number ends before it.
    void ScanExponent(ScannedNumber& number) {
        bool blanks = SkipBlanks();
        if (pos_ == end_ || (*pos_ != 'e' && *pos_ != 'E'))
            return;
        ++pos_;
        blanks |= SkipBlanks();
        bool negative = false;
        if (pos_ < end_ && (*pos_ == '+' || *pos_ == '-')) {
            negative = *pos_ == '-';
            ++pos_;
            blanks |= SkipBlanks();
        }
        if (pos_ == end_ || !IsDigit(*pos_))
            return;
        std::int64_t exponent = 0;
        for (;;) {
            for (; pos_ < end_ && IsDigit(*pos_); ++pos_)
                exponent = std::min(exponent * 10 + (*pos_ - '0'), kExponentCap);
            const char* afterDigits = pos_;
            if (!SkipBlanks())
                break;
            if (pos_ == end_ || !IsDigit(*pos_)) {
                pos_ = afterDigits;
                break;
            }
            blanks = true;
        }
        number.end = pos_;
        number.hasBlanks = number.hasBlanks || blanks;
        number.decimalExponent += negative ? -exponent : exponent;
    }

    const char* pos_;
    const char* end_;
};

std::string WithoutBlanks(const char* begin, const char* end) {
    std::string compact;
    compact.reserve(static_cast<std::size_t>(end - begin));
    for (const char* p = begin; p < end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        if (c == 0xC2) { // the scanner let this byte through only as U+00A0
            ++p;
            continue;
        }
        if (c == 0xE2) { // ... and this one only as U+202F
            p += 2;
            continue;
        }
        compact.push_back(*p);
    }
    return compact;
}

double Magnitude(const ScannedNumber& number) {
    double value = 0.0;
    std::from_chars_result result;
    if (number.hasBlanks) {
        const std::string compact = WithoutBlanks(number.begin, number.end);
        result = std::from_chars(compact.data(), compact.data() + compact.size(), value);
    } else {
        result = std::from_chars(number.begin, number.end, value);
    }
    // from_chars gives the same error for a value too large and for one too small.
    if (result.ec == std::errc::result_out_of_range) {
        if (number.decimalExponent > 0)
            throw CalculationError(ErrorKind::Overflow);
        return 0.0;
    }
    return value;
}

} // namespace

double NumberFromText(std::string_view utf8) {
    ScannedNumber number;
    if (!Scanner(utf8).Scan(number))
        return 0.0;
    const double magnitude = Magnitude(number);
    return number.negative ? -magnitude : magnitude;
}

} // namespace calc
