#pragma once

#include "calc/conversions.h"
#include "calc/motor.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace calc {

/// The checked steps of a run of Calculate, in the order it takes them.
enum class Step {
    ReadInput,      ///< the number a box's text begins with
    RoundInput,     ///< that number rounded to 16 bits
    SpeedQuotient,  ///< F x 6.28 / p
    RoundSpeed,     ///< omega rounded to 16 bits
    DoubleSpeed,    ///< 2 x omega, in 16 bits
    Denominator,    ///< (2 x omega) x X, in 16 bits
    TorqueQuotient, ///< 3 U^2 / (2 omega X)
    RoundTorque,    ///< M rounded to 16 bits
    LoadQuotient,   ///< P / omega
    RoundLoad,      ///< Mc rounded to 16 bits
};

/// What a run had formed when it reached its last step: every value as the calculation saw it.
struct Progress {
    Step step = Step::ReadInput;
    Input input = Input::Text1;           ///< the box being read, in ReadInput and RoundInput
    double read = 0.0;                    ///< the number read from that box, in RoundInput
    std::array<std::int16_t, 5> inputs{}; ///< F, p, U, X and P as far as they were read, rounded
    std::int16_t angularSpeed = 0;
    std::int16_t doubledSpeed = 0;
    std::int32_t product = 0; ///< of the step's 16-bit product, exact, in range or not
    double dividend = 0.0;    ///< of the step's quotient
    double divisor = 0.0;
    double quotient = 0.0; ///< before its rounding, in the Round... steps
};

/// Why a run of Calculate stopped, and the input box that the user should correct.
struct Failure {
    ErrorKind kind;
    Input box;
    Progress progress;
};

/// @brief Runs the calculation's own steps on the texts, as Calculate does, and tells where it
/// stopped; nothing when it completes.
std::optional<Failure> Diagnose(const std::array<std::string_view, 5>& inputs);

} // namespace calc
