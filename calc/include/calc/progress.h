#pragma once

#include "calc/quantities.h"

#include <array>
#include <cstdint>

namespace calc {

/// The checked steps of a run, in the order it takes them.
enum class Step {
    ReadInput,      ///< the number a parameter's text begins with
    RoundInput,     ///< that number rounded to 16 bits
    SpeedQuotient,  ///< F x 6.28 / p
    RoundSpeed,     ///< omega rounded to 16 bits
    DoubleSpeed,    ///< 2 x omega, in 16 bits
    Denominator,    ///< (2 x omega) x X, in 16 bits
    TorqueQuotient, ///< 3 U^2 / (2 omega X)
    RoundTorque,    ///< M rounded to 16 bits
    RoundLoad,      ///< Mc = P / omega rounded to 16 bits
};

/// omega = F x 6.28 / p.
struct RotorSpeedValues {
    double product; ///< F x 6.28, rounded to a double
    double quotient;
    std::int16_t rounded;
};

/// M = 3 U^2 / ((2 x omega) x X), the denominator formed in 16 bits.
struct MotorTorqueValues {
    double numerator; ///< 3 U^2, exact
    std::int16_t doubledSpeed;
    std::int16_t denominator;
    std::int32_t product; ///< the last 16-bit product checked, exact, in range or not
    double quotient;
    std::int16_t rounded;
};

/// Mc = P / omega.
struct LoadTorqueValues {
    double quotient;
    std::int16_t rounded;
};

/// What a run formed up to its last step: every value as the calculation had it. A value is
/// meaningful only when the run reached the step that forms it. No member has a default: a run
/// writes each before it reads it, and one that keeps nothing of it need not clear it first
/// (`Progress{}` is all zeros).
struct Progress {
    Step step;
    Input input;                         ///< the parameter being read, in ReadInput and RoundInput
    std::array<double, 5> read;          ///< each number read, before its rounding
    std::array<std::int16_t, 5> rounded; ///< F, p, U, X and P as far as they were read, rounded
    RotorSpeedValues rotorSpeed;
    MotorTorqueValues motorTorque;
    LoadTorqueValues loadTorque;

    std::int16_t operator[](Input quantity) const {
        return rounded[static_cast<std::size_t>(quantity)];
    }
};

} // namespace calc
