#include "calc/motor.h"

#include "calc/checked_arithmetic.h"
#include "calc/integer_text.h"
#include "calc/number_from_text.h"
#include "calc/rounding.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>

// Every product and quotient must be rounded to a double before it is used: F = 50, p = 4 gives
// 314 / 4 = 78.5 and a rotor speed of 78, where a wider intermediate would give 79.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must not use wider intermediates");

namespace calc {
namespace {

// Each step notes in the progress what it is about to check, and keeps what it formed, so that
// a run is explained from the very values and checks it took. A step is false at the first
// check that fails, whose kind Failure() then tells; the value that failed is not kept.
class Run {
public:
    explicit Run(Progress& progress) : p_(progress) {}

    bool ReadInputs(const std::array<std::string_view, 5>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            p_.input = static_cast<Input>(i);
            p_.step = Step::ReadInput;
            if (!Keep(TryNumberFromText(texts[i]), p_.read[i]))
                return false;
            p_.step = Step::RoundInput;
            if (!Keep(TryRound(p_.read[i]), p_.rounded[i]))
                return false;
        }
        return true;
    }

    // The steps after reading, inlined into Calculated, which -O2 does not do by itself: a
    // table takes them for every row.
    [[gnu::always_inline]] bool RotorSpeed() {
        RotorSpeedValues& speed = p_.rotorSpeed;
        speed.product = static_cast<double>(p_[Input::Frequency]) * kFrequencyFactor;
        p_.step = Step::SpeedQuotient;
        if (!Keep(TryQuotient(speed.product, static_cast<double>(p_[Input::PolePairs])),
                  speed.quotient))
            return false;
        p_.step = Step::RoundSpeed;
        return Keep(TryRound(speed.quotient), speed.rounded);
    }

    [[gnu::always_inline]] bool MotorTorque() {
        MotorTorqueValues& torque = p_.motorTorque;
        torque.numerator = std::pow(static_cast<double>(p_[Input::StatorVoltage]), 2.0) * 3.0;
        p_.step = Step::DoubleSpeed;
        if (!Keep(Product(p_.rotorSpeed.rounded, 2), torque.doubledSpeed))
            return false;
        p_.step = Step::Denominator;
        if (!Keep(Product(torque.doubledSpeed, p_[Input::Reactance]), torque.denominator))
            return false;
        p_.step = Step::TorqueQuotient;
        if (!Keep(TryQuotient(torque.numerator, static_cast<double>(torque.denominator)),
                  torque.quotient))
            return false;
        p_.step = Step::RoundTorque;
        return Keep(TryRound(torque.quotient), torque.rounded);
    }

    [[gnu::always_inline]] bool LoadTorque() {
        LoadTorqueValues& load = p_.loadTorque;
        // Cannot fail: a zero rotor speed has already stopped the run at the torque's
        // denominator, and a 16-bit quotient is finite.
        if (!Keep(TryQuotient(static_cast<double>(p_[Input::MaxPower]),
                              static_cast<double>(p_.rotorSpeed.rounded)),
                  load.quotient))
            return false;
        p_.step = Step::RoundLoad;
        return Keep(TryRound(load.quotient), load.rounded);
    }

    std::optional<ErrorKind> Failure() const { return failure_; }

private:
    Checked<std::int16_t> Product(std::int16_t left, std::int16_t right) {
        p_.motorTorque.product = std::int32_t{left} * right; // how far out of range a failure is
        return TryProduct(left, right);
    }

    template <typename T> bool Keep(Checked<T> checked, T& value) {
        if (checked.failed) {
            failure_ = checked.fault;
            return false;
        }
        value = checked.value;
        return true;
    }

    Progress& p_;
    std::optional<ErrorKind> failure_;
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

// The steps after the inputs are read, which every run shares, so that their results cannot
// differ. Inlined into each run: one whose progress is never read then never stores it.
[[gnu::always_inline]] inline Results Calculated(Run& run, const Progress& progress) {
    Results results;
    auto& [rotorSpeed, motorTorque, loadTorque] = results.values;
    if (run.RotorSpeed()) {
        rotorSpeed = progress.rotorSpeed.rounded;
        if (run.MotorTorque()) {
            motorTorque = progress.motorTorque.rounded;
            if (run.LoadTorque())
                loadTorque = progress.loadTorque.rounded;
        }
    }
    results.failure = run.Failure();
    return results;
}

Results RunAll(const std::array<std::string_view, 5>& texts, Progress& progress) {
    Run run(progress);
    if (!run.ReadInputs(texts))
        return {.values = {}, .failure = run.Failure()};
    return Calculated(run, progress);
}

} // namespace

Outcome Evaluate(const std::array<std::string_view, 5>& texts) {
    Outcome outcome;
    outcome.results = RunAll(texts, outcome.progress);
    if (outcome.results.failure)
        outcome.restsOn = InputsTheCheckRestsOn(outcome.progress);
    return outcome;
}

Results EvaluateResults(const std::array<std::string_view, 5>& texts) {
    Progress unread; // not cleared: never read
    return RunAll(texts, unread);
}

Results EvaluateRounded(const std::array<std::int16_t, 5>& inputs) {
    Progress unread; // not cleared: never read
    unread.rounded = inputs;
    Run run(unread);
    return Calculated(run, unread);
}

void Calculate(const std::array<std::string_view, 5>& texts, const ResultSink& sink) {
    const Results results = EvaluateResults(texts);
    for (std::size_t i = 0; i < results.values.size(); ++i)
        if (const auto result = results.values[i])
            sink(static_cast<Output>(i), IntegerToText(*result));
    if (results.failure)
        throw CalculationError(*results.failure);
}

} // namespace calc
