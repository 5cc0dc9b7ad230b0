#include "formula_text.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

QString Integer(std::int32_t value) {
    return QString::number(value);
}

QString Decimal(double value) {
    if (!(std::abs(value) < 1e15)) // digits no one would read; the boxes take exponents too
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    std::array<char, 400> buffer{};
    const auto shortest = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                        std::chars_format::fixed);
    const std::string_view exact(buffer.data(), shortest.ptr);
    const std::size_t point = exact.find('.');
    const int magnitude =
        value == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
    const std::size_t decimals = static_cast<std::size_t>(std::clamp(2 - magnitude, 2, 17));
    if (point == std::string_view::npos || exact.size() - point - 1 <= decimals)
        return QString::fromLatin1(exact);
    // Cut, not rounded: the digits shown are the value's own, and "…" says that more follow,
    // so 163.4952 shows as 163.49…, never as a 163.5 that would round to 164.
    const auto precise = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::fixed, 60);
    const std::string_view digits(buffer.data(), precise.ptr);
    return QString::fromLatin1(digits.substr(0, point + 1 + decimals)) + QChar(0x2026);
}

QString KeptTogether(QString sentence) {
    const QChar noBreak(0x00A0);
    for (const char16_t* sign : {u"×", u"÷"}) {
        const QString glued = noBreak + QString::fromUtf16(sign) + noBreak;
        sentence.replace(QLatin1Char(' ') + QString::fromUtf16(sign) + QLatin1Char(' '), glued);
    }
    static const QRegularExpression breakBefore(QStringLiteral(" (?=[—=→]|[-+]\\d)"));
    return sentence.replace(breakBefore, QString(noBreak));
}
