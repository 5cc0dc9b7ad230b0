#include "calc/motor.h"

#include "calc/conversions.h"
#include "calc/diagnosis.h"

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

// Each step notes in the progress what it is about to check, and with which values, so that a
// failed run can be explained from the very values and checks that stopped it.
double Quotient(Step step, double dividend, double divisor, Progress& progress) {
    progress.step = step;
    progress.dividend = dividend;
    progress.divisor = divisor;
    return CheckedQuotient(dividend, divisor);
}

std::int16_t Product(Step step, std::int16_t left, std::int16_t right, Progress& progress) {
    progress.step = step;
    progress.product = std::int32_t{left} * right; // exact: how far out of range a failure is
    return CheckedProduct(left, right);
}

std::int16_t Rounded(Step step, double quotient, Progress& progress) {
    progress.step = step;
    progress.quotient = quotient;
    return RoundToInteger(quotient);
}

std::int16_t AngularSpeed(std::int16_t frequency, std::int16_t polePairs, Progress& progress) {
    const double product = static_cast<double>(frequency) * kFrequencyFactor;
    const double quotient =
        Quotient(Step::SpeedQuotient, product, static_cast<double>(polePairs), progress);
    return progress.angularSpeed = Rounded(Step::RoundSpeed, quotient, progress);
}

// M = 3 U^2 / (2 omega X), the denominator formed in 16-bit arithmetic.
std::int16_t MotorTorque(std::int16_t voltage, std::int16_t angularSpeed, std::int16_t reactance,
                         Progress& progress) {
    const double numerator = std::pow(static_cast<double>(voltage), 2.0) * 3.0;
    progress.doubledSpeed = Product(Step::DoubleSpeed, angularSpeed, std::int16_t{2}, progress);
    const std::int16_t denominator =
        Product(Step::Denominator, progress.doubledSpeed, reactance, progress);
    const double quotient =
        Quotient(Step::TorqueQuotient, numerator, static_cast<double>(denominator), progress);
    return Rounded(Step::RoundTorque, quotient, progress);
}

std::int16_t StaticLoadTorque(std::int16_t power, std::int16_t angularSpeed, Progress& progress) {
    const double quotient = Quotient(Step::LoadQuotient, static_cast<double>(power),
                                     static_cast<double>(angularSpeed), progress);
    return Rounded(Step::RoundLoad, quotient, progress);
}

void Run(const std::array<std::string_view, 5>& inputs, const ResultSink& sink,
         Progress& progress) {
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        progress.input = static_cast<Input>(i);
        progress.step = Step::ReadInput;
        progress.read = NumberFromText(inputs[i]);
        progress.step = Step::RoundInput;
        progress.inputs[i] = RoundToInteger(progress.read);
    }
    const auto [frequency, polePairs, voltage, reactance, power] = progress.inputs;

    const std::int16_t angularSpeed = AngularSpeed(frequency, polePairs, progress);
    sink(Output::Text6, IntegerToText(angularSpeed));
    sink(Output::Text7, IntegerToText(MotorTorque(voltage, angularSpeed, reactance, progress)));
    sink(Output::Text8, IntegerToText(StaticLoadTorque(power, angularSpeed, progress)));
}

// The input box to correct when a run stops at the step: the one whose value the failed check
// rests on.
Input BoxToCorrect(const Progress& progress) {
    switch (progress.step) {
    case Step::ReadInput:
    case Step::RoundInput:
        return progress.input;
    case Step::SpeedQuotient: // no pole pairs
        return Input::Text2;
    case Step::Denominator:
        return Input::Text4;
    case Step::TorqueQuotient: // a zero denominator: no reactance, or no rotor speed
        return progress.inputs[static_cast<std::size_t>(Input::Text4)] == 0 ? Input::Text4
                                                                            : Input::Text1;
    case Step::RoundTorque:
        return Input::Text3;
    case Step::RoundLoad:
        return Input::Text5;
    case Step::RoundSpeed:
    case Step::DoubleSpeed:
    case Step::LoadQuotient: // the rotor speed, of which the supply frequency is the measure
        break;
    }
    return Input::Text1;
}

} // namespace

void Calculate(const std::array<std::string_view, 5>& inputs, const ResultSink& sink) {
    Progress progress;
    Run(inputs, sink, progress);
}

std::optional<Failure> Diagnose(const std::array<std::string_view, 5>& inputs) {
    Progress progress;
    try {
        Run(
            inputs, [](Output, const std::string&) {}, progress);
    } catch (const CalculationError& error) {
        return Failure{error.kind(), BoxToCorrect(progress), progress};
    }
    return std::nullopt;
}

} // namespace calc
