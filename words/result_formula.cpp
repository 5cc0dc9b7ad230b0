#include "words/result_formula.h"

#include "calc/motor.h"
#include "words/decimal.h"

#include <cmath>
#include <string_view>

namespace words {
namespace {

using enum calc::Input;

// With F in hertz, U in volts, X in ohms and P in watts, the rotor's speed comes out in radians
// a second and both torques in newton metres.
constexpr std::string_view kRadiansPerSecond = " рад/с";
constexpr std::string_view kNewtonMetres = " Н·м";

// "= quotient" and, where that is not whole, the rounding that made the result of it; then the
// result's unit.
std::string Rounded(double quotient, std::int16_t result, std::string_view unit) {
    std::string text = "= " + Decimal(quotient);
    if (quotient != result) {
        const bool tie = std::abs(quotient - std::trunc(quotient)) == 0.5;
        text += (tie ? ", после округления до чётного " : ", после округления ") + Integer(result);
    }
    return text.append(unit);
}

} // namespace

std::string Formula(calc::Output result) {
    switch (result) {
    case calc::Output::RotorSpeed:
        return "ω = F × " + Decimal(calc::kFrequencyFactor) + " ÷ p";
    case calc::Output::MotorTorque:
        return "M = 3 × U² ÷ (" + std::string(kTorqueDenominator) + ")";
    case calc::Output::LoadTorque:
        return "Mc = P ÷ ω";
    }
    return {};
}

std::string FormulaOf(calc::Output result, const calc::Progress& p) {
    switch (result) {
    case calc::Output::RotorSpeed:
        return Formula(result) + "\n= " + Integer(p[Frequency]) + " × " +
               Decimal(calc::kFrequencyFactor) + " ÷ " + Integer(p[PolePairs]) + "\n" +
               Rounded(p.rotorSpeed.quotient, p.rotorSpeed.rounded, kRadiansPerSecond);
    case calc::Output::MotorTorque:
        return Formula(result) + "\n= 3 × " + Integer(p[StatorVoltage]) + "² ÷ (2 × " +
               Integer(p.rotorSpeed.rounded) + " × " + Integer(p[Reactance]) +
               ")\n= " + Decimal(p.motorTorque.numerator) + " ÷ " +
               Integer(p.motorTorque.denominator) + " " +
               Rounded(p.motorTorque.quotient, p.motorTorque.rounded, kNewtonMetres);
    case calc::Output::LoadTorque:
        return Formula(result) + "\n= " + Integer(p[MaxPower]) + " ÷ " +
               Integer(p.rotorSpeed.rounded) + "\n" +
               Rounded(p.loadTorque.quotient, p.loadTorque.rounded, kNewtonMetres);
    }
    return {};
}

} // namespace words
