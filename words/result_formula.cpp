#include "words/result_formula.h"

#include "words/decimal.h"

#include <cmath>

namespace words {
namespace {

using enum calc::Input;

// "= quotient" and, where that is not whole, the rounding that made the result of it.
std::string Rounded(double quotient, std::int16_t result) {
    std::string text = "= " + Decimal(quotient);
    if (quotient == result)
        return text;
    const bool tie = std::abs(quotient - std::trunc(quotient)) == 0.5;
    return text + (tie ? ", после округления до чётного " : ", после округления ") +
           Integer(result);
}

} // namespace

std::string FormulaOf(calc::Output result, const calc::Progress& p) {
    switch (result) {
    case calc::Output::RotorSpeed:
        return "ω = F × 6.28 ÷ p\n= " + Integer(p[Frequency]) + " × 6.28 ÷ " +
               Integer(p[PolePairs]) + "\n" + Rounded(p.rotorSpeed.quotient, p.rotorSpeed.rounded);
    case calc::Output::MotorTorque:
        return "M = 3 × U² ÷ (2 × ω × X)\n= 3 × " + Integer(p[StatorVoltage]) + "² ÷ (2 × " +
               Integer(p.rotorSpeed.rounded) + " × " + Integer(p[Reactance]) +
               ")\n= " + Decimal(p.motorTorque.numerator) + " ÷ " +
               Integer(p.motorTorque.denominator) + " " +
               Rounded(p.motorTorque.quotient, p.motorTorque.rounded);
    case calc::Output::LoadTorque:
        return "Mc = P ÷ ω\n= " + Integer(p[MaxPower]) + " ÷ " + Integer(p.rotorSpeed.rounded) +
               "\n" + Rounded(p.loadTorque.quotient, p.loadTorque.rounded);
    }
    return {};
}

} // namespace words
