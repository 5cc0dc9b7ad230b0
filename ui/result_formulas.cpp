/*
 * Turns the values recorded in a calculation's Progress into the text that explains one result:
 * the formula, the same formula with its numbers, and the quotient with its rounding. Nothing is
 * recalculated, so the text shows what the run really used.
 */
#include "result_formulas.h"

#include "formula_text.h"

#include <cmath>

namespace {

using enum calc::Input;

// "= quotient" and, where that is not whole, the rounding that made the result of it.
QString Rounded(double quotient, std::int16_t result) {
    QString text = QStringLiteral("= ") + Decimal(quotient);
    if (quotient == result)
        return text;
    // Halves are exact in binary, so comparing with == is sound: 78.5 less 78 is 0.5, a tie, while
    // 163.49 takes the plain wording.
    const bool tie = std::abs(quotient - std::trunc(quotient)) == 0.5;
    return text +
           (tie ? QStringLiteral(", после округления до чётного ")
                : QStringLiteral(", после округления ")) +
           Integer(result);
}

} // namespace

QString FormulaOf(calc::Output result, const calc::Progress& p) {
    switch (result) {
    case calc::Output::RotorSpeed:
        return KeptTogether(QStringLiteral("ω = F × 6.28 ÷ p\n= ") + Integer(p[Frequency]) +
                            QStringLiteral(" × 6.28 ÷ ") + Integer(p[PolePairs]) +
                            QLatin1Char('\n') +
                            Rounded(p.rotorSpeed.quotient, p.rotorSpeed.rounded));
    // The speed goes in rounded, as a whole number: a quotient of 78.5 appears here as 78.
    case calc::Output::MotorTorque:
        return KeptTogether(
            QStringLiteral("M = 3 × U² ÷ (2 × ω × X)\n= 3 × ") + Integer(p[StatorVoltage]) +
            QStringLiteral("² ÷ (2 × ") + Integer(p.rotorSpeed.rounded) + QStringLiteral(" × ") +
            Integer(p[Reactance]) + QStringLiteral(")\n= ") + Decimal(p.motorTorque.numerator) +
            QStringLiteral(" ÷ ") + Integer(p.motorTorque.denominator) + QLatin1Char(' ') +
            Rounded(p.motorTorque.quotient, p.motorTorque.rounded));
    case calc::Output::LoadTorque:
        return KeptTogether(QStringLiteral("Mc = P ÷ ω\n= ") + Integer(p[MaxPower]) +
                            QStringLiteral(" ÷ ") + Integer(p.rotorSpeed.rounded) +
                            QLatin1Char('\n') +
                            Rounded(p.loadTorque.quotient, p.loadTorque.rounded));
    }
    // Reached only for a value that is none of the enumerators above.
    return {};
}
