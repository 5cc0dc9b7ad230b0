#include "calc/integer_text.h"

#include <charconv>

namespace calc {

std::string IntegerToText(std::int32_t value) {
    char buffer[kIntegerTextSize];
    return std::string(buffer, WriteInteger(value, buffer));
}

char* WriteInteger(std::int32_t value, char* to) {
    return std::to_chars(to, to + kIntegerTextSize, value).ptr;
}

} // namespace calc
