#pragma once

#include <exception>

namespace calc {

enum class ErrorKind { Overflow, DivisionByZero };

/// @brief The one error that stops a calculation; it carries its kind and nothing else.
class CalculationError : public std::exception {
public:
    explicit CalculationError(ErrorKind kind);
    ErrorKind kind() const noexcept { return kind_; }
    const char* what() const noexcept override;

private:
    ErrorKind kind_;
};

} // namespace calc
