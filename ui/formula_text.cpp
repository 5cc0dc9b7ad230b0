#include "formula_text.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

QString Integer(std::int32_t value) {
    return QString::number(value);
}

QString Decimal(double value) {
    if (!(std::abs(value) < 1e15)) // digits no one would read; the boxes take exponents too
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Qt's shortest and exact fixed digits (double-conversion), as std::to_chars gives them, but
    // also where the standard library has no floating-point to_chars (emscripten's libc++). Qt
    // leaves the minus off a value written as zero, so the sign is written apart.
    const QString sign = std::signbit(value) ? QStringLiteral("-") : QString();
    const QString exact =
        sign + QString::number(std::abs(value), 'f', QLocale::FloatingPointShortest);
    const qsizetype point = exact.indexOf(QLatin1Char('.'));
    const int magnitude =
        value == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
    const qsizetype decimals = std::clamp(2 - magnitude, 2, 17);
    if (point < 0 || exact.size() - point - 1 <= decimals)
        return exact;
    // Cut, not rounded: the digits shown are the value's own, and "…" says that more follow,
    // so 163.4952 shows as 163.49…, never as a 163.5 that would round to 164.
    const QString digits = sign + QString::number(std::abs(value), 'f', 60);
    return digits.left(point + 1 + decimals) + QChar(0x2026);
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
