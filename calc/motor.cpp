#include "calc/motor.h"

#include "calc/checked_arithmetic.h"
#include "calc/integer_text.h"
#include "calc/number_from_text.h"
#include "calc/rounding.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

// Every product and quotient must be rounded to a double before it is used: F = 50, p = 4 gives
// 314 / 4 = 78.5 and a rotor speed of 78, where a wider intermediate would give 79.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must not use wider intermediates");

namespace calc {
namespace {

// Each step notes in the progress what it is about to check, and keeps what it formed, so that
// a run is explained from the very values and checks it took.
class Run {
public:
    explicit Run(Progress& progress) : p_(progress) {}

    void ReadInputs(const std::array<std::string_view, 5>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            p_.input = static_cast<Input>(i);
            p_.step = Step::ReadInput;
            p_.read[i] = NumberFromText(texts[i]);
            p_.step = Step::RoundInput;
            p_.rounded[i] = RoundToInteger(p_.read[i]);
        }
    }

    std::int16_t RotorSpeed() {
        RotorSpeedValues& speed = p_.rotorSpeed;
        speed.product = static_cast<double>(p_[Input::Frequency]) * kFrequencyFactor;
        p_.step = Step::SpeedQuotient;
        speed.quotient = CheckedQuotient(speed.product, static_cast<double>(p_[Input::PolePairs]));
        p_.step = Step::RoundSpeed;
        return speed.rounded = RoundToInteger(speed.quotient);
    }

    std::int16_t MotorTorque() {
        MotorTorqueValues& torque = p_.motorTorque;
        torque.numerator = std::pow(static_cast<double>(p_[Input::StatorVoltage]), 2.0) * 3.0;
        p_.step = Step::DoubleSpeed;
        torque.doubledSpeed = Product(p_.rotorSpeed.rounded, 2);
        p_.step = Step::Denominator;
        torque.denominator = Product(torque.doubledSpeed, p_[Input::Reactance]);
        p_.step = Step::TorqueQuotient;
        torque.quotient =
            CheckedQuotient(torque.numerator, static_cast<double>(torque.denominator));
        p_.step = Step::RoundTorque;
        return torque.rounded = RoundToInteger(torque.quotient);
    }

    std::int16_t LoadTorque() {
        LoadTorqueValues& load = p_.loadTorque;
        // Cannot fail: a zero rotor speed has already stopped the run at the torque's
        // denominator, and a 16-bit quotient is finite.
        load.quotient = CheckedQuotient(static_cast<double>(p_[Input::MaxPower]),
                                        static_cast<double>(p_.rotorSpeed.rounded));
        p_.step = Step::RoundLoad;
        return load.rounded = RoundToInteger(load.quotient);
    }

private:
    std::int16_t Product(std::int16_t left, std::int16_t right) {
        p_.motorTorque.product = std::int32_t{left} * right; // how far out of range a failure is
        return CheckedProduct(left, right);
    }

    Progress& p_;
};

// A zero rotor speed rests on the pole pairs when there is a frequency to divide (too many of
// them round the speed to 0), and on the frequency when there is none.
void AddZeroSpeedInputs(const Progress& progress, std::vector<Input>& inputs) {
    if (progress[Input::Frequency] == 0)
        inputs.insert(inputs.end(), {Input::Frequency, Input::PolePairs});
    else
        inputs.insert(inputs.end(), {Input::PolePairs, Input::Frequency});
}

std::vector<Input> InputsTheCheckRestsOn(const Progress& progress) {
    using enum Input;
    switch (progress.step) {
    case Step::ReadInput:
    case Step::RoundInput:
        return {progress.input};
    case Step::SpeedQuotient: // no pole pairs: only they can give the frequency a divisor
        return {PolePairs};
    case Step::RoundSpeed:
    case Step::DoubleSpeed:
        return {Frequency, PolePairs};
    case Step::Denominator:
        return {Reactance, Frequency, PolePairs};
    case Step::TorqueQuotient: { // a zero factor of the denominator
        std::vector<Input> inputs;
        if (progress[Reactance] == 0)
            inputs.push_back(Reactance);
        if (progress.rotorSpeed.rounded == 0)
            AddZeroSpeedInputs(progress, inputs);
        return inputs;
    }
    case Step::RoundTorque:
        return {StatorVoltage, Reactance, Frequency, PolePairs};
    case Step::RoundLoad:
        return {MaxPower, Frequency, PolePairs};
    }
    return {};
}

} // namespace

Outcome Evaluate(const std::array<std::string_view, 5>& texts) {
    Outcome outcome;
    Run run(outcome.progress);
    auto& [rotorSpeed, motorTorque, loadTorque] = outcome.results;
    try {
        run.ReadInputs(texts);
        rotorSpeed = run.RotorSpeed();
        motorTorque = run.MotorTorque();
        loadTorque = run.LoadTorque();
    } catch (const CalculationError& error) {
        outcome.failure = Failure{error.kind(), InputsTheCheckRestsOn(outcome.progress)};
    }
    return outcome;
}

void Calculate(const std::array<std::string_view, 5>& texts, const ResultSink& sink) {
    const Outcome outcome = Evaluate(texts);
    for (std::size_t i = 0; i < outcome.results.size(); ++i)
        if (const auto result = outcome.results[i])
            sink(static_cast<Output>(i), IntegerToText(*result));
    if (outcome.failure)
        throw CalculationError(outcome.failure->kind);
}

} // namespace calc
