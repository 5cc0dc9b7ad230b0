#pragma once

#include "calc/calculation_error.h"
#include "calc/checked.h"

#include <optional>
#include <type_traits>
#include <variant>

// Either what an operation gives (std::monostate for one that gives nothing) or the kind of
// error it raises.
template <typename T> using Outcome = std::variant<T, calc::ErrorKind>;

template <typename F> auto OutcomeOf(F&& operation) {
    using Value = decltype(operation());
    using Result = Outcome<std::conditional_t<std::is_void_v<Value>, std::monostate, Value>>;
    try {
        if constexpr (std::is_void_v<Value>) {
            operation();
            return Result{std::monostate{}};
        } else {
            return Result{operation()};
        }
    } catch (const calc::CalculationError& e) {
        return Result{e.kind()};
    }
}

// What a check gives, as an operation's outcome: the value that passed, or why it failed.
template <typename T> Outcome<T> OutcomeOfCheck(const calc::Checked<T>& checked) {
    if (checked.failed)
        return checked.fault;
    return checked.value;
}

// The kind of error in an outcome; nothing when the operation succeeded.
template <typename T> std::optional<calc::ErrorKind> ErrorOf(const Outcome<T>& outcome) {
    if (const auto* kind = std::get_if<calc::ErrorKind>(&outcome))
        return *kind;
    return std::nullopt;
}
