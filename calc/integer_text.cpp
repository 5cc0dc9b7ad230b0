#include "calc/integer_text.h"

#include <charconv>

namespace calc {

std::string IntegerToText(std::int32_t value) {
    char buffer[12]; // "-2147483648" at most
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace calc
