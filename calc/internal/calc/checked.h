#pragma once

#include "calc/calculation_error.h"

namespace calc {

/// @brief A value its check passed, or why the check failed: how a run of the calculation
/// takes its checks, which fail often enough in a table of rows that an exception for each
/// would cost more than the run. Plain members, no std::optional: the compiler keeps them in
/// registers.
template <typename T> struct Checked {
    T value{};           ///< meaningful only when the check passed
    bool failed = false; ///< the check failed, for the reason fault tells
    ErrorKind fault{};
};

template <typename T> Checked<T> Passed(T value) {
    return {value, false, {}};
}

template <typename T> Checked<T> Failed(ErrorKind kind) {
    return {T{}, true, kind};
}

/// @brief The value that passed, or the failure raised as a CalculationError.
template <typename T> T ValueOrThrow(const Checked<T>& checked) {
    if (checked.failed)
        throw CalculationError(checked.fault);
    return checked.value;
}

} // namespace calc
