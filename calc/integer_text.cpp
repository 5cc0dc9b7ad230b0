/*
 * Formats an integer through a stack buffer.
 */
#include "calc/integer_text.h"

namespace calc {

std::string IntegerToText(std::int32_t value) {
    char buffer[kIntegerTextSize];
    // to_chars writes no terminator; the returned end bounds the text.
    return std::string(buffer, WriteInteger(value, buffer));
}

} // namespace calc
