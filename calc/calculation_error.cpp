/*
 * Keeps the kind an error was built with and maps it to a static text.
 */
#include "calc/calculation_error.h"

namespace calc {

CalculationError::CalculationError(ErrorKind kind) : kind_(kind) {}

const char* CalculationError::what() const noexcept {
    switch (kind_) {
    case ErrorKind::Overflow:
        return "overflow";
    case ErrorKind::DivisionByZero:
        return "division by zero";
    }
    // Reached only by a value that is no enumerator.
    return "calculation error";
}

} // namespace calc
