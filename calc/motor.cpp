#include "calc/motor.h"

#include "calc/conversions.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

// Every product and quotient must be rounded to a double before it is used: F = 50, p = 4 gives
// 314 / 4 = 78.5 and a rotor speed of 78, where a wider intermediate would give 79.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must not use wider intermediates");

namespace calc {
namespace {

// The factor of the supply frequency in the rotor speed: 6.28 as written, not 2 pi.
constexpr double kFrequencyFactor = 6.28;

std::int16_t AngularSpeed(std::int16_t frequency, std::int16_t polePairs) {
    const double product = static_cast<double>(frequency) * kFrequencyFactor;
    return RoundToInteger(CheckedQuotient(product, static_cast<double>(polePairs)));
}

// M = 3 U^2 / (2 omega X), the denominator formed in 16-bit arithmetic.
std::int16_t MotorTorque(std::int16_t voltage, std::int16_t angularSpeed, std::int16_t reactance) {
    const double numerator = std::pow(static_cast<double>(voltage), 2.0) * 3.0;
    const std::int16_t denominator =
        CheckedProduct(CheckedProduct(angularSpeed, std::int16_t{2}), reactance);
    return RoundToInteger(CheckedQuotient(numerator, static_cast<double>(denominator)));
}

std::int16_t StaticLoadTorque(std::int16_t power, std::int16_t angularSpeed) {
    return RoundToInteger(
        CheckedQuotient(static_cast<double>(power), static_cast<double>(angularSpeed)));
}

} // namespace

void Calculate(const std::array<std::string_view, 5>& inputs, const ResultSink& sink) {
    std::array<std::int16_t, 5> values{};
    for (std::size_t i = 0; i < inputs.size(); ++i)
        values[i] = RoundToInteger(NumberFromText(inputs[i]));
    const auto [frequency, polePairs, voltage, reactance, power] = values;

    const std::int16_t angularSpeed = AngularSpeed(frequency, polePairs);
    sink(Output::Text6, IntegerToText(angularSpeed));
    sink(Output::Text7, IntegerToText(MotorTorque(voltage, angularSpeed, reactance)));
    sink(Output::Text8, IntegerToText(StaticLoadTorque(power, angularSpeed)));
}

} // namespace calc
