#include "calc/number_from_text.h"

#include "calc/blank.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>
#include <version>

// Every standard library reads integers with from_chars; floating-point numbers are read with
// fast_float where it has no floating-point from_chars.
#if !defined(__cpp_lib_to_chars)
#include <cmath>
#include <fast_float/fast_float.h>
#endif

namespace calc {
namespace {

bool IsDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

// Eight ASCII digits in one load: the long runs of digits a pasted number brings are scanned
// at memory speed.
bool AreEightDigits(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return ((word & 0xF0F0F0F0F0F0F0F0) |
            (((word + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4)) == 0x3333333333333333;
}

const char* EndOfDigits(const char* p, const char* end) {
    while (end - p >= 32 && AreEightDigits(p) && AreEightDigits(p + 8) && AreEightDigits(p + 16) &&
           AreEightDigits(p + 24))
        p += 32;
    while (end - p >= 8 && AreEightDigits(p))
        p += 8;
    while (p < end && IsDigit(*p))
        ++p;
    return p;
}

// Where the number lies in the text: its sign apart, the rest from the first digit or point on.
struct NumberSpan {
    const char* begin = nullptr;
    const char* end = nullptr;
    bool negative = false;
    bool hasBlanks = false; // blanks lie between begin and end
    // A non-zero value lies in [10^(decimalExponent - 1), 10^decimalExponent): what tells a
    // number too large for a double from one too small. Counted with saturation.
    std::int64_t decimalExponent = 0;
};

class Scanner {
public:
    explicit Scanner(std::string_view text) : pos_(text.data()), end_(text.data() + text.size()) {}

    // False when the text does not begin with a number.
    bool Scan(NumberSpan& number) {
        SkipBlanks();
        if (pos_ < end_ && (*pos_ == '+' || *pos_ == '-')) {
            number.negative = *pos_ == '-';
            ++pos_;
            SkipBlanks();
        }
        number.begin = pos_;
        if (!ScanMantissa())
            return false;
        number.end = pos_;
        if (ScanExponent())
            number.end = pos_;
        number.hasBlanks = blanksInside_;
        number.decimalExponent =
            (significantIntegerDigits_ > 0 ? significantIntegerDigits_ : -leadingFractionZeros_) +
            exponent_;
        return true;
    }

private:
    bool SkipBlanks() {
        const char* start = pos_;
        while (const std::size_t length =
                   BlankLength({pos_, static_cast<std::size_t>(end_ - pos_)}))
            pos_ += length;
        return pos_ != start;
    }

    // Skips blanks only when what follows them continues the number.
    template <typename Continues> void SkipBlanksBefore(Continues continues) {
        const char* start = pos_;
        if (SkipBlanks()) {
            if (pos_ < end_ && continues(*pos_))
                pendingBlanks_ = true;
            else
                pos_ = start;
        }
    }

    void Consume(const char* to) {
        blanksInside_ = blanksInside_ || pendingBlanks_;
        pendingBlanks_ = false;
        pos_ = to;
    }

    // Digits and at most one point, with blanks between them; one digit at least.
    bool ScanMantissa() {
        bool seenPoint = false;
        bool seenDigit = false;
        for (;;) {
            if (pos_ < end_ && IsDigit(*pos_)) {
                const char* runEnd = EndOfDigits(pos_, end_);
                CountSignificance(runEnd, seenPoint);
                Consume(runEnd);
                seenDigit = true;
            } else if (pos_ < end_ && *pos_ == '.' && !seenPoint) {
                Consume(pos_ + 1);
                seenPoint = true;
            } else {
                return seenDigit;
            }
            SkipBlanksBefore(
                [seenPoint](char c) { return IsDigit(c) || (c == '.' && !seenPoint); });
        }
    }

    void CountSignificance(const char* runEnd, bool inFraction) {
        const char* significant = pos_;
        if (!seenNonZero_) {
            while (significant < runEnd && *significant == '0')
                ++significant;
            seenNonZero_ = significant < runEnd;
            if (inFraction)
                leadingFractionZeros_ += significant - pos_;
        }
        if (!inFraction)
            significantIntegerDigits_ += runEnd - significant;
    }

    // An exponent counts only when digits follow the 'e'; else the number ends before it.
    bool ScanExponent() {
        const bool blanksBefore = SkipBlanks();
        if (pos_ == end_ || (*pos_ != 'e' && *pos_ != 'E'))
            return false;
        ++pos_;
        bool blanks = SkipBlanks();
        bool negative = false;
        if (pos_ < end_ && (*pos_ == '+' || *pos_ == '-')) {
            negative = *pos_ == '-';
            ++pos_;
            blanks |= SkipBlanks();
        }
        if (pos_ == end_ || !IsDigit(*pos_))
            return false;
        pendingBlanks_ = blanksBefore || blanks;
        std::int64_t exponent = 0;
        for (;;) {
            for (; pos_ < end_ && IsDigit(*pos_); ++pos_)
                exponent = std::min(exponent * 10 + (*pos_ - '0'), kExponentCap);
            Consume(pos_);
            SkipBlanksBefore(IsDigit);
            if (!pendingBlanks_)
                break;
        }
        exponent_ = negative ? -exponent : exponent;
        return true;
    }

    // Far beyond any exponent a double can need, far below where the counts could overflow.
    static constexpr std::int64_t kExponentCap = std::int64_t{1} << 50;

    const char* pos_;
    const char* end_;
    bool pendingBlanks_ = false; // skipped, and counted once a character of the number follows
    bool blanksInside_ = false;
    bool seenNonZero_ = false;
    std::int64_t significantIntegerDigits_ = 0;
    std::int64_t leadingFractionZeros_ = 0;
    std::int64_t exponent_ = 0;
};

std::string WithoutBlanks(const char* begin, const char* end) {
    std::string compact;
    compact.reserve(static_cast<std::size_t>(end - begin));
    for (const char* p = begin; p < end;) {
        if (const std::size_t length = BlankLength({p, static_cast<std::size_t>(end - p)})) {
            p += length;
        } else {
            compact.push_back(*p);
            ++p;
        }
    }
    return compact;
}

// atLeastOne tells, for a number out of the double range, whether it is too large or too small:
// from_chars gives the same error for both. Inline: it is on the path of every box's text.
inline Checked<double> Magnitude(std::string_view digits, bool atLeastOne) {
    double value = 0.0;
    const char* const first = digits.data();
    const char* const last = first + digits.size();
#if defined(__cpp_lib_to_chars)
    const bool inRange = std::from_chars(first, last, value).ec != std::errc::result_out_of_range;
#else
    // A standard library without floating-point from_chars (emscripten's libc++): fast_float,
    // the library libstdc++'s from_chars is built on, rounds the same way. Where from_chars
    // reports a number out of range, it gives infinity for one too large and zero, as this
    // function does, for one too small.
    fast_float::from_chars(first, last, value);
    const bool inRange = !std::isinf(value);
#endif
    if (!inRange) {
        if (atLeastOne)
            return Failed<double>(ErrorKind::Overflow);
        return Passed(0.0);
    }
    return Passed(value);
}

} // namespace

Checked<double> TryNumberFromTextInFull(std::string_view utf8) {
    // Digits alone, more than TryNumberFromText reads as an integer: a number that may be too
    // large, never one too small.
    const char* end = utf8.data() + utf8.size();
    if (!utf8.empty() && EndOfDigits(utf8.data(), end) == end)
        return Magnitude(utf8, true);
    NumberSpan number;
    if (!Scanner(utf8).Scan(number))
        return Passed(0.0);
    const bool atLeastOne = number.decimalExponent > 0;
    Checked<double> magnitude =
        number.hasBlanks
            ? Magnitude(WithoutBlanks(number.begin, number.end), atLeastOne)
            : Magnitude(std::string_view(number.begin,
                                         static_cast<std::size_t>(number.end - number.begin)),
                        atLeastOne);
    if (number.negative)
        magnitude.value = -magnitude.value;
    return magnitude;
}

double NumberFromText(std::string_view utf8) {
    return ValueOrThrow(TryNumberFromText(utf8));
}

// Here beside NumberFromText: both take the number's extent from the one scanner.
std::size_t NumberLength(std::string_view utf8) {
    const char* end = utf8.data() + utf8.size();
    if (!utf8.empty() && EndOfDigits(utf8.data(), end) == end)
        return utf8.size(); // as in NumberFromText, the common text of digits only
    NumberSpan number;
    if (!Scanner(utf8).Scan(number))
        return 0;
    return static_cast<std::size_t>(number.end - utf8.data());
}

} // namespace calc
